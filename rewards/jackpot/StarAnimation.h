#pragma once
// A spinning star that the child taps to collect one star.
#include "engine/object/Behaviour.h"

class StarAnimation : public engine::Behaviour {
public:
    float speed = 90;  ///< degrees per second

    void Update() override;
    void OnEnable() override;
    /// The tap: the star shrinks away and one star is credited. Further taps while it goes are ignored.
    void StarClicked();
    void OnPointerClick(const engine::PointerEventData&) override { StarClicked(); }

private:
    engine::Routine Grow();
    engine::Routine Shrink();
    float angle_ = 0;
    bool taken_ = false;
};
