#pragma once
// The language screen as the scene "Lenguage" builds it: a dimmed backdrop, a panel with its title,
// one button per language in the order of the game's list, each showing its name (the one in use
// marked with a star), and a close button.
#include "engine/object/Scene.h"

namespace Menu {

/// The builder of the scene "Lenguage" (loaded additively and merged into the screen that opened it).
void BuildLenguageScene(engine::Scene scene);

/// Registers the scene "Lenguage" with its builder.
void RegisterLenguage();

}  // namespace Menu
