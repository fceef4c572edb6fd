#pragma once
// One playing sound: the behaviour on each clone of the sound player template. It plays its clip
// once (or loops), removes itself through the manager when the clip has played out, and can fade out.
#include <memory>
#include <vector>

#include "core/sound/ManagerSound.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"

namespace engine {
class AudioSource;
}

class ManagerSoundSource : public engine::Behaviour {
public:
    /// The audio source on the same object.
    engine::Ref<engine::AudioSource> source;
    engine::AudioClipPtr clip;
    bool loop = false;
    bool paused = false;
    /// The type list the player is registered in.
    ManagerSound::PlayerList* reference = nullptr;
    int channel = 0;

    /// The standard template: an object "SoundSource" with an AudioSource and this behaviour.
    static engine::Prefab Template();

    void Init(engine::AudioClipPtr clip, bool loop, int channel, ManagerSound::PlayerList* reference);
    /// Starts the clip; a sound that does not loop stops itself once it has played out (real time,
    /// not counting time spent paused).
    void Play();
    void Pause(bool paused);
    /// Fades out over duration seconds of game time and then stops; at once for 0 or less.
    void Stop(float duration);

    /// Play has been called (it may be paused since).
    bool started() const { return started_; }
    bool fading() const { return fading_; }
    float volume() const;
    void SetVolume(float volume);
    float pitch() const;
    void SetPitch(float pitch);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine PlayOut();
    engine::Routine FadeOut(float duration);

    bool started_ = false;
    bool fading_ = false;
    engine::RoutineHandle playOut_;
};
