#pragma once
// Vector art and text drawn larger than the texture game code loaded are drawn from a rasterisation at
// the size they reach on the output (a large window, fullscreen, a big headless canvas), so that their
// outlines stay sharp. Game code keeps its texture: hit tests, masks and layout read it as before.
//
// A size is rasterised only once it has been drawn unchanged for a few frames (an animated size would
// otherwise be rasterised every frame), a frame rasterises a bounded amount, and in the meantime the
// nearest size already made is drawn. What is made is cached by (source, size) within a memory bound.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// How a texture's picture is made again at another size (kept by the texture, see Texture::source()).
class ArtSource {
public:
    virtual ~ArtSource() = default;
    struct Size {
        int a = 0, b = 0;
        int c = 0, d = 0;  ///< what else the picture depends on (vector art: the base texture's size)
        bool operator==(const Size&) const = default;
    };
    /// What a rasterisation at `kx` x `ky` times the base texture's pixels is cached by: pixel sizes and
    /// the base size for vector art, a font size for text. Either way the result is the base picture
    /// scaled by kx x ky, however uneven.
    virtual Size SizeFor(const Texture& base, float kx, float ky) const = 0;
    /// The picture rasterised at that size (nothing on failure).
    virtual std::shared_ptr<Texture> Make(Size size) const = 0;
};

class ArtSizes {
public:
    /// The texture to draw `base` from on `renderer` when one of its texture pixels covers kx x ky output
    /// pixels, or nothing to draw `base` itself (not vector art, not enlarged, or nothing better made
    /// yet). What it returns is already uploaded to the renderer: only that renderer can draw it. It
    /// keeps its CPU pixels only where our rasteriser draws from them (a context with a software surface).
    static std::shared_ptr<Texture> For(const Texture& base, float kx, float ky, SDL_Renderer* renderer);

    /// Frames a size must be drawn unchanged before it is rasterised.
    static constexpr int kSteadyFrames = 3;
    /// Pixels rasterised per frame at most (the first rasterisation of a frame is always allowed).
    static constexpr size_t kFramePixels = size_t(1) << 21;
    /// Frames a rasterisation may go undrawn before it is dropped (looked at once a second).
    static constexpr long kForgetFrames = 600;
    /// Bytes of rasterisations kept at most (their uploaded copies).
    static constexpr size_t kBudgetBytes = size_t(64) << 20;

    /// Exact (the reference path): every enlarged drawing is drawn from a rasterisation at exactly its
    /// size, made at once, however many that takes; no stand-ins, no frame or memory budget.
    static void SetExact(bool on);
    static bool exact();

    /// Drops rasterisations of art nothing holds any more (after a scene change; drawing does it too, once
    /// a second).
    static void DropUnused();
    static void Clear();

    struct Stats {
        long made = 0;       ///< rasterisations since the start (or Clear)
        size_t cached = 0;   ///< rasterisations kept
        size_t bytes = 0;    ///< their pixels
    };
    static Stats stats();
};

}  // namespace engine
