// Cost of a sound request and its stop (each clones the player template and frees it at frame end),
// with a number of sounds already playing, and of a volume change that walks every live player.
#include <benchmark/benchmark.h>

#include "core/profile/ManagerUser.h"
#include "core/sound/ManagerSound.h"
#include "core/sound/ManagerSoundSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Log.h"
#include "engine/object/World.h"

using namespace engine;

namespace {
AudioClipPtr Silence() { return AudioClip::FromSamples("tick", 1, 22050, std::vector<float>(2205, 0.f)); }

void StartManager(int playing, const AudioClipPtr& clip) {
    ManagerUser::UserInfo.Language = "none";  // no narration folder: nothing to list
    ManagerSound::Init(ManagerSoundSource::Template(), 1, 1, 1, 1);
    for (int i = 0; i < playing; ++i)
        ManagerSound::PlaySound(clip, true, 3 + i % 8, ManagerSound::FLAG_PRIORITY_HIGH, ManagerSound::TYPE_EFFECT);
}

void PlayAndStopEffect(benchmark::State& state) {
    Log::SetEcho(false);
    World world;
    auto clip = Silence();
    StartManager(int(state.range(0)), clip);
    for (auto _ : state) {
        ManagerSoundSource* p = ManagerSound::PlayEffect(clip);
        ManagerSound::StopSound(p);
        world.Step(1 / 60.f);
    }
    state.SetLabel(std::to_string(state.range(0)) + " sounds already playing; one frame per iteration");
}
BENCHMARK(PlayAndStopEffect)->Arg(0)->Arg(31);

void SetEffectVolume(benchmark::State& state) {
    Log::SetEcho(false);
    World world;
    StartManager(int(state.range(0)), Silence());
    float v = 0;
    for (auto _ : state) {
        ManagerSound::SetEffectVolume(v);
        v = v > 0.9f ? 0.f : v + 0.1f;
    }
}
BENCHMARK(SetEffectVolume)->Arg(32);
}  // namespace
