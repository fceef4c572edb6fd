#pragma once
// Builds a cabinet scene from its definition: the dimmed room behind, the cupboard, its pages of
// items, the arrows, the basket and the close button. The room that opens the cabinet dresses the
// close button with its own behaviour (which refills its shelf).
#include <functional>
#include <string>
#include <vector>

#include "core/activity/Activity.h"

namespace engine {
class GameObject;
}

namespace Cabinet {

struct CabinetDef {
    std::string name = "BathCabinet";
    int scID = 0;
    unsigned consumableGame = 1;
    std::string cupboardArt;
    std::string pageArt;
    /// The item ids of each page (up to seven a page).
    std::vector<std::vector<int>> pages;
    std::function<std::string(int id)> itemArt;
    /// Gives the close button (tagged "Finish") the room's behaviour.
    std::function<void(engine::GameObject* closeButton)> dressClose;
    int sortingOrder = 200;
};

void BuildCabinet(const CabinetDef& def);

/// The ids 0..count-1 in pages of seven, the places a page holds.
std::vector<std::vector<int>> PagesOfSeven(int count);

/// A cabinet's entry in the activity table: opened on top of its room, so the hub has no button for it.
activity::Definition Hidden(std::string scene, std::function<void(const activity::Definition&)> build);

}  // namespace Cabinet
