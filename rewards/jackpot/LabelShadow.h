#pragma once
// A dark copy of a label drawn just beneath it, so that white text reads on any background. It
// follows the label's text, place, visibility and fade every frame.
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"

namespace engine {
class Text;
}

class LabelShadow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;
    engine::Vec2 offset{4, -4};
    engine::Color shade = engine::Color::Hex(0x3b2a4a);

    void LateUpdate() override;
};
