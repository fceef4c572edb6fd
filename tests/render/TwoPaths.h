#pragma once
// The same frames drawn twice on software screens: once the way a software screen is drawn in the game
// (frames recorded and only what changed redrawn, scaled and turned sprites by our rasteriser), once the
// plain way (every call straight to SDL, every frame whole). The plain picture is the reference.
#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ArtSizes.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"

namespace testing_support {

struct TwoPaths {
    using Draw = std::function<void(engine::RenderContext&, int frame)>;

    int w, h;
    engine::Color background = engine::Color::Hex(0x9BCBEB);

    TwoPaths(int width, int height) : w(width), h(height) {}

    /// Draws `frames` frames on the fast path, then the same on the reference path (each screen on its
    /// own: a texture keeps one uploaded copy, and swapping renderers every frame would re-upload it).
    /// `draw` must draw the same for the same frame number. Returns, per frame, the cells that differ.
    std::vector<double> Run(int frames, const Draw& draw) {
        std::vector<std::vector<uint32_t>> fast, ref;
        Side(true, frames, draw, fast);
        Side(false, frames, draw, ref);
        std::vector<double> out;
        for (int f = 0; f < frames; ++f) out.push_back(Differing(fast[size_t(f)], ref[size_t(f)]));
        lastFast = fast.back();
        lastRef = ref.back();
        return out;
    }

    /// The share of 2 x 2 cells holding a pixel for which the reference has no colour within 40 per
    /// channel at its place or up to 2 pixels away: smoothing and a pixel of rounding pass, a missing or
    /// misplaced sprite does not.
    double Differing(const std::vector<uint32_t>& test, const std::vector<uint32_t>& ref) const {
        auto near = [](uint32_t a, uint32_t b) {
            for (int s = 0; s < 24; s += 8)
                if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > 40) return false;
            return true;
        };
        long cells = 0, bad = 0;
        for (int cy = 0; cy < h; cy += 2)
            for (int cx = 0; cx < w; cx += 2) {
                ++cells;
                bool differs = false;
                for (int y = cy; y < std::min(cy + 2, h) && !differs; ++y)
                    for (int x = cx; x < std::min(cx + 2, w) && !differs; ++x) {
                        bool found = false;
                        for (int dy = -2; dy <= 2 && !found; ++dy)
                            for (int dx = -2; dx <= 2 && !found; ++dx) {
                                int X = x + dx, Y = y + dy;
                                if (X >= 0 && Y >= 0 && X < w && Y < h)
                                    found = near(test[size_t(y) * w + x], ref[size_t(Y) * w + X]);
                            }
                        differs = !found;
                    }
                bad += differs;
            }
        return double(bad) / double(cells);
    }

    /// The last frame of each path, ARGB.
    std::vector<uint32_t> lastFast, lastRef;
    uint32_t FastAt(int x, int y) const { return lastFast[size_t(y) * w + x]; }
    uint32_t RefAt(int x, int y) const { return lastRef[size_t(y) * w + x]; }

private:
    void Side(bool fastPath, int frames, const Draw& draw, std::vector<std::vector<uint32_t>>& shots) {
        engine::ArtSizes::Clear();  // each path makes its own rasterisations, frame by frame
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
        {
            engine::RenderContext ctx(r);
            if (fastPath) {
                ctx.SetIncremental(true);
                ctx.SetSoftwareSurface(surface);
            }
            for (int f = 0; f < frames; ++f) {
                engine::Time::Advance(1.f / 60);
                engine::RenderContext::SetCurrent(&ctx);
                const bool recording = fastPath && ctx.frames().Begin(r, w, h, surface);
                ctx.Clear(background);
                draw(ctx, f);
                if (recording) ctx.frames().End();
                engine::RenderContext::SetCurrent(nullptr);
                SDL_RenderFlush(r);
                std::vector<uint32_t> px(size_t(w) * h);
                SDL_Rect all{0, 0, w, h};
                SDL_RenderReadPixels(r, &all, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
                shots.push_back(std::move(px));
            }
        }
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
};

}  // namespace testing_support
