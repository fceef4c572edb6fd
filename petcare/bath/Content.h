#pragma once
// The three showers of the bath and the lake, one row an id (the carousel's icons and the controller's
// activeShower use the ids): plain water raises the bath's water, the heart showers grow hearts.
#include <array>
#include <cstdint>

#include "shell/kit/SceneKit.h"

namespace Bath {

struct ShowerRow {
    /// The spray under the head, and its particle.
    const char* spray;
    kit::SheetFrame frame;
    uint32_t from, to;  ///< the spray's colours, 0xRRGGBB
    float size, rate;
    const char* sound;
    /// The icon's place on the carousel's strip.
    float iconX;
    /// Hearts that grow round the pet's head while held (empty: plain water, which raises the water).
    const char* hearts = "";
    const char* heartArt = "";
    /// At the lake, the hearts that light round the pet as well.
    const char* lakeHearts = "";
};

inline constexpr std::array<ShowerRow, 3> kShowers{{
    {"Water", kit::kDot, 0x9bcbeb, 0xffffff, 0.2f, 60, "Sounds/shower_loop", 0.f},
    {"Hearts", kit::kHeart, 0xe4002b, 0xff7fb6, 0.32f, 30, "Sounds/bubbles_loop", 2.4f, "Hearts", "heart_red",
     "LakeHearts"},
    {"ColourHearts", kit::kHeart, 0x40c1ac, 0xb79ce8, 0.32f, 30, "Sounds/spark_loop", -2.4f, "ColourHearts",
     "heart_colour", "LakeColourHearts"},
}};
inline constexpr int kShowerCount = int(kShowers.size());

constexpr bool IsShower(int id) { return id >= 0 && id < kShowerCount; }
/// Plain water: the one shower that grows no hearts.
constexpr bool IsPlainWater(int id) { return IsShower(id) && kShowers[size_t(id)].hearts[0] == '\0'; }

}  // namespace Bath
