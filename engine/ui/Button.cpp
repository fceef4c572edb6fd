/*
 * Pointer events set the pressed flag, and ApplyLook derives tint and sprite from it and from
 * interactable. Disabled wins over pressed.
 */
#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

Graphic* Button::Target() {
    // Looks up the object's own graphic once and keeps it in the public field.
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
    return targetGraphic.get();
}

void Button::ApplyLook() {
    Graphic* g = Target();
    if (!g) return;
    g->stateTint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
    auto* img = dynamic_cast<Image*>(g);
    if (!img) return;
    SpritePtr want = !interactable ? disabledSprite : pressed_ ? pressedSprite : nullptr;
    if (want) {
        // Saved only on the first swap; going from pressed to disabled would otherwise store the
        // pressed sprite as the normal one.
        if (!swapped_) normalSprite_ = img->sprite;
        img->sprite = want;
        swapped_ = true;
    } else if (swapped_) {
        img->sprite = normalSprite_;
        swapped_ = false;
    }
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = interactable;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.Raise();
}

}  // namespace engine
