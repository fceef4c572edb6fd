// A skeleton part as the software renderer draws it most: scaled to 0.9 and tilted by 2 degrees. Our
// own rasteriser against SDL's geometry and rotated-copy paths, and a plain 1:1 blended copy for scale.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>

#include "engine/render/SoftBlit.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kW = 254, kH = 217;

// An opaque ellipse with a dark rim and a soft edge in a transparent margin, like a body part.
std::shared_ptr<Texture> Part() {
    auto t = Texture::Create(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float dx = (x + 0.5f - kW / 2.f) / (kW / 2.f - 6), dy = (y + 0.5f - kH / 2.f) / (kH / 2.f - 6);
            float r = std::sqrt(dx * dx + dy * dy), edge = (1 - r) * (kW / 2.f - 6);  // pixels inside the rim
            if (edge <= -1) continue;
            uint8_t a = edge >= 0 ? 255 : uint8_t(255 * (1 + edge));
            bool rim = edge < 4;
            t->SetPixel(x, y, rim ? Color32(90, 50, 30, a) : Color32(uint8_t(200 + x % 40), 160, uint8_t(90 + y % 60), a));
        }
    return t;
}

// The screen: SDL's software renderer drawing into an ARGB8888 surface, as the game's window has.
struct Screen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1334, 750, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Screen() { SDL_FillRect(surface, nullptr, 0xFF6080A0u); }
    ~Screen() {
        Texture::ForgetRenderer(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
};

const Affine kPlace = Affine::TRS({667, 375}, 2, {0.9f, 0.9f}) * Affine{1, 0, 0, 1, -kW / 2.f, -kH / 2.f};

}  // namespace

static void BM_SoftDrawAffine(benchmark::State& state) {
    Screen screen;
    auto part = Part();
    const SDL_Color tint{255, 255, 255, uint8_t(state.range(0))};
    const SDL_Rect clip{0, 0, 1334, 750};
    for (auto _ : state) soft::DrawAffine(screen.surface, clip, *part, {0, 0, kW, kH}, kPlace, tint);
}
BENCHMARK(BM_SoftDrawAffine)->Arg(255)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same part with a shear on top (a squashing bone).
static void BM_SoftDrawAffineSheared(benchmark::State& state) {
    Screen screen;
    auto part = Part();
    const Affine m = kPlace * Affine{1, 0.08f, 0.15f, 1, 0, 0};
    for (auto _ : state) soft::DrawAffine(screen.surface, {0, 0, 1334, 750}, *part, {0, 0, kW, kH}, m, {255, 255, 255, 255});
}
BENCHMARK(BM_SoftDrawAffineSheared)->Unit(benchmark::kMicrosecond);

static void BM_SdlRenderGeometry(benchmark::State& state) {
    Screen screen;
    auto part = Part();
    SDL_Texture* tex = part->Upload(screen.renderer);
    const SDL_Color white{255, 255, 255, 255};
    const Vec2 corners[4] = {{0, 0}, {kW, 0}, {kW, kH}, {0, kH}};
    const SDL_FPoint uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = kPlace.Apply(corners[i]);
        v[i] = SDL_Vertex{{p.x, p.y}, white, uvs[i]};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_RenderGeometry(screen.renderer, tex, v, 4, idx, 6);
        SDL_RenderFlush(screen.renderer);
    }
}
BENCHMARK(BM_SdlRenderGeometry)->Unit(benchmark::kMicrosecond);

static void BM_SdlRenderCopyExF(benchmark::State& state) {
    Screen screen;
    auto part = Part();
    SDL_Texture* tex = part->Upload(screen.renderer);
    const SDL_FRect dst{667 - 0.45f * kW, 375 - 0.45f * kH, 0.9f * kW, 0.9f * kH};
    for (auto _ : state) {
        SDL_RenderCopyExF(screen.renderer, tex, nullptr, &dst, 2.0, nullptr, SDL_FLIP_NONE);
        SDL_RenderFlush(screen.renderer);
    }
}
BENCHMARK(BM_SdlRenderCopyExF)->Unit(benchmark::kMicrosecond);

static void BM_SdlRenderCopyOneToOne(benchmark::State& state) {
    Screen screen;
    auto part = Part();
    SDL_Texture* tex = part->Upload(screen.renderer);
    const SDL_Rect dst{667 - kW / 2, 375 - kH / 2, kW, kH};
    for (auto _ : state) {
        SDL_RenderCopy(screen.renderer, tex, nullptr, &dst);
        SDL_RenderFlush(screen.renderer);
    }
}
BENCHMARK(BM_SdlRenderCopyOneToOne)->Unit(benchmark::kMicrosecond);
