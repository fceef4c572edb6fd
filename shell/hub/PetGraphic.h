#pragma once
// A pet drawn on a UI canvas: its rig fitted into the rectangle, feet on the bottom edge, playing its
// animations; or, when the pet has been photographed dressed up, that picture instead (the override
// texture), fitted the same way.
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

namespace hub {

class PetGraphic : public engine::Graphic {
public:
    /// Resource path of the rig ("art/pets/sloth/skeleton.json"), read when the component wakes.
    std::string dataPath;
    std::string initialAnimation = "idle";
    /// The photographed pet; drawn instead of the rig while set.
    std::shared_ptr<engine::Texture> overrideTexture;

    void Awake() override;
    bool WantsUpdate() const override { return true; }
    void Update() override;
    void DrawUI(const engine::UiDrawContext& dc) override;

    /// Plays an animation once and goes back to idling; nothing for a rig that did not load.
    void PlayOnce(const std::string& name);
    bool valid() const { return player_.loaded() && player_.valid(); }

private:
    engine::SkeletonPlayer player_;
};

}  // namespace hub
