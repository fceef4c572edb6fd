#pragma once
// The physics sample: a ramp, a stack, bouncing balls, a swinging spring, a trigger zone that logs who
// enters it, and a box to drag with the pointer, all drawn by the debug view. Built into a box of any
// size (a cell of the developer gallery), or as a scene of its own filling the screen.
#include "engine/core/Math.h"
#include "engine/object/Scene.h"

namespace engine {

class Transform;

/// Builds the sample under parent, filling a box of `size` local units centred on its origin. Adds
/// a PhysicsDebugView to the scene unless one is there already.
void BuildPhysicsSection(Transform* parent, Vec2 size);

/// A scene builder: the sample over the whole screen. Register it under any name.
void BuildPhysicsGallery(Scene scene);

}  // namespace engine
