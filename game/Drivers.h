#pragma once
// The two players that are not a child: --autoplay (each activity's own strategy, then the finish
// screen) and --monkey (seeded random input at a child's pace, for soak runs).
#include <span>
#include <string>

#include "engine/input/Input.h"

namespace engine {
class App;
struct AppOptions;
}

namespace game {
/// Why these options would start a run that nothing ends ("" when they would not): a headless
/// --autoplay needs a --scene whose activity brings a strategy.
std::string DriverProblem(const engine::AppOptions& options);
/// Installs the driver the app's options ask for (none, autoplay or monkey).
void InstallDrivers(engine::App& app);
/// The keys the monkey presses: the back key and keys that do nothing in play, never a developer's.
std::span<const engine::Key> MonkeyKeys();
}  // namespace game
