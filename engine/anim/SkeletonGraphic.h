#pragma once
// A skeletal figure on a screen (the hub's pets, the finish screen's egg and pets): the figure fitted
// whole into a rectangle of reference pixels, feet at the middle of its bottom edge. A picture in
// overrideTexture replaces the figure's drawing (the photographed pets), fitted the same way.
//
// Until the UI toolkit's rectangles exist it is placed by `rect` (reference pixels, top-left origin)
// and drawn in the screen pass with the other screen drawables.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Texture.h"

namespace engine {

class SkeletonGraphic : public Drawable {
public:
    SkeletonGraphic() = default;
    explicit SkeletonGraphic(std::string dataPath, std::string initialAnimation = {}, bool loop = true);

    std::string dataPath;
    std::string initialAnimation;
    bool initialLoop = true;
    float timeScale = 1;
    /// Real seconds instead of scaled game time (screens shown while the game is paused).
    bool unscaledTime = false;
    Color color = Color::White();
    /// Where it is drawn, in reference pixels (top-left origin).
    Rect rect{0, 0, 200, 200};
    /// When set, drawn instead of the figure.
    std::shared_ptr<Texture> overrideTexture;

    void Initialize();
    bool valid();
    AnimationState& state();
    Skeleton& skeleton();
    std::string animationName();
    void Step(float dt);

    /// Skeleton space -> reference pixels with y up (what the painter of this drawable maps from).
    Affine SkeletonToScreen();
    /// The picture's quad inside rect: its aspect kept, centred, in reference pixels (top-left origin).
    Rect PictureRect() const;

    bool WantsUpdate() const override { return true; }
    void Awake() override { Initialize(); }
    void Update() override;
    void Draw(RenderContext& ctx) override;
    std::optional<Rect> ScreenRect() const override { return rect; }

private:
    SkeletonPlayer player_;
};

}  // namespace engine
