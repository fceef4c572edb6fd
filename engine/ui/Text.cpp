#include "engine/ui/Text.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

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
        std::string key = text;
        key += '\x1f' + std::to_string(size.x) + ',' + std::to_string(size.y) + ',' + std::to_string(minSize) + ',' +
               std::to_string(maxSize) + ',' + std::to_string(int(bold) | int(italic) << 1 | int(richText) << 2 | int(wrap) << 3) +
               ',' + std::to_string(lineSpacing);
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

std::shared_ptr<Texture> Text::RenderedTexture() const { return text::RenderText(text, Settings()); }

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
    // In a window larger than the reference screen (fullscreen), render the glyphs at the output's
    // resolution and draw them back into the same box, so that labels stay sharp when scaled up.
    float sx = 1, sy = 1;
    if (dc.renderer) SDL_RenderGetScale(dc.renderer, &sx, &sy);
    float k = std::clamp(std::max(sx, sy), 1.f, 4.f);
    k = std::round(k * 4) / 4;  // a few steps only, so that the cache is not filled with near-copies
    std::shared_ptr<Texture> tex;
    if (k > 1.f) {
        text::TextSettings s = Settings();
        s.fontSize = std::max(1, int(std::lround(float(s.fontSize) * k)));
        if (s.wrapWidth > 0) s.wrapWidth *= k;
        tex = text::RenderText(text, s);
    } else {
        tex = RenderedTexture();
    }
    if (!tex || tex->width() <= 1) return;
    Affine model = transform().LocalToWorld();
    Rect block = BlockRect({float(tex->width()) / k, float(tex->height()) / k});
    // Snap unrotated, unscaled text to whole pixels so that glyphs stay sharp.
    Affine m = dc.worldToPixels * model;
    if (k == 1.f && std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f && std::fabs(std::fabs(m.a) - 1) < 1e-4f &&
        std::fabs(std::fabs(m.d) - 1) < 1e-4f) {
        Vec2 tl = m.Apply({block.x, block.y + block.h});
        Vec2 snapped{std::round(tl.x), std::round(tl.y)};
        block.x += (snapped.x - tl.x) / m.a;
        block.y += (snapped.y - tl.y) / m.d;
    }
    dc.DrawQuad(tex->Upload(dc.renderer), model, block, {0, 0, 1, 1}, tint);
}

Rect Text::ReferenceBounds() const { return Graphic::ReferenceBounds(); }

}  // namespace engine
