/*
 * Holds the process-wide mixer, its output device and the record of started sounds in one static
 * object that the Audio functions share. Init replaces whatever was there; without it, the first
 * use of the mixer or device builds a silent pair.
 */
#include "engine/audio/Audio.h"

#include <memory>

#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr size_t kMaxRecord = 4096;
struct System {
    std::unique_ptr<AudioMixer> mixer;
    // Declared after the mixer so that it is destroyed first at exit, as it plays from that mixer.
    std::unique_ptr<AudioDevice> device;
    std::vector<PlayedSound> played;
};
System& Sys() {
    static System s;
    return s;
}
void EnsureSilent() {
    System& s = Sys();
    if (!s.mixer) s.mixer = std::make_unique<AudioMixer>();
    if (!s.device) s.device = std::make_unique<SilentAudioDevice>(*s.mixer);
}
}  // namespace

void Audio::Init(bool headless) {
    Shutdown();
    System& s = Sys();
    s.mixer = std::make_unique<AudioMixer>();
    if (!headless) s.device = SdlAudioDevice::Open(*s.mixer);
    if (!s.device) s.device = std::make_unique<SilentAudioDevice>(*s.mixer);
    Log::Info("Audio: " + s.device->name());
}

void Audio::Shutdown() {
    System& s = Sys();
    s.device.reset();  // closes the SDL device before its mixer goes
    s.mixer.reset();
    s.played.clear();
}

AudioMixer& Audio::mixer() {
    EnsureSilent();
    return *Sys().mixer;
}
AudioDevice& Audio::device() {
    EnsureSilent();
    return *Sys().device;
}
bool Audio::silent() { return device().silent(); }

void Audio::Update(double realSeconds) {
    // Unlike the accessors, this creates nothing: without a device the call has no effect.
    if (Sys().device) Sys().device->Advance(realSeconds);
}

VoiceHandle Audio::Play(AudioClipPtr clip, const VoiceParams& params, std::string_view source) {
    if (!clip) return {};
    VoiceHandle h = mixer().Play(clip, params);
    if (h) {
        auto& rec = Sys().played;
        // A full record loses its oldest 2048 entries in one go, which spares shifting the vector
        // on each later start.
        if (rec.size() >= kMaxRecord) rec.erase(rec.begin(), rec.begin() + kMaxRecord / 2);
        rec.push_back({clip->name(), std::string(source), Time::time(), Time::frameCount()});
    }
    return h;
}

const std::vector<PlayedSound>& Audio::Played() { return Sys().played; }
void Audio::ClearPlayed() { Sys().played.clear(); }

}  // namespace engine
