#include "game/GameRegistry.h"

#include "core/scenes/OverlayScenes.h"

namespace game {

void RegisterScenes() {
    // Each area adds its scenes here, in build order; the first is the one the engine opens at launch.
    scenes::RegisterOverlayScenes();
}

}  // namespace game
