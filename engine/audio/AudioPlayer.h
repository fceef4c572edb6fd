#pragma once
// The playing state behind one audio source: a clip with loop, volume and pitch, played, paused and
// stopped on the engine's mixer. Changes to volume, pitch and loop reach a sound that is already
// playing. Dropping the player stops its sound, so a destroyed object never leaves a voice behind.
#include <string>

#include "engine/audio/Audio.h"

namespace engine {

class AudioPlayer {
public:
    AudioPlayer() = default;
    ~AudioPlayer() { Stop(); }
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// Who plays (the object's name), as the record of what played shows it.
    void SetSourceName(std::string name) { sourceName_ = std::move(name); }
    const std::string& sourceName() const { return sourceName_; }

    const AudioClipPtr& clip() const { return clip_; }
    /// A new clip stops the old one's sound.
    void SetClip(AudioClipPtr clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);

    /// Starts the clip from the beginning (again, if it was playing). Without a clip nothing plays.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    /// Sounding now: false once paused, stopped or played out.
    bool isPlaying() const;
    bool isPaused() const;
    /// Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

private:
    std::string sourceName_;
    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1, pitch_ = 1;
    VoiceHandle voice_;
    float pendingTime_ = 0;  // a time set while nothing plays: where the next Play starts
};

}  // namespace engine
