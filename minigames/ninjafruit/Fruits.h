#pragma once
// The fruits, one row each. A fruit's id is its row: the shop's buttons, the thrown and cut fruits,
// their art (fruit_<id>.svg, cut_<id>.svg) and the saved advert flags all name it so.
#include <array>
#include <cstdint>

namespace NinjaFruit {

/// What a slice of the fruit shows besides its juice.
enum class Effect { None, Stain, Dragon, Palm };

struct FruitRow {
    const char* name;
    int price;            ///< stars on the shelf label; 0 for an advert fruit
    int adEntry;          ///< its entry of User.ninjaFruitAds; -1 when it is not an advert fruit
    std::uint32_t juice;  ///< the colour of its juice
    bool big;             ///< thrown and cut at twice the size
    Effect effect;
};

inline constexpr std::array<FruitRow, 7> kFruits{{
    {"strawberry", 10, -1, 0xe4002b, false, Effect::None},
    {"watermelon", 30, -1, 0xff3f5a, true, Effect::None},
    {"orange", 15, -1, 0xed8b00, false, Effect::None},
    {"coconut", 0, 2, 0xffffff, false, Effect::Palm},
    {"banana", 20, -1, 0xf4da40, true, Effect::None},
    {"dragon fruit", 0, 1, 0xff7fb6, false, Effect::Dragon},
    {"pineapple", 0, 0, 0xf1c400, false, Effect::Stain},
}};

/// The row of a fruit id, or null for an id outside the table.
constexpr const FruitRow* FruitOf(int id) { return id >= 0 && id < int(kFruits.size()) ? &kFruits[size_t(id)] : nullptr; }

}  // namespace NinjaFruit
