#pragma once
// Our own software mixer: a fixed set of voices, each a clip with volume, pitch (by resampling) and
// loop, mixed to float32 stereo. Every start, stop, pause and volume change is ramped over a few
// milliseconds so that nothing clicks. Safe to drive from the game thread while a device thread mixes.
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Names one voice; stays valid (but inert) after the voice ends, never aliases a later voice.
struct VoiceHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const VoiceHandle&) const = default;
};

struct VoiceParams {
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    /// Seconds into the clip to start from.
    double startTime = 0;
};

class AudioMixer {
public:
    static constexpr int kDefaultVoices = 64;
    static constexpr int kOutputChannels = 2;
    /// Length of the anti-click ramps.
    static constexpr float kRampSeconds = 0.005f;

    explicit AudioMixer(int sampleRate = 44100, int maxVoices = kDefaultVoices);

    int sampleRate() const { return rate_; }
    int maxVoices() const { return int(voices_.size()); }

    /// Starts a voice; an empty handle if the clip is missing or every voice is busy (logged).
    VoiceHandle Play(AudioClipPtr clip, const VoiceParams& params);
    /// Ramps the voice down and frees it.
    void Stop(VoiceHandle h);
    void StopAll();
    void SetPaused(VoiceHandle h, bool paused);
    void SetVolume(VoiceHandle h, float volume);
    void SetPitch(VoiceHandle h, float pitch);
    void SetLoop(VoiceHandle h, bool loop);
    void SetTime(VoiceHandle h, double seconds);

    /// Sounding or about to (not paused, not stopped, not played out).
    bool IsPlaying(VoiceHandle h) const;
    bool IsPaused(VoiceHandle h) const;
    /// True while the handle names a voice that has neither played out nor been stopped.
    bool IsAlive(VoiceHandle h) const;
    /// Playback position in seconds of the clip; 0 for a dead voice.
    double Time(VoiceHandle h) const;
    int ActiveVoices() const;

    void SetMasterVolume(float volume);
    float masterVolume() const;

    /// Mixes `frames` stereo frames into out (overwrites). Called by the device.
    void Mix(float* out, int frames);

private:
    enum class State : uint8_t { Free, Playing, Paused, Stopping };
    struct Voice {
        uint32_t id = 0;
        State state = State::Free;
        AudioClipPtr clip;
        double pos = 0;  // in clip frames
        float volume = 1, pitch = 1;
        bool loop = false;
        float gain = 0;      // current ramped gain
        float target = 0;    // gain the ramp heads for
        bool pausing = false;  // ramping down towards a pause
    };

    Voice* Find(VoiceHandle h);
    const Voice* Find(VoiceHandle h) const;
    void MixVoice(Voice& v, float* out, int frames);

    mutable std::mutex mutex_;
    int rate_;
    float rampStep_;
    std::vector<Voice> voices_;
    float master_ = 1, masterGain_ = 1;
};

}  // namespace engine
