#include "engine/ui/Text.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/ArtSizes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {

text::TextSettings Text::Settings() const {
    text::TextSettings s;
    s.fontSize = std::clamp(fontSize, 1, 500);  // a runaway size must not ask for giant glyph surfaces
    s.bold = bold;
    s.italic = italic;
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    int col = int(alignment) % 3;
    s.align = col == 0 ? text::HorizontalAlign::Left : col == 1 ? text::HorizontalAlign::Center : text::HorizontalAlign::Right;
    // The label's colour is baked in (so that <color> tags replace it rather than mix with it); only
    // its alpha tints at draw time, which keeps fades cheap.
    s.color = color.WithAlpha(1);
    Vec2 size = rectTransform()->size();
    s.wrapWidth = wrap ? std::max(1.f, size.x) : 0.f;
    if (bestFit) {
        // The inputs' own bytes: formatting floats every frame of every label showed in profiles.
        std::string key = text;
        key += '\x1f';
        const int flags = int(bold) | int(italic) << 1 | int(richText) << 2 | int(wrap) << 3;
        const float numbers[] = {size.x, size.y, lineSpacing};
        const int whole[] = {minSize, maxSize, flags};
        key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
        key.append(reinterpret_cast<const char*>(whole), sizeof whole);
        if (key != fitKey_) {
            fitKey_ = std::move(key);
            fitSize_ = text::BestFitSize(text, s, size, minSize, maxSize);
        }
        s.fontSize = fitSize_;
    }
    return s;
}

int Text::resolvedFontSize() const { return Settings().fontSize; }

Vec2 Text::preferredSize() const { return text::MeasureText(text, Settings()); }

std::shared_ptr<Texture> Text::RenderedTexture() const {
    // The same text and settings as the last frame: the same picture, without asking the cache.
    const text::TextSettings s = Settings();
    const auto same = [](const text::TextSettings& a, const text::TextSettings& b) {
        return a.fontSize == b.fontSize && a.bold == b.bold && a.italic == b.italic && a.richText == b.richText &&
               a.wrapWidth == b.wrapWidth && a.lineSpacing == b.lineSpacing && a.align == b.align &&
               a.color == b.color && a.scale == b.scale;
    };
    const uint64_t generation = text::TextCacheGeneration();
    if (auto t = rendered_.lock();
        t && renderedGeneration_ == generation && renderedText_ == text && same(renderedSettings_, s))
        return t;
    auto t = text::RenderText(text, s);
    renderedGeneration_ = generation;
    rendered_ = t;
    renderedText_ = text;
    renderedSettings_ = s;
    return t;
}

Rect Text::BlockRect(Vec2 b) const {
    Rect r = rectTransform()->rect();
    int col = int(alignment) % 3, row = int(alignment) / 3;  // rows: upper, middle, lower
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - b.x) * 0.5f : r.x + r.w - b.x;
    float y = row == 0 ? r.y + r.h - b.y : row == 1 ? r.y + (r.h - b.y) * 0.5f : r.y;
    return {x, y, b.x, b.y};
}

void Text::DrawUI(const UiDrawContext& dc) {
    if (text.empty()) return;
    Color tint = Color(1, 1, 1, color.a) * stateTint;
    if (tint.a <= 0) return;
    std::shared_ptr<Texture> tex = RenderedTexture();
    if (!tex || tex->width() <= 1) return;
    Affine model = transform().LocalToWorld();
    Affine m = dc.worldToPixels * model;
    const bool upright = std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f;
    // Enlarged on the output (a large window, a big canvas): the glyphs rendered again at the size they
    // reach there, copied pixel for pixel into the same box.
    float rsx = 1, rsy = 1;
    if (dc.painter.renderer) SDL_RenderGetScale(dc.painter.renderer, &rsx, &rsy);
    const float kx = std::fabs(m.a) * rsx, ky = std::fabs(m.d) * rsy;
    if (upright && kx > 0 && ky > 0) {
        if (auto sized = ArtSizes::For(*tex, kx, ky, dc.painter.renderer)) {
            // Glyphs at a scaled font size come out within a few per cent of the scaled block: that one
            // is copied at its own size, whole output pixels from its corner. A nearby size standing in
            // while the size is animated is stretched over the block instead.
            const float fit = float(sized->width()) / (float(tex->width()) * kx);
            if (std::fabs(fit - 1.f) > 0.04f) {
                DrawQuad(dc, sized->Upload(dc.painter.renderer), model, BlockRect({float(tex->width()), float(tex->height())}),
                            {0, 0, 1, 1}, tint);
                return;
            }
            Rect block = BlockRect({float(sized->width()) / kx, float(sized->height()) / ky});
            Vec2 tl = m.Apply({block.x, block.y + block.h});
            Vec2 snapped{std::round(tl.x * rsx) / rsx, std::round(tl.y * rsy) / rsy};
            block.x += (snapped.x - tl.x) / m.a;
            block.y += (snapped.y - tl.y) / m.d;
            DrawQuad(dc, sized->Upload(dc.painter.renderer), model, block, {0, 0, 1, 1}, tint);
            return;
        }
    }
    Rect block = BlockRect({float(tex->width()), float(tex->height())});
    // Snap unrotated, unscaled text to whole pixels so that glyphs stay sharp.
    if (upright && std::fabs(std::fabs(m.a) - 1) < 1e-4f && std::fabs(std::fabs(m.d) - 1) < 1e-4f) {
        Vec2 tl = m.Apply({block.x, block.y + block.h});
        Vec2 snapped{std::round(tl.x), std::round(tl.y)};
        block.x += (snapped.x - tl.x) / m.a;
        block.y += (snapped.y - tl.y) / m.d;
    }
    DrawQuad(dc, tex->Upload(dc.painter.renderer), model, block, {0, 0, 1, 1}, tint);
}

Rect Text::ReferenceBounds() const { return Graphic::ReferenceBounds(); }

}  // namespace engine
