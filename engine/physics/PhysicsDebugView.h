#pragma once
// Draws what the physics sees: every collider's outline over the scene (static grey, dynamic blue,
// kinematic green, triggers amber and hollow), springs as lines and the last step's contact points.
// For the gallery and for finding a collider that does not sit where its picture is.
#include "engine/render/Drawable.h"

namespace engine {

class PhysicsDebugView : public Drawable {
public:
    PhysicsDebugView() { sortingLayer = 1 << 20; }  // above everything it explains
    float lineWidth = 0.03f;  ///< world units
    void Draw(RenderContext& ctx) override;
};

}  // namespace engine
