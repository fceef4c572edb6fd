#pragma once
// The bath and lake items, one row an id (the profile's counts and the cabinets' pages use the ids):
// 0-6 soaps, 7-13 shampoos, 14-20 bath balls.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "shell/kit/SceneKit.h"

namespace Consumable {

enum class BathTypes { None = 0, Soap = 1, Champu = 2, BathBall = 3 };

struct BathItem {
    BathTypes type;
    /// Bath balls: the name in their background art and voice clips.
    const char* name = "";
    /// Shampoos: the lather that pours; bath balls: the sparkles over the pet.
    engine::Color colour{};
    /// Bath balls: the lake's water while one lasts.
    engine::Color water{};
    /// Bath balls: the sparkles' frame of the particle sheet.
    kit::SheetFrame sparkle = kit::kStar;
};

constexpr BathItem Soap() { return {BathTypes::Soap}; }
constexpr BathItem Shampoo(uint32_t lather) { return {BathTypes::Champu, "", engine::Color::Hex(lather)}; }
constexpr BathItem Ball(const char* name, uint32_t sparkles, uint32_t water, kit::SheetFrame frame = kit::kStar) {
    return {BathTypes::BathBall, name, engine::Color::Hex(sparkles), engine::Color::Hex(water), frame};
}

inline constexpr std::array<BathItem, 21> kBathItems{{
    Soap(), Soap(), Soap(), Soap(), Soap(), Soap(), Soap(),
    Shampoo(0xff7fb6), Shampoo(0x9bcbeb), Shampoo(0x7fdc5a), Shampoo(0xf4da40),
    Shampoo(0xb79ce8), Shampoo(0x40c1ac), Shampoo(0xffb347),
    Ball("slime", 0xff7fb6, 0xa8f08a),
    Ball("donut", 0x9bcbeb, 0xffc4de),
    Ball("glitter", 0x7fdc5a, 0xfff3a8),
    Ball("freeze", 0xf4da40, 0xc9ecff, kit::kSparkle),
    Ball("moonpuff", 0xb79ce8, 0xe0d0ff),
    Ball("bubbles", 0x40c1ac, 0xb5f0ea, kit::kBubble),
    Ball("cool", 0xffb347, 0xffd9a8),
}};

/// Item kinds on a shelf (three groups of seven ids).
inline constexpr int kItemCount = int(kBathItems.size());

/// The first id of a kind (-1 for none).
constexpr int FirstOf(BathTypes type) {
    for (int id = 0; id < kItemCount; ++id)
        if (kBathItems[size_t(id)].type == type) return id;
    return -1;
}

/// The kind of an id; None outside the table.
constexpr BathTypes TypeOf(int id) { return id < 0 || id >= kItemCount ? BathTypes::None : kBathItems[size_t(id)].type; }

}  // namespace Consumable
