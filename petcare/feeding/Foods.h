#pragma once
// The 21 foods of the feeding room, one row an id (the profile's food counts and the refrigerator's
// pages use the ids): what the pet does with each and which treat plays.
#include <array>
#include <cstdint>

namespace ConsumableFood {

enum class TreatKind { Crumble, FriedEgg, Chilli, Donut, Grapes, IceCream, IceCreamCupTop, Lollipop, Cotton, Pizza };

/// How the pet takes a food: its animation and when the food's sound and the burp come.
struct Reaction {
    const char* animation;
    /// Seconds after the meal; negative for none.
    float foodSound;
    float burp;
};

inline constexpr Reaction kEats{"ok", 0.f, -1.f};
inline constexpr Reaction kBurps{"erupt", 0.f, 0.85f};
inline constexpr Reaction kSour{"wrong", 1.38f, -1.f};

struct Food {
    const char* name;
    TreatKind treat;
    Reaction reaction = kEats;
    /// The treat's own art where a kind comes in looks (the cloud of a cotton treat).
    const char* treatArt = "";
    /// Tint of the treat's figure (a flame's), 0xRRGGBB.
    uint32_t tint = 0xffffff;
};

inline constexpr std::array<Food, 21> kFoods{{
    {"apple", TreatKind::Crumble},
    {"banana", TreatKind::Crumble},
    {"chilli", TreatKind::Chilli, kBurps},
    {"fried_egg", TreatKind::FriedEgg},
    {"pizza", TreatKind::Pizza, kBurps},
    {"donut", TreatKind::Donut},
    {"burger", TreatKind::Crumble, kBurps},
    {"cookie", TreatKind::Crumble},
    {"grapes", TreatKind::Grapes},
    {"ice_cream", TreatKind::IceCream},
    {"soda", TreatKind::Cotton, kBurps, "treat_fizz"},
    {"ice_cream_cup", TreatKind::IceCreamCupTop},
    {"watermelon", TreatKind::Crumble},
    {"lollipop", TreatKind::Lollipop},
    {"cotton_candy", TreatKind::Cotton, kEats, "treat_cotton"},
    // Puffs of sour yellow instead of fire.
    {"lemon", TreatKind::Chilli, kSour, "", 0xfff3a8},
    {"strawberry", TreatKind::Crumble},
    {"cupcake", TreatKind::Crumble},
    {"carrot", TreatKind::Crumble},
    {"cheese", TreatKind::Crumble},
    {"candy", TreatKind::Crumble},
}};

/// The food's reaction; a plain meal for an id outside the table.
constexpr Reaction ReactionFor(int id) { return id >= 0 && id < int(kFoods.size()) ? kFoods[size_t(id)].reaction : kEats; }

}  // namespace ConsumableFood
