#include "game/GameRegistry.h"

#include "shell/gallery/Gallery.h"
#include "shell/gallery/StarsGallery.h"

namespace game {

void RegisterScenes() {
    // Each area adds its scenes here, in build order; the first is the one the engine opens at launch.
    gallery::AddStarsSection();
    gallery::RegisterGallery();
}

}  // namespace game
