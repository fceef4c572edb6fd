#pragma once
// Where the mix goes. The SDL device pulls from the mixer on SDL's audio thread; the silent device
// makes no SDL call at all and mixes into nothing as game time passes, so that headless runs (and
// machines without sound) hear the same timeline: a clip plays out after its length.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool silent() const = 0;
    virtual std::string name() const = 0;
    /// Called once per frame with its real duration; only the silent device uses it.
    virtual void Advance(double seconds) { (void)seconds; }
};

class SilentAudioDevice final : public AudioDevice {
public:
    explicit SilentAudioDevice(AudioMixer& mixer) : mixer_(mixer) {}
    bool silent() const override { return true; }
    std::string name() const override { return "silent"; }
    void Advance(double seconds) override;

private:
    AudioMixer& mixer_;
    double owed_ = 0;  // fractions of a frame carried to the next call
    std::vector<float> scratch_;
};

class SdlAudioDevice final : public AudioDevice {
public:
    /// Opens the default output (float32 stereo at the mixer's rate); nothing if SDL cannot.
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer);
    ~SdlAudioDevice() override;
    bool silent() const override { return false; }
    std::string name() const override { return name_; }

    /// How many SDL audio functions this process has called since it started or since the engine's
    /// context was last reset (tests check the headless path).
    static long SdlCalls();
    static void ResetSdlCalls();

private:
    SdlAudioDevice(AudioMixer& mixer) : mixer_(mixer) {}
    static void Callback(void* self, unsigned char* stream, int len);
    AudioMixer& mixer_;
    unsigned id_ = 0;
    std::string name_;
};

}  // namespace engine
