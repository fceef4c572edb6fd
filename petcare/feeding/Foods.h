/*
 * A fixed table pairs a food's name with the treat that plays for it; one treat can serve several
 * foods, as Chilli does for chilli and lemon.
 */
#pragma once
// The 21 foods of the feeding room (ids as in the profile's food counts) and which treat each plays.
#include <array>

namespace ConsumableFood {

enum class TreatKind { Crumble, FriedEgg, Chilli, Donut, Grapes, IceCream, IceCreamCupTop, Lollipop, Cotton, Pizza };

struct Food {
    const char* name;
    TreatKind treat;
};

// A food's id is its place in this list, so a new entry in the middle shifts all later ids:
// fried_egg is 3, candy is 20. Fewer than 21 entries would still compile, with null names at the
// end.
inline constexpr std::array<Food, 21> kFoods{{
    {"apple", TreatKind::Crumble},       {"banana", TreatKind::Crumble},   {"chilli", TreatKind::Chilli},
    {"fried_egg", TreatKind::FriedEgg},  {"pizza", TreatKind::Pizza},      {"donut", TreatKind::Donut},
    {"burger", TreatKind::Crumble},      {"cookie", TreatKind::Crumble},   {"grapes", TreatKind::Grapes},
    {"ice_cream", TreatKind::IceCream},  {"soda", TreatKind::Cotton},      {"ice_cream_cup", TreatKind::IceCreamCupTop},
    {"watermelon", TreatKind::Crumble},  {"lollipop", TreatKind::Lollipop}, {"cotton_candy", TreatKind::Cotton},
    {"lemon", TreatKind::Chilli},        {"strawberry", TreatKind::Crumble}, {"cupcake", TreatKind::Crumble},
    {"carrot", TreatKind::Crumble},      {"cheese", TreatKind::Crumble},   {"candy", TreatKind::Crumble},
}};

}  // namespace ConsumableFood
