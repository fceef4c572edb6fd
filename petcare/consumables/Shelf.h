#pragma once
// Builds a consumables shelf: the board, the masked window of four slots, the two arrows, the wrap
// triggers and the window-edge detectors. The room fills in its effects, sounds and pet afterwards.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Consumable {

class Consumable;
class ConsumablesList;
class DetectorTable;

struct ShelfDef {
    /// World position of slot 0.
    engine::Vec3 position{};
    float separation = 1.2f;
    bool isBath = true;
    /// Picture of item id k: itemArt + k + ".svg".
    std::string itemArt = "art/petcare/consumables/item_";
    std::string boardArt = "art/petcare/consumables/shelf.svg";
    std::string emptyArt = "art/petcare/consumables/slot_empty.svg";
    /// Sorting order of the items (the board sits below, badges above).
    int sortingOrder = 22;
    /// A room with its own item, arrow or edge behaviour (the feeding room's plates) adds it here;
    /// unset, the shelf's own ones are used.
    std::function<Consumable*(engine::GameObject* item)> addItem;
    std::function<void(engine::GameObject* arrow, bool right)> addArrow;
    std::function<DetectorTable*(engine::GameObject* edge)> addDetector;
    /// The list itself (a room's own kind of shelf).
    std::function<ConsumablesList*(engine::GameObject* shelf)> addList;
};

ConsumablesList* BuildShelf(const ShelfDef& def, engine::Transform* parent = nullptr);

/// The picture of an item on a shelf or in a cabinet (world units wide).
std::string ItemArt(int id);

}  // namespace Consumable
