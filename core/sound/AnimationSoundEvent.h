#pragma once
// Sounds for animation keyframes: a keyframe event set up in the scene calls PlaySound or PlaySound2,
// which plays the clip as the kind of sound chosen here.
#include "engine/object/Behaviour.h"

#include <memory>

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace engine
class ManagerSoundSource;

class AnimationSoundEvent : public engine::Behaviour {
public:
    enum class Type { Effect = 0, Narration = 1, Background = 2 };

    engine::AudioClipPtr sound;
    engine::AudioClipPtr sound2;
    Type type = Type::Effect;

    ManagerSoundSource* PlaySound();
    ManagerSoundSource* PlaySound2();

private:
    ManagerSoundSource* Play(const engine::AudioClipPtr& clip) const;
};
