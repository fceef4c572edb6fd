#pragma once
// A loading spinner that turns in steps, like a drawn wheel, not smoothly.
#include "engine/object/Behaviour.h"

class LoadingGif : public engine::Behaviour {
public:
    /// Degrees per step.
    float angle = 30.f;
    /// Seconds between steps.
    float time = 0.083f;

    void Update() override;

private:
    float accumulated_ = 0;
};
