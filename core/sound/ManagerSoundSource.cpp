/*
 * Drives one AudioSource from set-up to removal. Init hands it the clip, and Play starts it
 * together with a countdown routine unless the sound loops. The countdown ends in Stop, which
 * reaches ManagerSound::StopSound directly or through a fade. StopSound takes the player off the
 * lists before destroying its object, so the Forget call from OnDestroy then finds nothing to
 * remove.
 */
#include "core/sound/ManagerSoundSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

engine::Prefab ManagerSoundSource::Template() {
    return engine::Prefab{[](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("SoundSource", parent);
        go->AddComponent<engine::AudioSource>();
        go->AddComponent<ManagerSoundSource>();
        return go;
    }};
}

void ManagerSoundSource::Awake() { source = GetComponent<engine::AudioSource>(); }

void ManagerSoundSource::Init(engine::AudioClipPtr c, bool l, int ch, ManagerSound::PlayerList* ref) {
    clip = std::move(c);
    loop = l;
    channel = ch;
    reference = ref;
    if (auto* s = source.get()) {
        s->SetClip(clip);
        s->SetLoop(loop);
    }
}

void ManagerSoundSource::Play() {
    started_ = true;
    paused = false;
    if (auto* s = source.get()) s->Play();
    // Ends the countdown of an earlier Play, which would otherwise cut the restarted clip short.
    StopRoutine(playOut_);
    if (!loop) playOut_ = StartRoutine(PlayOut());
}

engine::Routine ManagerSoundSource::PlayOut() {
    // Counted frame by frame so that a pause holds the clock and a lowered pitch (which plays the
    // clip for longer) is not cut short.
    const double length = clip ? clip->length() : 0.0;
    double played = 0;
    while (played + 1e-6 < length) {
        co_await engine::NextFrame{};
        if (paused) continue;
        const float p = pitch();
        // At pitch 0.5 each real second adds 0.5, so a 3 second clip is stopped after 6 seconds. A
        // pitch of 0 or below counts as 1, so that the loop still ends.
        played += double(engine::Time::unscaledDeltaTime()) * (p > 0 ? p : 1.f);
    }
    Stop(0);
}

void ManagerSoundSource::Pause(bool p) {
    paused = p;
    auto* s = source.get();
    if (!s) return;
    if (p) s->Pause();
    else s->UnPause();
}

void ManagerSoundSource::Stop(float duration) {
    if (duration > 0) {
        // Only a further fade is ignored; Stop(0) skips this branch and ends a running fade at
        // once.
        if (fading_) return;  // the fade already under way ends it
        fading_ = true;
        if (StartRoutine(FadeOut(duration))) return;
        // An inactive object cannot run the fade: stop at once rather than never.
    }
    ManagerSound::StopSound(this);
}

engine::Routine ManagerSoundSource::FadeOut(float duration) {
    const float v = volume();
    float t = 0;
    while (true) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        if (t >= duration) break;
        // Scales the volume found when the fade began: from 0.8 over 2 seconds, it is 0.4 after 1
        // second.
        SetVolume(v * (1 - t / duration));
    }
    SetVolume(0);
    ManagerSound::StopSound(this);
}

float ManagerSoundSource::volume() const {
    auto* s = source.get();
    return s ? s->volume() : 0.f;
}

void ManagerSoundSource::SetVolume(float v) {
    if (auto* s = source.get()) s->SetVolume(v);
}

float ManagerSoundSource::pitch() const {
    auto* s = source.get();
    return s ? s->pitch() : 1.f;
}

void ManagerSoundSource::SetPitch(float p) {
    if (auto* s = source.get()) s->SetPitch(p);
}

void ManagerSoundSource::OnDestroy() { ManagerSound::Forget(this); }
