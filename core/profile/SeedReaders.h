#pragma once
// The shipped files a new profile starts from. Each reader logs "Loading: " + name, and gives the
// parsed record or, with the error "File <name> not found.", nothing. A record's own defaults stand
// for keys the file leaves out.
#include <optional>
#include <string>
#include <vector>

#include "core/profile/ItemState.h"
#include "core/profile/User.h"

/// "Collections": the state of every collection item.
struct ItemStateClass {
    std::vector<ItemState> state = std::vector<ItemState>(User::kItemCount, ItemState::Blocked);

    /// Also remembers the file name under the preference "currentState".
    static std::optional<ItemStateClass> LoadItemStates(const std::string& filename);
};

namespace Consumable {
/// "Consumables": the starting count of each consumable, used for each of the three lists.
struct Json {
    std::vector<int32_t> consumables = std::vector<int32_t>(User::kConsumableCount, 0);

    static std::optional<Json> LoadConsumables(const std::string& filename);
};
}  // namespace Consumable

/// "FruitAd": the per-fruit flags of the fruit-slicing game.
struct JsonFruit {
    std::vector<bool> fruits = std::vector<bool>(User::kFruitCount, false);

    /// Also remembers the file name under the preference "Fruits".
    static std::optional<JsonFruit> LoadItemFruits(const std::string& filename);
};
