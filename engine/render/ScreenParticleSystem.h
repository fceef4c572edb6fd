#pragma once
// A particle system in world units drawn among the screen drawables (canvases) instead of under them,
// so that bursts and confetti show in front of the UI. Its sortingOrder places it between canvases.
// World units reach the screen either through the main camera's view (a burst at a world point shows
// where that camera shows the point, and follows it as it pans) or through the fixed reference view
// (100 reference pixels per unit, origin at the screen's middle), for screens that ignore the camera.
#include "engine/object/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/View.h"

namespace engine {

class Camera;

class ScreenParticleSystem : public ParticleSystem {
public:
    /// Place the particles through this camera's view; while it is gone, through the main camera's
    /// when throughMainCamera is set, else through the reference view.
    Ref<Camera> viewCamera;
    bool throughMainCamera = false;

    /// The view that maps the particles onto the reference screen this frame.
    View ScreenView() const;

    DrawSpace space() const override { return DrawSpace::Screen; }
    void Draw(RenderContext& ctx) override;
};

}  // namespace engine
