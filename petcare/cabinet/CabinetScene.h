#pragma once
// Builds a cabinet scene from its definition: the dimmed room behind, the cupboard, its pages of
// items, the arrows, the basket and the close button. The room that opens the cabinet dresses the
// close button with its own behaviour (which refills its shelf).
#include <functional>
#include <string>
#include <vector>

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

}  // namespace Cabinet
