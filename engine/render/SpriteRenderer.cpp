/*
 * Draws a sprite directly, or, when a mask interaction is set, as a group cut by the masks that
 * affect its sorting position. A masked draw is first narrowed to the target pixels it can change,
 * then described by a key built from its inputs. On a recorded software renderer without a render
 * scale, that key decides whether the masked texture kept from an earlier draw is copied again or
 * made anew. Otherwise the key travels with a custom draw step that owns copies of what it needs.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/ArtSizes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Masking.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteMask.h"

namespace engine {
namespace {
// Boxes that only touch do not overlap: spans 0..10 and 10..20 give x0 = x1 = 10 and nullopt. A
// returned box therefore has positive width and height.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// The gap between the boxes is included: spans 0..10 and 30..40 give 0..40. The result limits
// where masks may lie; it does not say that a mask covers each pixel.
Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Rect SpriteRenderer::bounds() const {
    if (!sprite) {
        Vec3 p = transform().position();
        return {p.x, p.y, 0, 0};
    }
    return TransformRect(transform().LocalToWorld(), sprite->localBounds());
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
    if (!sprite) return std::nullopt;
    return bounds();
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!sprite || color.a <= 0) return;
    Painter p = ctx.painter();
    Affine model = transform().LocalToWorld();
    if (maskInteraction == MaskInteraction::None) {
        p.DrawSprite(*sprite, model, color, flipX, flipY);
        return;
    }
    std::vector<SpriteMask*> masks;
    std::optional<Rect> maskArea;
    for (SpriteMask* m : SpriteMask::all()) {
        // The list holds masks from construction on, so disabled and dying ones are filtered here.
        // A mask without a sprite must go too, because the sprite pointers collected below are
        // dereferenced when drawing.
        if (!m->sprite || !m->isActiveAndEnabled() || m->IsMarkedForDestroy()) continue;
        if (!m->Affects(sortingLayer, sortingOrder)) continue;
        masks.push_back(m);
        Rect r = TransformRect(ctx.worldToPixels, m->bounds());
        maskArea = maskArea ? Union(*maskArea, r) : r;
    }
    bool inside = maskInteraction == MaskInteraction::VisibleInsideMask;
    if (masks.empty()) {
        if (!inside) p.DrawSprite(*sprite, model, color, flipX, flipY);
        return;  // nothing to be seen inside of
    }
    Rect own = TransformRect(ctx.worldToPixels, bounds());
    auto area = Intersect(own, Rect(0, 0, float(ctx.targetWidth), float(ctx.targetHeight)));
    if (!area) return;
    // At least one mask was collected by now, so maskArea holds a value.
    if (!Intersect(*area, *maskArea)) {
        if (!inside) p.DrawSprite(*sprite, model, color, flipX, flipY);  // no mask over it
        return;
    }
    // Inside, nothing beyond the masks' box can show. Outside, the sprite's uncovered part still
    // shows, so the area stays whole. With a sprite at 0..100 and masks at 80..120, inside works
    // on 80..100 and outside on 0..100.
    if (inside) area = Intersect(*area, *maskArea);
    float cutoff = masks.front()->alphaCutoff;
    // Masked groups go through scratch textures: stored as one step of the frame, redrawn each time.
    std::vector<std::pair<SpritePtr, Affine>> maskSprites;
    // Shared pointers and matrices are copied, so the stored step does not depend on the mask
    // components still existing.
    for (SpriteMask* m : masks) maskSprites.emplace_back(m->sprite, m->transform().LocalToWorld());
    SDL_Renderer* r = ctx.renderer();
    // Everything the masked picture depends on, so that an unchanged one is not redrawn.
    std::string key;
    auto addSprite = [&](const Sprite& s, const Affine& m) {
        gfx::AppendKey(key, r, s.texture);
        const float numbers[] = {s.rect.x, s.rect.y, s.rect.w, s.rect.h, s.pivot.x, s.pivot.y, s.pixelsPerUnit,
                                 m.a, m.b, m.c, m.d, m.tx, m.ty};
        gfx::AppendKey(key, numbers, sizeof numbers);
        // Vector art is drawn from the rasterisation made for its size, which may arrive frames later
        // (asking for it each frame is also what gets it made).
        if (s.texture && s.texture->source()) {
            const Affine px = ctx.worldToPixels * m;
            float rsx = 1, rsy = 1;
            SDL_RenderGetScale(r, &rsx, &rsy);
            // Output pixels per texture pixel along the sprite's own x axis; hypot keeps it the
            // same under rotation. With px.a = 100, px.b = 0, no render scale and 100 pixels per
            // unit, kx is 1.
            const float kx = std::hypot(px.a, px.b) * rsx / s.pixelsPerUnit;
            const float ky = std::hypot(px.c, px.d) * rsy / s.pixelsPerUnit;
            // The '-' records that no sized rasterisation was available. When one arrives the key
            // changes, and the masked picture is redrawn from the sharper art.
            if (auto sized = ArtSizes::For(*s.texture, kx, ky, r)) gfx::AppendKey(key, r, sized);
            else key += '-';
        }
    };
    addSprite(*sprite, model);
    for (const auto& [ms, mm] : maskSprites) addSprite(*ms, mm);
    const Affine& w = ctx.worldToPixels;
    // Flags go in as floats so that one array carries the whole state.
    const float state[] = {color.r, color.g, color.b, color.a, float(flipX), float(flipY), float(inside), cutoff,
                           area->x, area->y, area->w, area->h, w.a, w.b, w.c, w.d, w.tx, w.ty};
    gfx::AppendKey(key, state, sizeof state);
    // These two lambdas capture by reference and serve only calls made before Draw returns; the
    // stored step below has its own.
    auto drawMasks = [&maskSprites](const Painter& q) {
        for (const auto& [ms, mm] : maskSprites) q.DrawSprite(*ms, mm, Color::White());
    };
    auto drawGroup = [&](const Painter& q) { q.DrawSprite(*sprite, model, color, flipX, flipY); };
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(r, &scaleX, &scaleY);
    // Under a window's scale the masked picture is made in screen pixels: SDL stretches it as it
    // stretches the scratch, where our rasteriser would smooth it another way.
    if (gfx::Recording(r) && gfx::SoftAvailable(r) && scaleX == 1 && scaleY == 1) {
        // Masked once, then copied like any picture: only its changed pixels are drawn again.
        if (!masked_ || key != maskedKey_) {
            if (!masked_) masked_ = Texture::Create(1, 1);
            // Cleared before the attempt, so that a failed one leaves no key that could match a
            // half-made picture. The next Draw then tries again.
            maskedKey_.clear();
            SDL_Rect box{maskedBox_.x, maskedBox_.y, maskedBox_.w, maskedBox_.h};
            const bool drawn = MaskedPicture(r, ctx.worldToPixels, *area, inside, cutoff, drawMasks, drawGroup, *masked_, box);
            maskedBox_ = {box.x, box.y, box.w, box.h};
            if (!drawn) return;
            maskedKey_ = std::move(key);
        }
        // Tint and mirroring are already in the masked picture, so it is copied in white, moved
        // only by its box's corner.
        const SDL_Rect src{0, 0, maskedBox_.w, maskedBox_.h};
        if (gfx::SoftSprite(r, masked_, src, Affine{1, 0, 0, 1, float(maskedBox_.x), float(maskedBox_.y)},
                            SDL_Color{255, 255, 255, 255}))
            return;
        // The copy was not taken, so the picture is forgotten and the custom step below draws
        // instead. The key may have been moved from above, hence the explicit reset.
        maskedKey_.clear();
        key = {};
    }
    // Everything is captured by value because the step can run after Draw has returned, and again
    // later. Changes to this component in between do not reach it.
    gfx::Custom(r, *area,
                [r, toPixels = ctx.worldToPixels, a = *area, inside, cutoff, maskSprites = std::move(maskSprites),
                 s = sprite, model, c = color, fx = flipX, fy = flipY] {
                    DrawMasked(
                        r, toPixels, a, inside, cutoff,
                        [&](const Painter& q) {
                            for (const auto& [ms, mm] : maskSprites) q.DrawSprite(*ms, mm, Color::White());
                        },
                        [&](const Painter& q) { q.DrawSprite(*s, model, c, fx, fy); });
                },
                std::move(key));
}

}  // namespace engine
