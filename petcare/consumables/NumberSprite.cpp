#include "petcare/consumables/NumberSprite.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "shell/kit/SceneKit.h"

namespace Consumable {

engine::SpritePtr DigitSprite(int digit, float height) {
    const int px = int(height * 100.f + 0.5f);
    // Digits are drawn 3 wide by 4 high.
    return engine::Sprites::Load("art/petcare/consumables/digit_" + std::to_string(digit) + ".svg", px * 3 / 4, px);
}

void NumberSprite::SetText(const std::string& text) {
    text_ = text;
    for (auto* d : digits_) engine::Destroy(d);
    digits_.clear();
    std::string shown;
    for (char c : text)
        if (c >= '0' && c <= '9') shown += c;
    // A clear gap between digits, so that "100" reads as three digits at a glance rather than one
    // blot; a number too long for its place is drawn smaller rather than crowded.
    constexpr float kAdvance = kDigitWidth + 0.12f;
    const float gaps = shown.empty() ? 0.f : float(shown.size() - 1);
    float h = height;
    if (const float natural = (gaps * kAdvance + kDigitWidth) * height; maxWidth > 0 && natural > maxWidth)
        h = height * maxWidth / natural;
    const float advance = h * kAdvance;
    width_ = shown.empty() ? 0.f : gaps * advance + h * kDigitWidth;
    float x = -advance * gaps / 2.f;
    for (char c : shown) {
        auto* g = kit::Part("Digit", &transform(), {x, 0, 0});
        auto* sr = kit::AddSprite(*g, DigitSprite(c - '0', h), sortingOrder);
        sr->maskInteraction = masked ? engine::MaskInteraction::VisibleInsideMask : engine::MaskInteraction::None;
        digits_.push_back(g);
        x += advance;
    }
}

void NumberSprite::SetMasked(bool on) {
    masked = on;
    for (auto* d : digits_)
        if (auto* sr = d->GetComponent<engine::SpriteRenderer>())
            sr->maskInteraction = on ? engine::MaskInteraction::VisibleInsideMask : engine::MaskInteraction::None;
}

}  // namespace Consumable
