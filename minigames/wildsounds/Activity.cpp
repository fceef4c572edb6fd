// Animal sounds in the activity table, and how it plays itself: it listens (reads the question) and
// touches the animal that makes the sound, after a moment a child would take.
#include "core/activity/Activity.h"
#include "minigames/wildsounds/Controller.h"

namespace WildSounds {
namespace {

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        return [](activity::Player& p) {
            Controller* c = Controller::cc.get();
            if (!c || c->isPlaying || c->gameFinished || c->activeSound < 0) return p.Wait(10);
            for (int b = 0; b < c->ActiveButtons(); ++b)
                for (const auto& card : c->animalCardsound)
                    if (card.id == c->activeSound && card.img && card.img == c->ButtonPicture(b)) {
                        if (!p.TapNamed("Animal" + std::to_string(b))) return p.Wait(10);
                        return p.Wait(30);
                    }
            p.Wait(10);
        };
    });
}

}  // namespace
}  // namespace WildSounds

MOONPUFFS_ACTIVITIES(wildsounds) {
    activity::Register({
        .scene = "WildSounds",
        .label = "game.wildsounds",
        .icon = "art/ui/hub/icon_wildsounds.svg",
        .world = MoonpuffWorld::Wild,
        .order = 5,
        .kind = activity::Kind::Game,
        .gameID = 0,
        .gameName = "WildSounds",
        .music = "Sounds/music_games",
        .instruction = "wildsounds_instruction",
        .build = WildSounds::BuildScene,
        .autoplay = WildSounds::Autoplay(),
        .artFolders = {"art/minigames/wildsounds"},
    });
}
