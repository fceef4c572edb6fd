#pragma once
// One star of the root's star-amount row: when it is switched on it pops up, twinkles a moment and
// goes away by itself, so that the row is ready for the next showing.
#include "engine/object/Behaviour.h"

class StarPop : public engine::Behaviour {
public:
    float delay = 0;     ///< seconds before it pops (the row pops one after another)
    float hold = 0.6f;   ///< seconds it stays at full size

    void OnEnable() override;

private:
    engine::Routine Show();
};
