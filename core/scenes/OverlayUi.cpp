/*
 * Finds the UI component on a game object at each call and reads or changes one property of it.
 * Getters fall back to a default when the object is null or lacks the component, and setters
 * ignore a null object, so callers such as Fade can pass unused targets without checks. Filling an
 * image also affects the graphics placed on it.
 */
#include "core/scenes/OverlayUi.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace overlayui {
namespace {
engine::Image* ImageOf(const engine::GameObject* g) { return g ? g->GetComponent<engine::Image>() : nullptr; }
engine::Graphic* GraphicOf(const engine::GameObject* g) { return g ? g->GetComponent<engine::Graphic>() : nullptr; }
}  // namespace

float FillAmount(const engine::GameObject* image) {
    auto* i = ImageOf(image);
    return i ? i->fillAmount : 0.f;
}
void SetFillAmount(engine::GameObject* image, float amount) {
    auto* i = ImageOf(image);
    if (!i) return;
    // The clamped value is stored first because the children's alpha is computed from it. The
    // eighth power keeps them faint until late: a fill of 0.5 gives about 0.004, 0.9 about 0.43,
    // and 1 gives 1. Only direct children are touched.
    i->fillAmount = engine::math::Clamp01(amount);
    // What sits on a filled image (the curtain's clouds) shows only as it closes, never over the
    // uncovered screen.
    for (engine::Transform* child : image->transform().children())
        if (auto* g = GraphicOf(&child->gameObject())) g->color.a = std::pow(i->fillAmount, 8.f);
}
bool FillFromRight(const engine::GameObject* image) {
    auto* i = ImageOf(image);
    return i && i->fillOrigin == engine::Image::Right;
}
void ReverseFill(engine::GameObject* image) {
    // The amount stays as it is, so a fill of 0.3 jumps from the left 30 percent to the right 30
    // percent. At 0 or 1 the swap does not show.
    if (auto* i = ImageOf(image))
        i->fillOrigin = i->fillOrigin == engine::Image::Right ? engine::Image::Left : engine::Image::Right;
}

engine::Color GetColor(const engine::GameObject* graphic) {
    auto* g = GraphicOf(graphic);
    // White also stands for a missing graphic, so a caller cannot tell the two apart.
    return g ? g->color : engine::Color::White();
}
void SetColor(engine::GameObject* graphic, engine::Color color) {
    if (auto* g = GraphicOf(graphic)) g->color = color;
}
bool ImageEnabled(const engine::GameObject* image) {
    auto* i = ImageOf(image);
    // False means either a disabled image or no image at all.
    return i && i->enabled();
}
void SetImageEnabled(engine::GameObject* image, bool on) {
    if (auto* i = ImageOf(image)) i->SetEnabled(on);
}
engine::SpritePtr GetSprite(const engine::GameObject* image) {
    auto* i = ImageOf(image);
    return i ? i->sprite : nullptr;
}
void SetSprite(engine::GameObject* image, engine::SpritePtr sprite) {
    if (auto* i = ImageOf(image)) i->sprite = std::move(sprite);
}

engine::Vec2 AnchoredPosition(const engine::GameObject* rect) {
    auto* r = rect ? rect->GetComponent<engine::RectTransform>() : nullptr;
    return r ? r->anchoredPosition() : engine::Vec2{};
}
void SetAnchoredPosition(engine::GameObject* rect, engine::Vec2 position) {
    if (rect) engine::RectTransform::Of(*rect)->SetAnchoredPosition(position);
}

void SetLayer(engine::GameObject* root, int layer) {
    // Without a Canvas on the object the layer is dropped, and a Canvas added later does not pick
    // it up.
    if (auto* c = root ? root->GetComponent<engine::Canvas>() : nullptr) c->sortingOrder = layer;
}

std::string GetText(const engine::GameObject* label) {
    auto* t = label ? label->GetComponent<engine::Text>() : nullptr;
    // A missing label reads the same as an empty one.
    return t ? t->text : std::string();
}
void SetText(engine::GameObject* label, const std::string& text) {
    if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr) t->text = text;
}

}  // namespace overlayui
