// Frame cost of the 2D renderer on the software backend at 1334 x 750, and the first-load cost of art.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/render/Masking.h"
#include "engine/render/ParticleSim.h"
#include "engine/render/Svg.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

// A star of the kind the reward screens draw: gradient, stroke and a path.
const char* kStarSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<defs><radialGradient id="g"><stop offset="0" stop-color="#fff6a0"/><stop offset="1" stop-color="#ffb400"/></radialGradient></defs>
<path d="M50 5 L61 38 L95 38 L67 58 L78 92 L50 72 L22 92 L33 58 L5 38 L39 38 Z" fill="url(#g)" stroke="#c77800" stroke-width="4" stroke-linejoin="round"/>
<circle cx="40" cy="45" r="5" fill="#5a3a00"/><circle cx="60" cy="45" r="5" fill="#5a3a00"/></svg>)svg";

struct Screen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1334, 750, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Screen() {
        Texture::ForgetRenderer(renderer);
        ForgetMaskScratch(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

}  // namespace

static void BM_FrameSpritesAndParticles(benchmark::State& state) {
    Screen screen;
    View view;
    Painter p{screen.renderer, view.WorldToPixels()};
    auto star = svg::RasterizeMemory(kStarSvg, 96, 96).texture;
    auto sprite = Sprite::Create(star);
    auto sheet = Sprite::Create(svg::RasterizeMemory(kStarSvg, 160, 32).texture);
    ParticleSim a, b;
    for (ParticleSim* ps : {&a, &b}) {
        ps->settings.rateOverTime = 60;
        ps->settings.startLifetime = 2;
        ps->settings.textureSheetEnabled = true;
        ps->settings.tilesX = 5;
        ps->settings.colorOverLifetimeEnabled = true;
        ps->settings.colorOverLifetime = Gradient::TwoColors(Color::White(), Color(1, 1, 1, 0));
        ps->Play();
    }
    std::vector<Affine> models;
    for (int i = 0; i < int(state.range(0)); ++i)
        models.push_back(Affine::TRS({-6.f + (i % 20) * 0.62f, -3.2f + (i / 20) * 0.7f}, i % 5 ? 0.f : float(i * 7), {1, 1}));  // one in five turned
    for (auto _ : state) {
        a.Step(1 / 60.f, Affine::TRS({-3, 0}, 0, {1, 1}));
        b.Step(1 / 60.f, Affine::TRS({3, 0}, 0, {1, 1}));
        SDL_SetRenderDrawColor(screen.renderer, 40, 60, 120, 255);
        SDL_RenderClear(screen.renderer);
        for (const Affine& m : models) p.DrawSprite(*sprite, m, Color::White());
        p.DrawParticles(a, sheet.get(), Affine{});
        p.DrawParticles(b, sheet.get(), Affine{});
        SDL_RenderPresent(screen.renderer);
    }
    state.counters["particles"] = a.particleCount() + b.particleCount();
}
BENCHMARK(BM_FrameSpritesAndParticles)->Arg(200)->Unit(benchmark::kMillisecond);

static void BM_MaskedGroup(benchmark::State& state) {
    Screen screen;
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
