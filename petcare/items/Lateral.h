#pragma once
// Reports how far the visible world reaches either side of the middle, for laying out side panels.
#include "engine/object/Behaviour.h"

class Lateral : public engine::Behaviour {
public:
    /// The half-width of the visible area in world units (0 before Start or without a main camera).
    float margin = 0;
    void Start() override;
};
