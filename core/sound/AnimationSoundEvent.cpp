/*
 * Maps two keyframe function names to two clips and passes the chosen clip to the ManagerSound
 * call that matches the component's type.
 */
#include "core/sound/AnimationSoundEvent.h"

#include "core/sound/ManagerSound.h"

ManagerSoundSource* AnimationSoundEvent::PlaySound() { return Play(sound); }
ManagerSoundSource* AnimationSoundEvent::PlaySound2() { return Play(sound2); }

void AnimationSoundEvent::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.functionName == "PlaySound") PlaySound();
    else if (e.functionName == "PlaySound2") PlaySound2();
}

ManagerSoundSource* AnimationSoundEvent::Play(const engine::AudioClipPtr& clip) const {
    switch (type) {
        case Type::Narration: return ManagerSound::PlayNarration(clip);
        case Type::Background: return ManagerSound::PlayBackground(clip);
        case Type::Effect: break;
    }
    // Effects end up here, and so would a type value outside the enum.
    return ManagerSound::PlayEffect(clip);
}
