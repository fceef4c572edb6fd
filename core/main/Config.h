#pragma once
// A marker behaviour scenes may carry; it has no state and does nothing.
#include "engine/object/Behaviour.h"

class Config : public engine::Behaviour {
public:
    bool WantsUpdate() const override { return false; }
};
