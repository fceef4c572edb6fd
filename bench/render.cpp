// Frame cost of the 2D renderer on the software backend at 1334 x 750, and the first-load cost of art.
#include <benchmark/benchmark.h>

#include "SoftwareScreen.h"
#include "engine/io/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Masking.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Svg.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

using bench_support::SoftwareScreen;

// A star of the kind the reward screens draw: gradient, stroke and a path.
const char* kStarSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<defs><radialGradient id="g"><stop offset="0" stop-color="#fff6a0"/><stop offset="1" stop-color="#ffb400"/></radialGradient></defs>
<path d="M50 5 L61 38 L95 38 L67 58 L78 92 L50 72 L22 92 L33 58 L5 38 L39 38 Z" fill="url(#g)" stroke="#c77800" stroke-width="4" stroke-linejoin="round"/>
<circle cx="40" cy="45" r="5" fill="#5a3a00"/><circle cx="60" cy="45" r="5" fill="#5a3a00"/></svg>)svg";

}  // namespace

// A whole frame of the real loop (update, particle steps, sorting, drawing) on the software backend:
// 200 sprite renderers, one in five turning, and 2 particle systems from a sheet, seen by the main camera.
static void BM_FrameSpritesAndParticles(benchmark::State& state) {
    Log::SetEcho(false);
    SoftwareScreen screen(true);
    {
        World world;
        RenderContext ctx(screen.renderer);
        bench_support::LoadEmptyScene(world, &ctx);
        bench_support::AddMainCamera();
        auto star = Sprite::Create(svg::RasterizeMemory(kStarSvg, 96, 96).texture);
        auto sheet = Sprite::Create(svg::RasterizeMemory(kStarSvg, 160, 32).texture);
        for (int i = 0; i < int(state.range(0)); ++i) {
            GameObject* g = GameObject::Create("Sprite");
            g->transform().SetPosition({-6.f + (i % 20) * 0.62f, -3.2f + (i / 20) * 0.7f, 0});
            if (i % 5 == 0) g->transform().SetLocalRotation(float(i * 7));
            auto* r = g->AddComponent<SpriteRenderer>();
            r->sprite = star;
            r->sortingOrder = i % 7;
        }
        std::vector<ParticleSystem*> systems = bench_support::AddTwoEmitters(sheet, 5, 1);
        for (int i = 0; i < 120; ++i) world.Step(1 / 60.f, &ctx);  // particles at their steady count
        for (auto _ : state) world.Step(1 / 60.f, &ctx);
        state.counters["particles"] = systems[0]->particleCount() + systems[1]->particleCount();
        state.counters["drawn"] = double(LastFrameDrawn().size());
        world.Shutdown();
    }
}
BENCHMARK(BM_FrameSpritesAndParticles)->Arg(200)->Unit(benchmark::kMillisecond);

static void BM_MaskedGroup(benchmark::State& state) {
    SoftwareScreen screen;
    View view;
    auto sprite = Sprite::Create(svg::RasterizeMemory(kStarSvg, 96, 96).texture);
    auto shelf = Sprite::Create(Texture::Create(400, 120, {255, 255, 255, 255}));
    for (auto _ : state) {
        DrawMasked(screen.renderer, view.WorldToPixels(), Rect(467, 315, 400, 120), true, 0.1f,
                   [&](const Painter& q) { q.DrawSprite(*shelf, Affine{}, Color::White()); },
                   [&](const Painter& q) {
                       for (int i = 0; i < 5; ++i) q.DrawSprite(*sprite, Affine::TRS({-2.f + i, 0}, 0, {1, 1}), Color::White());
                   });
    }
}
BENCHMARK(BM_MaskedGroup)->Unit(benchmark::kMillisecond);

static void BM_FirstLoadSvg(benchmark::State& state) {
    int px = int(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(svg::RasterizeMemory(kStarSvg, px, px).texture);
}
BENCHMARK(BM_FirstLoadSvg)->Arg(64)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);
