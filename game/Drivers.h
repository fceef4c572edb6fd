#pragma once
// The two players that are not a child: --autoplay (each activity's own strategy, then the finish
// screen) and --monkey (seeded random input at a child's pace, for soak runs).
#include <span>

#include "engine/input/Input.h"

namespace engine {
class App;
}

namespace game {
/// Installs the driver the app's options ask for (none, autoplay or monkey).
void InstallDrivers(engine::App& app);
/// The keys the monkey presses: the back key and keys that do nothing in play, never a developer's.
std::span<const engine::Key> MonkeyKeys();
}  // namespace game
