#include "core/scenes/OverlayUi.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderContext.h"

namespace overlayui {
namespace {
// Until the UI toolkit draws them, the values live in a small drawable on the object: positions are
// reference pixels from the screen's top-left corner, y up; the sprite is drawn at its own size.
struct State : engine::Drawable {
    float fill = 1;
    bool fromRight = false;
    engine::Color color = engine::Color::White();
    bool imageEnabled = true;
    engine::SpritePtr sprite;
    engine::Vec2 anchored{};
    std::string text;

    engine::Rect PixelRect() const {
        engine::Vec3 p = transform().position();
        engine::Vec3 k = transform().lossyScale();
        float w = sprite ? sprite->rect.w * k.x : 0, h = sprite ? sprite->rect.h * k.y : 0;
        return {p.x - w / 2, -p.y - h / 2, w, h};
    }
    std::optional<engine::Rect> ScreenRect() const override {
        if (!sprite || !imageEnabled || color.a <= 0) return std::nullopt;
        return PixelRect();
    }
    void Draw(engine::RenderContext& ctx) override {
        if (!sprite || !sprite->texture || !imageEnabled || color.a <= 0 || fill <= 0) return;
        SDL_Texture* tex = sprite->texture->Upload(ctx.renderer());
        if (!tex) return;
        engine::Rect r = PixelRect();
        float tw = float(sprite->texture->width()), th = float(sprite->texture->height());
        float u0 = sprite->rect.x / tw, u1 = (sprite->rect.x + sprite->rect.w) / tw;
        float v0 = sprite->rect.y / th, v1 = (sprite->rect.y + sprite->rect.h) / th;
        // The fill cuts the picture, it does not squeeze it; what sits on a filled image is cut with it.
        float x0 = r.x, x1 = r.x + r.w;
        if (fromRight) x0 = x1 - r.w * fill;
        else x1 = x0 + r.w * fill;
        for (auto* t = transform().parent(); t; t = t->parent()) {
            auto* up = t->gameObject().GetComponent<State>();
            if (!up || !up->sprite || up->fill >= 1) continue;
            engine::Rect ur = up->PixelRect();
            x0 = std::max(x0, up->fromRight ? ur.x + ur.w * (1 - up->fill) : ur.x);
            x1 = std::min(x1, up->fromRight ? ur.x + ur.w : ur.x + ur.w * up->fill);
        }
        if (x1 <= x0 || r.w <= 0) return;
        float du = u1 - u0;
        u1 = u0 + du * (x1 - r.x) / r.w;
        u0 = u0 + du * (x0 - r.x) / r.w;
        auto c = engine::Color32::From(color);
        SDL_Color col{c.r, c.g, c.b, c.a};
        std::vector<SDL_Vertex> v{{{x0, r.y}, col, {u0, v0}}, {{x1, r.y}, col, {u1, v0}},
                                  {{x1, r.y + r.h}, col, {u1, v1}}, {{x0, r.y + r.h}, col, {u0, v1}}};
        ctx.DrawGeometry(tex, v, {0, 1, 2, 0, 2, 3});
    }
};

State* Get(const engine::GameObject* g) { return g ? g->GetComponent<State>() : nullptr; }
State* Need(engine::GameObject* g) {
    if (!g) return nullptr;
    if (auto* s = g->GetComponent<State>()) return s;
    return g->AddComponent<State>();
}
}  // namespace

float FillAmount(const engine::GameObject* image) { auto* s = Get(image); return s ? s->fill : 0.f; }
void SetFillAmount(engine::GameObject* image, float amount) {
    if (auto* s = Need(image)) s->fill = engine::math::Clamp01(amount);
}
bool FillFromRight(const engine::GameObject* image) { auto* s = Get(image); return s && s->fromRight; }
void ReverseFill(engine::GameObject* image) {
    if (auto* s = Need(image)) s->fromRight = !s->fromRight;
}

engine::Color GetColor(const engine::GameObject* graphic) {
    auto* s = Get(graphic);
    return s ? s->color : engine::Color::White();
}
void SetColor(engine::GameObject* graphic, engine::Color color) {
    if (auto* s = Need(graphic)) s->color = color;
}
bool ImageEnabled(const engine::GameObject* image) { auto* s = Get(image); return !s || s->imageEnabled; }
void SetImageEnabled(engine::GameObject* image, bool on) {
    if (auto* s = Need(image)) s->imageEnabled = on;
}
engine::SpritePtr GetSprite(const engine::GameObject* image) { auto* s = Get(image); return s ? s->sprite : nullptr; }
void SetSprite(engine::GameObject* image, engine::SpritePtr sprite) {
    if (auto* s = Need(image)) s->sprite = std::move(sprite);
}

engine::Vec2 AnchoredPosition(const engine::GameObject* rect) {
    return rect ? rect->transform().localPosition().xy() : engine::Vec2{};
}
void SetAnchoredPosition(engine::GameObject* rect, engine::Vec2 position) {
    if (!rect) return;
    auto p = rect->transform().localPosition();
    rect->transform().SetLocalPosition({position.x, position.y, p.z});
}

void SetLayer(engine::GameObject* root, int layer) {
    if (!root) return;
    for (auto* s : root->GetComponentsInChildren<State>(true)) s->sortingLayer = layer;
}

std::string GetText(const engine::GameObject* label) { auto* s = Get(label); return s ? s->text : std::string(); }
void SetText(engine::GameObject* label, const std::string& text) {
    if (auto* s = Need(label)) s->text = text;
}

}  // namespace overlayui
