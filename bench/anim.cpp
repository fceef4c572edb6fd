// Frame cost of the skeletal runtime: three pets animated and drawn on the software backend at
// 1334 x 750 (what a pet-care screen carries), and the cost of reading a figure file.
#include <benchmark/benchmark.h>

#include "SoftwareScreen.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Masking.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

const char* kPets[] = {"art/pets/sloth/skeleton.json", "art/pets/cat/skeleton.json", "art/pets/unicorn/skeleton.json"};

}  // namespace

static void BM_ThreeSkeletonsUpdateAndDraw(benchmark::State& state) {
    Log::SetEcho(false);
    bench_support::SoftwareScreen screen;
    Painter painter{screen.renderer, View{}.WorldToPixels()};
    SkeletonPlayer players[3];
    const char* animations[] = {"idle", "happy", "wet"};
    for (int i = 0; i < 3; ++i) players[i].Load(kPets[i], animations[i], true);
    // At their natural size (100 figure pixels per world unit), standing on the bottom of the screen.
    const Affine at[3] = {Affine::TRS({-4, -3.5f}, 0, {0.01f, 0.01f}), Affine::TRS({0, -3.5f}, 0, {0.01f, 0.01f}),
                          Affine::TRS({4, -3.5f}, 0, {0.01f, 0.01f})};
    for (int i = 0; i < 3; ++i) DrawSkeleton(painter, players[i].skeleton(), at[i], Color::White(), players[i].images());
    for (auto _ : state) {
        SDL_SetRenderDrawColor(screen.renderer, 150, 200, 235, 255);
        SDL_RenderClear(screen.renderer);
        for (int i = 0; i < 3; ++i) {
            players[i].Step(1 / 60.f);
            DrawSkeleton(painter, players[i].skeleton(), at[i], Color::White(), players[i].images());
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ThreeSkeletonsUpdateAndDraw)->Unit(benchmark::kMillisecond);

static void BM_ThreeSkeletonsUpdateOnly(benchmark::State& state) {
    SkeletonPlayer players[3];
    for (int i = 0; i < 3; ++i) players[i].Load(kPets[i], "happy", true);
    for (auto _ : state)
        for (auto& p : players) p.Step(1 / 60.f);
}
BENCHMARK(BM_ThreeSkeletonsUpdateOnly)->Unit(benchmark::kMicrosecond);

static void BM_ReadFigureFile(benchmark::State& state) {
    auto text = resources::LoadText(kPets[2]);
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(SkeletonData::Parse(*text, error));
    }
}
BENCHMARK(BM_ReadFigureFile)->Unit(benchmark::kMicrosecond);
