#pragma once
// The kinds of the bath and lake items, fixed by id: 0-6 soaps, 7-13 shampoos, 14-20 bath balls.
namespace Consumable {

enum class BathTypes { None = 0, Soap = 1, Champu = 2, BathBall = 3 };

/// Item kinds on a shelf (three groups of seven ids).
inline constexpr int kItemCount = 21;

/// The kind of an id; None outside 0..20.
constexpr BathTypes TypeOf(int id) {
    if (id < 0 || id >= kItemCount) return BathTypes::None;
    if (id < 7) return BathTypes::Soap;
    if (id < 14) return BathTypes::Champu;
    return BathTypes::BathBall;
}

}  // namespace Consumable
