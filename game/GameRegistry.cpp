#include "game/GameRegistry.h"

#include "core/localisation/LenguageScene.h"
#include "core/scenes/OverlayScenes.h"
#include "engine/object/SceneManager.h"
#include "shell/gallery/AnimGallery.h"
#include "shell/gallery/Gallery.h"
#include "shell/gallery/UiGallery.h"

namespace game {

void RegisterScenes() {
    // Each area adds its scenes here, in build order; the first is the one the engine opens at launch.
    scenes::RegisterOverlayScenes();
    engine::SceneManager::Register("Lenguage", Menu::BuildLenguageScene);
    gallery::AddUiGallerySection();
    gallery::AddAnimGallerySections();
    gallery::RegisterGallery();
}

}  // namespace game
