#include "game/GameRegistry.h"

#include "core/activity/Activity.h"
#include "engine/object/SceneManager.h"
#include "core/localisation/LenguageScene.h"
#include "core/scenes/OverlayScenes.h"
#include "game/GameServices.h"
#include "shell/dropdown/DesplegableScene.h"
#include "shell/finish/FinishScreen.h"
#include "shell/gallery/AnimGallery.h"
#include "shell/gallery/ArtGallery.h"
#include "shell/gallery/Gallery.h"
#include "shell/gallery/StarsGallery.h"
#include "shell/gallery/UiGallery.h"
#include "shell/hub/HubScenes.h"
#include "shell/hub/MenuControler.h"
#include "shell/dropdown/Desplegable.h"
#include "rewards/HubLink.h"
#include "rewards/collection/Collection.h"
#include "rewards/collection/EggCollection.h"
#include "rewards/daily/DailyRewards.h"
#include "shell/fitting/CameraFixer.h"
#include "shell/parental/ParentalControl.h"

namespace scenes {
void RegisterOverlayScenes() {
    engine::SceneManager::Register("Transition", [](engine::Scene) { BuildTransition(); });
    engine::SceneManager::Register("Desplegable", [](engine::Scene) {
        dropdown::BuildDesplegable();
        // The flash rides with the drop-down: the root loads it at start-up on every run.
        BuildFade();
    });
}
}  // namespace scenes

namespace game {

void RegisterActivityFolders();  // generated from the activity folders

// The reward screens reach the hub's strip and the drop-down through these.
void LinkRewardsToHub() {
    rewards::HubLink::setCanMove = [](bool on) { MenuControler::canMove = on; };
    rewards::HubLink::world = [] { return MenuControler::moonpuffWorld; };
    rewards::HubLink::setWorld = [](MoonpuffWorld w) { MenuControler::moonpuffWorld = w; };
    rewards::HubLink::setDropDownMode = [](int mode) {
        if (auto* d = Desplegable::Instance()) d->SetMode(DesplegableMode(mode));
    };
}

void RegisterActivities() {
    if (activity::All().empty()) RegisterActivityFolders();
}

void RegisterScenes() {
    if (!services::Installed()) services::Install(&RealServices());
    RegisterActivities();
    fitting::Install();
    // The way in first: the first scene is the one the engine opens at launch.
    splash::RegisterSplash();
    lobby::RegisterLobby();
    hub::RegisterMenu();
    Menu::RegisterLenguage();
    parental::RegisterParentalControl();
    scenes::RegisterOverlayScenes();
    gallery::AddUiGallerySection();
    gallery::AddAnimGallerySections();
    gallery::AddStarsSection();
    gallery::RegisterGallery();
    gallery::RegisterArtGalleries();
    // Then every activity that is built, in hub order.
    for (const auto& game : activity::All())
        if (game.build) engine::SceneManager::Register(game.scene, [game](engine::Scene) { game.build(game); });
    RegisterFinishScreen();
    LinkRewardsToHub();
    RegisterDailyReward();
    RegisterEggCollection();
    RegisterCards();
}

}  // namespace game
