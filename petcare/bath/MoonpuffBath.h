#pragma once
// The pet's answer to a tap in the bath, at the lake and in puppy care: a happy wiggle (the quiet
// "NS_ok" in puppy care) and a laugh, at most once a second.
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"

namespace engine {
class SkeletonAnimation;
}

namespace Bath {

class MoonpuffBath : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> anim;
    bool canAnim() const { return canAnim_; }
    bool WantsUpdate() const override { return false; }
    void OnMouseDown() override;

private:
    engine::Routine Rest();
    bool canAnim_ = true;
};

}  // namespace Bath
