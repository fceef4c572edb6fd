#pragma once
// The same frames drawn twice on software screens: once the way a software screen is drawn in the game
// (frames recorded and only what changed redrawn, scaled and turned sprites by our rasteriser), once the
// plain way (every call straight to SDL, every frame whole, enlarged art rasterised at its drawn size).
// The plain picture is the reference.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ArtSizes.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "PictureDiff.h"

namespace testing_support {

struct TwoPaths {
    using Draw = std::function<void(engine::RenderContext&, int frame)>;

    int w, h;
    engine::Color background = engine::Color::Hex(0x9BCBEB);
    /// The screens' pixel format (a window's surface may have no alpha).
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;

    TwoPaths(int width, int height) : w(width), h(height) {}

    /// Draws `frames` frames on the fast path, then the same on the reference path (each screen on its
    /// own: a texture keeps one uploaded copy, and swapping renderers every frame would re-upload it).
    /// `draw` must draw the same for the same frame number. Returns, per frame, the percentage of cells
    /// that differ.
    std::vector<double> Run(int frames, const Draw& draw) {
        std::vector<std::vector<uint32_t>> fast, ref;
        Side(true, frames, draw, fast);
        Side(false, frames, draw, ref);
        std::vector<double> out;
        for (int f = 0; f < frames; ++f) out.push_back(Differing(fast[size_t(f)], ref[size_t(f)]));
        lastFast = fast.back();
        lastRef = ref.back();
        fastFrames = std::move(fast);
        refFrames = std::move(ref);
        return out;
    }

    /// The share of 2 x 2 cells that differ, in percent (see PictureDiff.h).
    double Differing(const std::vector<uint32_t>& test, const std::vector<uint32_t>& ref) const {
        return picture_diff::Compare({w, h, test.data()}, {w, h, ref.data()}).percent();
    }

    /// Every frame of each path, ARGB.
    std::vector<std::vector<uint32_t>> fastFrames, refFrames;
    /// The last frame of each path, ARGB.
    std::vector<uint32_t> lastFast, lastRef;
    uint32_t FastAt(int x, int y) const { return lastFast[size_t(y) * w + x]; }
    uint32_t RefAt(int x, int y) const { return lastRef[size_t(y) * w + x]; }

private:
    void Side(bool fastPath, int frames, const Draw& draw, std::vector<std::vector<uint32_t>>& shots) {
        // Each path makes its own rasterisations: the reference one at every drawn size at once.
        engine::ArtSizes::SetExact(!fastPath);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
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
        engine::ArtSizes::SetExact(false);
    }
};

}  // namespace testing_support
