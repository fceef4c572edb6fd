#pragma once
// A small number drawn with digit sprites in the world (count badges, price tags): world objects have
// no text labels, and the shelves and cabinets are world objects so that they take the pet's contacts.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/render/Sprite.h"

namespace Consumable {

class NumberSprite : public engine::Behaviour {
public:
    /// World height of one digit.
    float height = 0.34f;
    int sortingOrder = 30;
    /// Digits seen only inside the shelf's mask (cleared while the item is held).
    bool masked = false;
    /// World width the number may take at most (0: any); a longer number is drawn smaller to fit.
    float maxWidth = 0;

    /// Shows `text` (digits only; anything else is skipped).
    void SetText(const std::string& text);
    const std::string& text() const { return text_; }
    /// World width of the number on show, from the first digit's left edge to the last one's right.
    float width() const { return width_; }
    /// Keeps the digits' mask setting in step with the item's picture.
    void SetMasked(bool on);

    bool WantsUpdate() const override { return false; }

private:
    std::string text_;
    float width_ = 0;
    std::vector<engine::GameObject*> digits_;
};

/// The digit picture (0-9) at a height in world units; it is kDigitWidth of the height wide and
/// its outline reaches both sides.
inline constexpr float kDigitWidth = 0.75f;
/// The digit picture (0-9) at a height in world units.
engine::SpritePtr DigitSprite(int digit, float height);

}  // namespace Consumable
