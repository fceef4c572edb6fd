#include "shell/daily/CareItemArt.h"

namespace daily {

std::string CareItemName(Shelf shelf, int id) {
    if (id < 0 || id >= kItemsPerShelf) return {};
    if (shelf == Shelf::Food) return (id < 10 ? "food_0" : "food_") + std::to_string(id);
    // Bath and lake share their kinds: soaps 0-6, shampoos 7-13, bath balls 14-20.
    static const char* const kinds[] = {"soap_", "shampoo_", "bathball_"};
    return kinds[id / 7] + std::to_string(id % 7);
}

std::string CareItemPicture(Shelf shelf, int id) {
    const std::string name = CareItemName(shelf, id);
    return name.empty() ? std::string() : "art/rewards/items/" + name + ".svg";
}

}  // namespace daily
