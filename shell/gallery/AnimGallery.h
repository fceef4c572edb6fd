#pragma once
// The animation section of the developer gallery: three pets on their skeletons, one queueing its
// animations, one bounced by an animator clip read from data/anim/.
#include "engine/object/Transform.h"

namespace gallery {

/// Builds the section under parent: a row of three figures about 4 world units wide, feet on the
/// parent's origin line.
void BuildAnimSection(engine::Transform* parent);

}  // namespace gallery
