#pragma once
// A skeletal figure in a UI canvas (the hub's pets, the finish screen's egg and pets): the figure fitted
// whole into its RectTransform, feet at the middle of the rectangle's bottom edge. A picture in
// overrideTexture replaces the figure's drawing (the photographed pets), fitted the same way with
// its aspect kept. Drawn through the same skeleton drawing as the world figures.
#include <memory>
#include <string>

struct SDL_Renderer;

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() = default;
    explicit SkeletonGraphic(std::string dataPath, std::string initialAnimation = {}, bool loop = true);

    std::string dataPath;
    std::string initialAnimation;
    bool initialLoop = true;
    float timeScale = 1;
    /// Real seconds instead of scaled game time (screens shown while the game is paused).
    bool unscaledTime = false;
    /// When set, drawn instead of the figure.
    std::shared_ptr<Texture> overrideTexture;
    /// The picture stands on the rectangle's bottom edge, where the figure's feet are, instead of
    /// being centred (a full-length photograph of a pet that otherwise stands there).
    bool pictureOnBottom = false;

    void Initialize();
    bool valid();
    AnimationState& state();
    Skeleton& skeleton();
    std::string animationName();
    void Step(float dt);

    /// Skeleton space -> the object's local rectangle space (canvas units, y up).
    Affine SkeletonToLocal();
    /// The picture's place in the local rectangle: aspect kept, centred across and centred or on the
    /// bottom edge up and down (x, y = bottom left).
    Rect PictureRect() const;

    /// Makes one part of the figure's next drawing ahead (see PrepareNextPart), or its picture; false
    /// once nothing is left to make. Works while the object is hidden.
    bool PrepareNextPart(SDL_Renderer* renderer);

    bool WantsUpdate() const override { return true; }
    void Awake() override;
    /// Starts initialAnimation if it was named after the component woke and nothing plays on track 0.
    void Start() override;
    void Update() override;
    void DrawUI(const UiDrawContext& dc) override;

private:
    SkeletonPlayer player_;
};

}  // namespace engine
