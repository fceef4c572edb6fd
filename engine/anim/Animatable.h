#pragma once
// What animation clips can drive besides transforms and active flags. Renderers and UI graphics
// implement these small interfaces (they need nothing else from the animation module), and the
// animator finds them on the animated objects.
#include <string>

#include "engine/core/Math.h"

namespace engine {

/// Something with a tint: a sprite renderer, a UI image or label.
class AnimatedColor {
public:
    virtual ~AnimatedColor() = default;
    virtual Color animatedColor() const = 0;
    virtual void SetAnimatedColor(Color c) = 0;
};

/// Something with a fill amount (0..1): a filled UI image.
class AnimatedFill {
public:
    virtual ~AnimatedFill() = default;
    virtual float animatedFill() const = 0;
    virtual void SetAnimatedFill(float amount) = 0;
};

/// A keyframe event: at `time` seconds of its clip, call `functionName` on the animated object.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

/// Components on an animator's object that want its keyframe events; each decides by functionName.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

}  // namespace engine
