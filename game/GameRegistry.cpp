#include "game/GameRegistry.h"

#include "core/scenes/OverlayScenes.h"
#include "shell/hub/HubScenes.h"
#include "shell/gallery/Gallery.h"
#include "minigames/tictactoe/Controller.h"
#include "shell/finish/FinishScreen.h"

namespace game {

void RegisterScenes() {
    // Each area adds its scenes here, in build order; the first is the one the engine opens at launch.
    splash::RegisterSplash();
    lobby::RegisterLobby();
    hub::RegisterMenu();
    language::RegisterLenguage();
    scenes::RegisterOverlayScenes();
    gallery::RegisterGallery();
    TicTacToe::RegisterTicTacToe();
    RegisterFinishScreen();
}

}  // namespace game
