#pragma once
// Sprite drawing straight into a CPU surface, for the software renderer: SDL's own paths for scaled or
// turned copies are an order of magnitude slower than a plain blended copy.
#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::soft {

/// Draws `srcRect` of `src` into `dst` through `srcToDst`, which maps texture pixel coordinates (texel
/// (i, j) covers [i, i+1) x [j, j+1), y down) to surface pixel coordinates.
///
/// - Sampling is bilinear on premultiplied colour, clamped to `srcRect`: the pixels drawn are those whose
///   centre falls on the rectangle, and its edge texels stand for what lies beyond (a tiny picture
///   stretched far keeps its hard edge). At an identity or integer-translation matrix every pixel is
///   exactly the texel it covers, blended as below.
/// - `tint` multiplies the texel colour and alpha; the result is blended as SDL_BLENDMODE_BLEND does
///   (rgb = src * srcA + dst * (1 - srcA), a = srcA + dstA * (1 - srcA)), rounded to nearest.
/// - A pixel's result depends only on its position and the inputs, never on `clip`: drawing with a clip
///   changes exactly the pixels an unclipped draw would change inside it. Only pixels inside `clip` and
///   the surface are touched (the surface's own clip rectangle is not consulted).
/// - `dst` must be 32-bit ARGB8888, XRGB8888 (RGB888), ABGR8888 or XBGR8888 (BGR888), and its pixels
///   accessible (locked when SDL_MUSTLOCK says so); other formats draw nothing.
/// - `srcRect` is clamped to the texture. A matrix that is not finite, flattens the sprite, or scales
///   it beyond 65536x up or 4096x down draws nothing.
/// - Sample positions are rounded to 1/256 texel (the filter's weights are 8-bit); every step is integer,
///   and CPUs with AVX2 shade eight pixels at a time with the same results.
/// No state is kept: calls on different surfaces may run on different threads.
void DrawAffine(SDL_Surface* dst, const SDL_Rect& clip, const Texture& src, const SDL_Rect& srcRect,
                const Affine& srcToDst, SDL_Color tint);

/// The pixels a DrawAffine of `srcRect` through `srcToDst` may change, before any clip: the sprite's
/// box grown by the half texel its edges fade over (which grows with the scale), plus a pixel. Empty
/// when DrawAffine would draw nothing for the matrix.
SDL_Rect AffineBounds(const SDL_Rect& srcRect, const Affine& srcToDst);

/// One textured triangle as SDL's software renderer draws it under SDL_BLENDMODE_BLEND with one colour
/// at every vertex, pixel for pixel: `d` are its corners in SDL's fixed point (whole pixels times 2),
/// `s` the texels at them (SDL's own (int)(uv * size)); a pixel is drawn when its centre passes SDL's
/// edge tests with the top-left rule, and takes the texel SDL's truncating interpolation picks (no
/// smoothing); colour and alpha are modulated and blended with SDL's truncating steps. `opaque`
/// reads every texel as opaque (a picture uploaded without alpha). Only pixels inside `clip` and the
/// surface change; formats as for DrawAffine.
void DrawTriangleNearest(SDL_Surface* dst, const SDL_Rect& clip, const Texture& src, bool opaque, const SDL_Point (&d)[3],
                         SDL_Point (&s)[3], SDL_Color tint);

/// A copy pixel for pixel of `srcRect` of `src` to `at` (its top-left pixel) under a colour or alpha
/// modulation, as SDL 2.26's software blitter draws it with SDL_BLENDMODE_BLEND: a picture with alpha
/// (`opaque` false) takes its generic modulating blend (truncating steps); a picture uploaded without
/// alpha takes the whole-surface blend when only its alpha is modulated, the generic one otherwise.
/// Pixels are taken as SDL clips a blit: only those inside `clip`, the surface and the rectangle change.
/// `dst` must be ARGB8888 or XRGB8888 (RGB888); other formats draw nothing and return false.
bool CopyModulated(SDL_Surface* dst, const SDL_Rect& clip, const Texture& src, bool opaque, const SDL_Rect& srcRect,
                   SDL_Point at, SDL_Color mod);

/// How a sprite lays its texture rectangle `rect` (texture pixels, y down) over its local `bounds`
/// (y up), mirrored as asked: srcToDst for a sprite is worldToPixels * model * TexelsToLocal(...).
inline Affine TexelsToLocal(const Rect& rect, const Rect& bounds, bool flipX = false, bool flipY = false) {
    float kx = bounds.w / rect.w, ky = -bounds.h / rect.h;
    float x0 = bounds.x, y0 = bounds.y + bounds.h;  // where the rectangle's top-left corner lands
    if (flipX) kx = -kx, x0 = bounds.x + bounds.w;
    if (flipY) ky = -ky, y0 = bounds.y;
    return {kx, 0, 0, ky, x0 - kx * rect.x, y0 - ky * rect.y};
}

}  // namespace engine::soft
