#pragma once
// The picture pairs of the game, one row each: a coloured picture and its shadow. A row's index is the
// picture's id, and its colour is that of its group of four ids (`ColorGroup`).
#include <array>

namespace Bonding {

struct Pair {
    const char* name;  ///< the pictures are "pic_<name>.svg" and "shadow_<name>.svg"
};

inline constexpr std::array<Pair, 14> kPairs{{
    {"00_apple"}, {"01_star"}, {"02_heart"}, {"03_sun"}, {"04_fish"}, {"05_house"}, {"06_balloon"},
    {"07_flower"}, {"08_moon"}, {"09_cloud"}, {"10_tree"}, {"11_icecream"}, {"12_mushroom"}, {"13_butterfly"},
}};

}  // namespace Bonding
