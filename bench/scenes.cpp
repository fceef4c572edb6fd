// One frame (update and draw) of each registered scene of the game, headless on the software
// renderer at 1334 x 750, after the scene has loaded and settled: the frame cost a child's machine
// pays without a GPU. `--bench` in the game itself gives the same per scene with percentiles.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/io/Log.h"
#include "engine/object/SceneManager.h"
#include "game/GameRegistry.h"

namespace {

void SceneFrame(benchmark::State& state, const std::string& scene) {
    engine::Log::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / ("moonpuffs-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = dir.string();
        o.seed = 1;
        o.scene = scene;
        engine::App app(o);
        std::string error;
        if (!app.Boot(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene().name() != scene; ++i) app.Frame();
        for (int i = 0; i < 60; ++i) app.Frame();
        for (auto _ : state) app.Frame();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    game::RegisterScenes();
    for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) {
        std::string name = engine::SceneManager::NameOfBuildIndex(i);
        benchmark::RegisterBenchmark(("BM_SceneFrame/" + name).c_str(), SceneFrame, name)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
