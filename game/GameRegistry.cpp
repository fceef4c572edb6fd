#include "game/GameRegistry.h"

#include "core/localisation/LenguageScene.h"
#include "core/scenes/OverlayScenes.h"
#include "minigames/tictactoe/Controller.h"
#include "shell/finish/FinishScreen.h"
#include "shell/gallery/AnimGallery.h"
#include "shell/gallery/ArtGallery.h"
#include "shell/gallery/Gallery.h"
#include "shell/gallery/StarsGallery.h"
#include "shell/gallery/UiGallery.h"
#include "shell/hub/HubScenes.h"

namespace game {

void RegisterScenes() {
    // Each area adds its scenes here, in build order; the first is the one the engine opens at launch.
    splash::RegisterSplash();
    lobby::RegisterLobby();
    hub::RegisterMenu();
    Menu::RegisterLenguage();
    scenes::RegisterOverlayScenes();
    gallery::AddUiGallerySection();
    gallery::AddAnimGallerySections();
    gallery::AddStarsSection();
    gallery::RegisterGallery();
    gallery::RegisterArtGalleries();
    TicTacToe::RegisterTicTacToe();
    RegisterFinishScreen();
}

}  // namespace game
