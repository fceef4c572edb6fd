// Memory in the activity table, and how it plays itself: it remembers every picture it has seen face
// up, turns a known pair when it has one, and otherwise tries a card it has not seen yet.
#include <map>
#include <memory>

#include "core/activity/Activity.h"
#include "engine/object/GameObject.h"
#include "minigames/memory/Controller.h"

namespace Memory {
namespace {

Controller* Running() {
    for (auto* c : engine::GameObject::FindGameObjectsWithTag("MemoryBoard"))
        if (auto* cc = c->GetComponent<Controller>()) return cc;
    return nullptr;
}

activity::StrategyFactory Autoplay() {
    return activity::MakeStrategy([] {
        // What it has seen: the picture on each slot, as shown face up.
        auto seen = std::make_shared<std::map<int, const engine::Sprite*>>();
        auto level = std::make_shared<int>(0);
        auto dealt = std::make_shared<bool>(false);
        return [seen, level, dealt](activity::Player& p) {
            Controller* c = Running();
            if (!c || c->gameFinished || c->currentLevel < 1) return p.Wait(10);
            if (c->currentLevel != *level) {
                // A new level: what it saw belongs to the old deal; wait until the new one lies face down.
                *level = c->currentLevel;
                *dealt = false;
                seen->clear();
            }
            if (!*dealt) {
                for (Card* card : c->cards)
                    if (card->gameObject().activeInHierarchy() && (!card->hidden || card->fliping)) return p.Wait(5);
                *dealt = true;
            }
            std::vector<Card*> ready;
            bool turning = false;
            for (Card* card : c->cards) {
                if (!card->gameObject().activeInHierarchy() || card->blocked) continue;
                turning = turning || card->fliping;
                if (!card->hidden) (*seen)[card->pos] = card->picture().get();
                else if (!card->fliping) ready.push_back(card);
            }
            if (turning || ready.empty()) return p.Wait(5);
            auto known = [&](Card* card) {
                auto it = seen->find(card->pos);
                return it == seen->end() ? nullptr : it->second;
            };
            Card* pick = nullptr;
            if (c->lastFliped != -1) {
                // The partner of the card waiting face up, if it has been seen.
                const engine::Sprite* wanted = (*seen)[c->lastPos];
                for (Card* card : ready)
                    if (card->pos != c->lastPos && known(card) == wanted) pick = card;
            } else {
                for (Card* a : ready)
                    for (Card* b : ready)
                        if (!pick && a != b && known(a) && known(a) == known(b)) pick = a;
            }
            if (!pick)
                for (Card* card : ready)
                    if (!pick && !known(card)) pick = card;
            // Every card left is known and its partner is still face up: wait for the pair to turn back.
            if (!pick) return p.Wait(5);
            // The side that is up is what is drawn: the back of a face-down card.
            if (!p.Tap(pick->back)) return p.Wait(10);
            p.Wait(12);
        };
    });
}

}  // namespace
}  // namespace Memory

MOONPUFFS_ACTIVITIES(memory) {
    activity::Register({
        .scene = "Memory",
        .label = "game.memory",
        .icon = "art/ui/hub/icon_memory.svg",
        .world = MoonpuffWorld::Hair,
        .order = 2,
        .kind = activity::Kind::Game,
        .gameID = 1,
        .gameName = "Memory",
        .music = "Sounds/music_games",
        .instruction = "memory_instruction",
        .build = Memory::BuildScene,
        .autoplay = Memory::Autoplay(),
        .artFolders = {"art/minigames/memory"},
    });
}
