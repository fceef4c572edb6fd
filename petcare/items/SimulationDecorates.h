#pragma once
// A decoration on a pet that the child can pick off: a press clears its picture. The object and its
// collider stay, so the spot can be decorated again.
#include "engine/object/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

class SimulationDecorates : public engine::Behaviour {
public:
    void Start() override;
    void OnMouseDown() override;

private:
    engine::SpriteRenderer* renderer_ = nullptr;
};
