#pragma once
// Sounds for animation keyframes: a keyframe event of the Animator on the same object, with the
// function "PlaySound" or "PlaySound2", plays that clip as the kind of sound chosen here.
#include "engine/anim/Animatable.h"
#include "engine/object/Behaviour.h"

#include <memory>

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace engine
class ManagerSoundSource;

class AnimationSoundEvent : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    enum class Type { Effect = 0, Narration = 1, Background = 2 };

    engine::AudioClipPtr sound;
    engine::AudioClipPtr sound2;
    Type type = Type::Effect;

    ManagerSoundSource* PlaySound();
    ManagerSoundSource* PlaySound2();
    /// Keyframe events naming other functions are for other receivers.
    void OnAnimationEvent(const engine::AnimationEvent& e) override;

private:
    ManagerSoundSource* Play(const engine::AudioClipPtr& clip) const;
};
