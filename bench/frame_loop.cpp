// Cost of one frame of the loop (headless, no drawing) with many live objects and routines.
#include <benchmark/benchmark.h>

#include "engine/io/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"

using namespace engine;

namespace {
class Spinner : public Behaviour {
public:
    // A Spinner with a running Tick gains 1.5 a frame, 0.5 from Update and 1 from the routine; one
    // without gains 0.5.
    float angle = 0;
    void Update() override { angle += 0.5f; transform().SetLocalRotation(angle); }
    Routine Tick() {
        while (true) {
            co_await NextFrame{};
            angle += 1;
        }
    }
};

void FrameLoop(benchmark::State& state) {
    Log::SetEcho(false);
    SceneManager::ClearRegistry();
    SceneManager::Register("Bench", [](Scene) {});
    World world;
    SceneManager::LoadSceneAsync(0);
    // The load is asynchronous, so this step lets it finish before objects are created.
    world.Step(1 / 60.f);
    const int objects = static_cast<int>(state.range(0));
    std::vector<Spinner*> spinners;
    for (int i = 0; i < objects; ++i) spinners.push_back(GameObject::Create("Obj")->AddComponent<Spinner>());
    // The 100 routines are a fixed number indexed without a check, so each Arg below must be at
    // least 100.
    for (int i = 0; i < 100; ++i) spinners[static_cast<size_t>(i)]->StartRoutine(spinners[static_cast<size_t>(i)]->Tick());
    // The first frame of the new objects stays outside the timing.
    world.Step(1 / 60.f);
    for (auto _ : state) world.Step(1 / 60.f);
    state.counters["objects"] = objects;
}
}  // namespace

BENCHMARK(FrameLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
