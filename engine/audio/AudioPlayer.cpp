/*
 * Keeps a source's settings apart from the voice that plays them. Setters store the value for the
 * next Play and also pass it to the mixer while a handle is held. The handle may outlive its
 * voice, which is harmless because the mixer ignores stale handles.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioPlayer::SetClip(AudioClipPtr clip) {
    // Setting the same clip again must not interrupt it.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioPlayer::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_) Audio::mixer().SetLoop(voice_, loop);
}

void AudioPlayer::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (voice_) Audio::mixer().SetVolume(voice_, volume_);
}

void AudioPlayer::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) return;
    pitch_ = std::clamp(pitch, 0.01f, 8.f);
    if (voice_) Audio::mixer().SetPitch(voice_, pitch_);
}

void AudioPlayer::Play() {
    // The old voice fades out in its own slot while the new one starts in another.
    if (voice_) Audio::mixer().Stop(voice_);
    voice_ = {};
    if (!clip_) return;
    voice_ = Audio::Play(clip_, {.volume = volume_, .pitch = pitch_, .loop = loop_, .startTime = pendingTime_},
                         sourceName_);
    // A pending time serves one Play only; the next starts at 0.
    pendingTime_ = 0;
}

void AudioPlayer::Pause() {
    if (voice_) Audio::mixer().SetPaused(voice_, true);
}

void AudioPlayer::UnPause() {
    if (voice_) Audio::mixer().SetPaused(voice_, false);
}

void AudioPlayer::Stop() {
    if (voice_) Audio::mixer().Stop(voice_);
    voice_ = {};
    pendingTime_ = 0;
}

bool AudioPlayer::isPlaying() const { return voice_ && Audio::mixer().IsPlaying(voice_); }
bool AudioPlayer::isPaused() const { return voice_ && Audio::mixer().IsPaused(voice_); }

float AudioPlayer::time() const {
    // Once the clip has played out the voice is no longer alive, and the pending time is reported
    // instead.
    if (voice_ && Audio::mixer().IsAlive(voice_)) return float(Audio::mixer().Time(voice_));
    return pendingTime_;
}

void AudioPlayer::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    seconds = std::max(0.f, seconds);
    if (voice_ && Audio::mixer().IsAlive(voice_)) Audio::mixer().SetTime(voice_, seconds);
    else pendingTime_ = seconds;
}

}  // namespace engine
