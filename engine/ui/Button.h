#pragma once
// A pressable control: tints (or swaps the sprite of) its target graphic for the normal, pressed and
// disabled looks and raises onClick for a tap that starts and ends on it while it is interactable.
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {

class Graphic;

class Button : public Behaviour {
public:
    bool interactable = true;
    /// The graphic that shows the state; the object's own graphic when empty.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.f);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    /// Optional sprites for the looks when the target is an Image (empty: tint only).
    SpritePtr pressedSprite, disabledSprite;
    Event<> onClick;

    bool isPressed() const { return pressed_; }
    /// Shows the look for the current state now (also done every frame).
    void ApplyLook();

    void Start() override { ApplyLook(); }
    void LateUpdate() override { ApplyLook(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;

private:
    Graphic* Target();
    bool pressed_ = false;
    SpritePtr normalSprite_;
    bool swapped_ = false;
};

}  // namespace engine
