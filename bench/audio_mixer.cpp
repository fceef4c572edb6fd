// Mixer cost per second of audio with 32 voices at once: mixed clips of both common rates, some
// pitched, some looping, in the device's block size.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"

using namespace engine;

namespace {
AudioClipPtr Sine(int rate, float freq, float seconds) {
    std::vector<float> s(size_t(rate * seconds));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.1f * std::sin(6.2831853f * freq * float(i) / float(rate));
    return AudioClip::FromSamples("sine", 1, rate, std::move(s));
}
}  // namespace

static void BM_MixOneSecond(benchmark::State& state) {
    const int voices = int(state.range(0));
    AudioMixer mixer(44100);
    auto a = Sine(44100, 440, 2.f), b = Sine(22050, 330, 2.f);
    for (int i = 0; i < voices; ++i)
        mixer.Play(i % 2 ? a : b, {.volume = 0.5f, .pitch = i % 3 ? 1.f : 1.25f, .loop = true});
    std::vector<float> block(1024 * 2);
    for (auto _ : state) {
        for (int done = 0; done < 44100; done += 1024) mixer.Mix(block.data(), 1024);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetLabel(std::to_string(voices) + " voices, 1 s of audio per iteration");
}
BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
