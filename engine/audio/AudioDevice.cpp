/*
 * Drives a mixer in one of two ways: the silent device pulls frames as Advance reports time
 * passing, while the SDL device is called back by SDL for each buffer. Both hold a reference to
 * the mixer, which must outlive them. When SDL audio cannot start, Open logs the reason and
 * returns null.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <atomic>
#include <cmath>

#include "engine/io/Log.h"

namespace engine {

namespace {
std::atomic<long> gSdlCalls{0};
// Every SDL audio call goes through here so that the count is honest.
template <class F>
auto Sdl(F&& f) {
    ++gSdlCalls;
    return f();
}
}  // namespace

void SilentAudioDevice::Advance(double seconds) {
    // The negated test also rejects NaN. An infinite duration would keep the loop below from
    // ending.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    owed_ += seconds * mixer_.sampleRate();
    constexpr int kBlock = 1024;
    while (owed_ >= 1) {
        // Half a second at 44100 is 22050 frames: 21 blocks of 1024, then one of 546. A remainder
        // below one frame stays in owed_.
        int frames = int(std::min<double>(owed_, kBlock));
        scratch_.resize(size_t(kBlock) * AudioMixer::kOutputChannels);
        mixer_.Mix(scratch_.data(), frames);
        owed_ -= frames;
    }
}

long SdlAudioDevice::SdlCalls() { return gSdlCalls.load(); }
void SdlAudioDevice::ResetSdlCalls() { gSdlCalls = 0; }

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer) {
    if (Sdl([] { return SDL_InitSubSystem(SDL_INIT_AUDIO); }) != 0) {
        Log::Info(std::string("Audio: no sound system (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> dev(new SdlAudioDevice(mixer));
    SDL_AudioSpec want{}, have{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kOutputChannels;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    // SDL keeps this raw pointer; it stays valid when the unique_ptr is returned, since the object
    // itself doesn't move.
    want.userdata = dev.get();
    // No changes allowed: SDL converts to what the hardware wants, the mixer stays simple.
    dev->id_ = Sdl([&] { return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0); });
    if (dev->id_ == 0) {
        Log::Info(std::string("Audio: no sound device (") + SDL_GetError() + "), playing silently");
        Sdl([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); return 0; });
        return nullptr;
    }
    const char* driver = Sdl([] { return SDL_GetCurrentAudioDriver(); });
    dev->name_ = std::string("sdl:") + (driver ? driver : "?");
    // SDL opens devices paused, so callbacks begin only here.
    Sdl([&] { SDL_PauseAudioDevice(dev->id_, 0); return 0; });
    return dev;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (id_) Sdl([&] { SDL_CloseAudioDevice(id_); return 0; });
    Sdl([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); return 0; });
}

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int len) {
    auto* dev = static_cast<SdlAudioDevice*>(self);
    int frames = len / int(sizeof(float) * AudioMixer::kOutputChannels);
    dev->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
