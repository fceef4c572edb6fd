#include "core/scenes/OverlayUi.h"

#include "engine/object/GameObject.h"

namespace overlayui {
namespace {
// Until the UI toolkit draws them, the values live in a plain data component on the object.
struct State : engine::Component {
    float fill = 1;
    bool fromRight = false;
    engine::Color color = engine::Color::White();
    bool imageEnabled = true;
    engine::SpritePtr sprite;
    engine::Vec2 anchored{};
    std::string text;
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

std::string GetText(const engine::GameObject* label) { auto* s = Get(label); return s ? s->text : std::string(); }
void SetText(engine::GameObject* label, const std::string& text) {
    if (auto* s = Need(label)) s->text = text;
}

}  // namespace overlayui
