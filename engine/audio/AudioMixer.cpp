/*
 * Mixes a fixed pool of voices into interleaved stereo floats. Play claims a free slot and returns
 * a handle; the other calls look the slot up by that handle and mostly just change its state or
 * its target gain. Mix then does the work block by block: MixVoice moves each gain towards its
 * target, resamples the clip and frees or parks the voice once it is silent. One mutex guards
 * voices and master volume, since control calls and Mix may come from different threads.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/io/Log.h"

namespace engine {

namespace {
// Shared by every mixer, so that a handle kept across an audio restart never names a new voice.
std::atomic<uint32_t> gNextId{1};

// NaN would pass straight through std::clamp, so it is caught first. The setters give the current
// value as fallback, which makes a non-finite argument leave the setting as it was.
float Sane(float v, float lo, float hi, float fallback) {
    if (!std::isfinite(v)) return fallback;
    return std::clamp(v, lo, hi);
}
}  // namespace

// At 44100 Hz the ramp spans 220.5 frames, so a full fade takes 221 steps. The inner max keeps the
// step at 1 or less for very low rates. The pool is never resized afterwards, so pointers to
// voices stay valid.
AudioMixer::AudioMixer(int sampleRate, int maxVoices)
    : rate_(sampleRate > 0 ? sampleRate : 44100),
      rampStep_(1.f / std::max(1.f, kRampSeconds * float(rate_))),
      voices_(size_t(std::max(1, maxVoices))) {}

// The caller must already hold mutex_, and the pointer may be used only while it does. A stale
// handle finds nothing, because a freed slot goes back to id 0 and a reused one gets a new id.
AudioMixer::Voice* AudioMixer::Find(VoiceHandle h) {
    if (!h) return nullptr;
    for (auto& v : voices_)
        if (v.id == h.id && v.state != State::Free) return &v;
    return nullptr;
}
const AudioMixer::Voice* AudioMixer::Find(VoiceHandle h) const {
    return const_cast<AudioMixer*>(this)->Find(h);
}

VoiceHandle AudioMixer::Play(AudioClipPtr clip, const VoiceParams& params) {
    if (!clip || clip->frames() == 0) return {};
    std::lock_guard lock(mutex_);
    Voice* slot = nullptr;
    for (auto& v : voices_)
        if (v.state == State::Free) { slot = &v; break; }
    // A full pool refuses the new sound; no running voice is cut off to make room.
    if (!slot) {
        Log::Warning("AudioMixer: every voice is busy, not playing " + clip->name());
        return {};
    }
    uint32_t id = gNextId++;
    // Id 0 marks an empty handle, so it is skipped when the 32-bit counter wraps.
    if (id == 0) id = gNextId++;
    *slot = Voice{};
    slot->id = id;
    slot->state = State::Playing;
    slot->volume = Sane(params.volume, 0, 4, 1);
    slot->pitch = Sane(params.pitch, 0.01f, 8, 1);
    slot->loop = params.loop;
    double start = std::isfinite(params.startTime) ? std::max(0.0, params.startTime) : 0;
    // A start beyond the end is held at the end: the next Mix frees such a voice, or wraps it to
    // the beginning if it loops. This must come before the move below, which empties clip.
    slot->pos = std::min(start * clip->frequency(), double(clip->frames()));
    slot->clip = std::move(clip);
    slot->gain = 0;
    slot->target = 1;
    return VoiceHandle{id};
}

void AudioMixer::Stop(VoiceHandle h) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h)) {
        // Paused voices are skipped by Mix, so a ramp on one would never run and the slot would
        // stay taken.
        if (v->state == State::Paused || v->gain <= 0) {
            *v = Voice{};  // silent already: free at once
        } else {
            v->state = State::Stopping;
            v->target = 0;
        }
    }
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) {
        if (v.state == State::Free) continue;
        if (v.state == State::Paused) v = Voice{};
        else { v.state = State::Stopping; v.target = 0; }
    }
}

void AudioMixer::SetPaused(VoiceHandle h, bool paused) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(h);
    // A stopping voice is past recall: unpausing it must not bring it back.
    if (!v || v->state == State::Stopping) return;
    if (paused && v->state == State::Playing) {
        // The state stays Playing until MixVoice has brought the gain to 0 and switches it to
        // Paused. Unpausing before then simply turns the ramp round from the gain it has reached.
        v->pausing = true;
        v->target = 0;
    } else if (!paused) {
        v->pausing = false;
        v->state = State::Playing;
        v->target = 1;
    }
}

void AudioMixer::SetVolume(VoiceHandle h, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h)) v->volume = Sane(volume, 0, 4, v->volume);
}
void AudioMixer::SetPitch(VoiceHandle h, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h)) v->pitch = Sane(pitch, 0.01f, 8, v->pitch);
}
void AudioMixer::SetLoop(VoiceHandle h, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h)) v->loop = loop;
}
void AudioMixer::SetTime(VoiceHandle h, double seconds) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(h); v && std::isfinite(seconds))
        v->pos = std::clamp(seconds * v->clip->frequency(), 0.0, double(v->clip->frames()));
}

bool AudioMixer::IsPlaying(VoiceHandle h) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(h);
    return v && v->state == State::Playing && !v->pausing;
}
bool AudioMixer::IsPaused(VoiceHandle h) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(h);
    return v && (v->state == State::Paused || v->pausing);
}
// A paused voice counts as alive. One that is fading out after Stop does not, although it holds
// its slot, and counts in ActiveVoices, until the fade ends.
bool AudioMixer::IsAlive(VoiceHandle h) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(h);
    return v && v->state != State::Stopping;
}
double AudioMixer::Time(VoiceHandle h) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(h);
    return v ? v->pos / v->clip->frequency() : 0;
}
int AudioMixer::ActiveVoices() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& v : voices_) n += v.state != State::Free;
    return n;
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = Sane(volume, 0, 1, master_);
}
float AudioMixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

// Adds one voice onto what out already holds, so Mix must clear the buffer first; it also holds
// the lock.
void AudioMixer::MixVoice(Voice& v, float* out, int frames) {
    const AudioClip& clip = *v.clip;
    const int16_t* s = clip.pcm().data();
    constexpr float kScale = 1.f / 32768.f;
    const int64_t n = clip.frames();
    const int ch = clip.channels();
    // Clip frames to advance per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz mixer
    // moves 0.5 each time, and interpolation fills the gaps.
    const double step = double(v.pitch) * clip.frequency() / rate_;
    // The voice's volume changes are smoothed like the gain so that a fade by code stays click-free.
    for (int i = 0; i < frames; ++i) {
        // Checked before the samples are read, so that i0 is always inside the clip. fmod copes
        // with a step longer than the whole clip: position 12.5 in a 5-frame loop becomes 2.5.
        if (v.pos >= double(n)) {
            if (!v.loop) { v = Voice{}; return; }
            v.pos = std::fmod(v.pos, double(n));
        }
        if (v.gain < v.target) v.gain = std::min(v.target, v.gain + rampStep_);
        else if (v.gain > v.target) v.gain = std::max(v.target, v.gain - rampStep_);

        int64_t i0 = int64_t(v.pos);
        float frac = float(v.pos - double(i0));
        int64_t i1 = i0 + 1;
        if (i1 >= n) i1 = v.loop ? 0 : i0;  // a loop reads across its seam
        float l0 = s[i0 * ch], l1 = s[i1 * ch];
        // Mono goes to both sides; channels after the second are not read.
        float r0 = ch > 1 ? s[i0 * ch + 1] : l0, r1 = ch > 1 ? s[i1 * ch + 1] : l1;
        float g = v.gain * v.volume * kScale;
        out[2 * i] += (l0 + (l1 - l0) * frac) * g;
        out[2 * i + 1] += (r0 + (r1 - r0) * frac) * g;
        v.pos += step;

        if (v.gain <= 0 && v.target <= 0) {
            // Resetting the voice drops its clip reference, which may free the samples, so the
            // loop has to end at once.
            if (v.state == State::Stopping) { v = Voice{}; return; }
            if (v.pausing) { v.pausing = false; v.state = State::Paused; return; }
        }
    }
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + size_t(frames) * kOutputChannels, 0.f);
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.state == State::Playing || v.state == State::Stopping) MixVoice(v, out, frames);
    // Master volume glides per block; many loud voices at once are clamped rather than wrapped.
    float from = masterGain_, to = master_;
    for (int i = 0; i < frames; ++i) {
        // Reaches the new level exactly on the last frame, so the next block joins without a step.
        // Going from 1 to 0 over 4 frames gives 0.75, 0.5, 0.25, 0.
        float m = from + (to - from) * float(i + 1) / float(frames);
        for (int c = 0; c < kOutputChannels; ++c) {
            float& x = out[2 * i + c];
            x *= m;
            x = std::clamp(x, -1.f, 1.f);
        }
    }
    masterGain_ = to;
}

}  // namespace engine
