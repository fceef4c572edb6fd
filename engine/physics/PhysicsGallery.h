#pragma once
// The physics section of the engine gallery: a ramp, a stack, bouncing balls, a swinging spring, a
// trigger zone that logs who enters it, and a box to drag with the pointer, all drawn by the debug
// view. A scene builder; register it under any name.
#include "engine/object/Scene.h"

namespace engine {

void BuildPhysicsGallery(Scene scene);

}  // namespace engine
