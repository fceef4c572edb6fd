#pragma once
// The game's real services (profile, stars, sound, scenes, drop-down, finish screen, flashes, bursts).
#include "core/main/Services.h"

namespace game {
/// The one implementation; RegisterScenes installs it.
services::Backend& RealServices();
}  // namespace game
