#pragma once
// A sound on a scene object: clip, loop, volume, pitch; Play, Pause, UnPause, Stop; isPlaying and
// time. What it plays is recorded under the object's name. Disabling or destroying the object stops
// the sound (with the mixer's short ramp, so nothing clicks).
#include "engine/audio/AudioPlayer.h"
#include "engine/object/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip) { player_.SetClip(std::move(clip)); }

    const AudioClipPtr& clip() const { return player_.clip(); }
    void SetClip(AudioClipPtr clip) { player_.SetClip(std::move(clip)); }
    bool loop() const { return player_.loop(); }
    void SetLoop(bool loop) { player_.SetLoop(loop); }
    float volume() const { return player_.volume(); }
    void SetVolume(float volume) { player_.SetVolume(volume); }
    float pitch() const { return player_.pitch(); }
    void SetPitch(float pitch) { player_.SetPitch(pitch); }
    /// Start playing when the object first wakes.
    bool playOnAwake = false;

    void Play();
    void Pause() { player_.Pause(); }
    void UnPause() { player_.UnPause(); }
    void Stop() { player_.Stop(); }
    bool isPlaying() const { return player_.isPlaying(); }
    bool isPaused() const { return player_.isPaused(); }
    float time() const { return player_.time(); }
    void SetTime(float seconds) { player_.SetTime(seconds); }

    void Awake() override;
    void OnDisable() override { player_.Stop(); }
    void OnDestroy() override { player_.Stop(); }

private:
    AudioPlayer player_;
};

}  // namespace engine
