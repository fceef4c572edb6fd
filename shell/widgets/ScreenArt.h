#pragma once
// Small drawables the shell and the first mini-games draw with: a sprite at its object's transform,
// a text label, and a character rig shown in its setup pose with a simple whole-body motion per
// animation name. World space is 100 pixels per unit with the origin at the middle of the 1334 x 750
// screen and y up, so that positions read the same once cameras and canvases take over.
#include <optional>
#include <string>
#include <vector>

#include <functional>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSim.h"
#include "engine/render/Sprite.h"

namespace widgets {

constexpr float kPixelsPerUnit = 100.f;

/// World units (y up, origin at the screen's middle) to reference pixels (y down, origin top left).
engine::Affine WorldToPixels();
engine::Vec2 WorldToScreen(engine::Vec3 world);
engine::Vec3 ScreenToWorld(engine::Vec2 screen);

/// A sprite drawn at its object's world matrix, tinted. `fillAmount` cuts it from the left (a bar's
/// fill); the cut shows the left part at its full size, never stretched.
class SpriteView : public engine::Drawable {
public:
    engine::SpritePtr sprite;
    engine::Color color = engine::Color::White();
    float fillAmount = 1.f;
    /// Reports its screen rectangle even without a sprite (a tappable empty square), in pixels.
    engine::Vec2 hitSizePx{0, 0};

    void Draw(engine::RenderContext& ctx) override;
    std::optional<engine::Rect> ScreenRect() const override;
};

/// A line of text, rasterised once per change, centred on its object.
class TextLabel : public engine::Drawable {
public:
    void SetText(const std::string& text);
    const std::string& text() const { return text_; }
    float heightPx = 64.f;
    engine::Color fill = engine::Color::Hex(0xffffff);
    engine::Color outline = engine::Color::Hex(0x3b2a4a);

    void Draw(engine::RenderContext& ctx) override;
    std::optional<engine::Rect> ScreenRect() const override;

private:
    std::string text_;
    engine::SpritePtr sprite_, outline_;
    bool dirty_ = false;
};

/// A rig from data/art (skeleton.json) drawn in its setup pose. Animation names are played as a
/// gentle motion of the whole figure; the skeletal runtime replaces this with the rig's own clips.
class RigFigure : public engine::Drawable {
public:
    /// Loads the rig; false (and one log line) when the file is missing or broken.
    bool Load(const std::string& skeletonPath);
    /// Sets the animation on a track; a non-looping one falls back to the queued one when it ends.
    void SetAnimation(int track, const std::string& name, bool loop);
    void AddAnimation(int track, const std::string& name, bool loop, float delay);
    const std::string& currentAnimation() const { return current_; }
    /// Shows a different attachment in a slot ("eyes" -> "eyes_happy").
    void SetAttachment(const std::string& slot, const std::string& attachment);
    float scale = 1.f;

    void Draw(engine::RenderContext& ctx) override;
    std::optional<engine::Rect> ScreenRect() const override;

private:
    struct Bone { std::string name; int parent = -1; float x = 0, y = 0, rotation = 0, sx = 1, sy = 1; };
    struct Attachment { std::string name, image; float x = 0, y = 0, w = 0, h = 0; engine::Vec2 pivot{0.5f, 0.5f}; };
    struct Slot { std::string name; int bone = -1; std::string attachment; };
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Attachment> attachments_;
    std::string current_, queued_;
    bool loop_ = true, queuedLoop_ = true;
    double startedAt_ = 0;
    float width_ = 0, height_ = 0;
    engine::Affine Motion(double t) const;
};

/// A tappable area around its object (the size of its sprite, or `sizePx`): a press inside it while
/// interactable and active calls onClick.
class TapButton : public engine::Behaviour {
public:
    std::function<void()> onClick;
    bool interactable = true;
    engine::Vec2 sizePx{0, 0};
    /// Where it answers, in reference pixels.
    engine::Rect Area() const;
    void Update() override;
};

/// Paper confetti falling from the top of the screen.
class Confetti : public engine::Drawable {
public:
    Confetti();
    void Play();
    engine::ParticleSim sim;
    void Draw(engine::RenderContext& ctx) override;

private:
    engine::SpritePtr sheet_;
};

}  // namespace widgets
