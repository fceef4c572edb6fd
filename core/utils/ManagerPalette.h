#pragma once
// The game's named colours and the conversions between hexadecimal, CMYK and colour values.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

class ManagerPalette {
public:
    static constexpr engine::Color TransparentWhite{1, 1, 1, 0};
    static constexpr engine::Color Transparent1{1, 1, 1, 0.1f};
    static constexpr engine::Color TransparentBlack{0, 0, 0, 0};

    static constexpr std::array<engine::Color, 4> Colors{{
        {0.4f, 0.7f, 0.2f, 1}, {0.4f, 0.f, 0.5f, 1}, {0.f, 0.7f, 0.64f, 1}, {0.85f, 0.7f, 0.23f, 1}}};

    static constexpr std::array<int, 11> ColorsHex{0x046A38, 0x009639, 0x40C1AC, 0xF4DA40, 0x9BCBEB, 0x407EC9,
                                                   0x0033A0, 0x041E42, 0xE4002B, 0xED8B00, 0xF1C400};
    /// The same values by name, in the same order.
    static constexpr std::array<std::pair<std::string_view, int>, 11> ColorsPantone{{
        {"PANTONE 349C", 0x046A38}, {"PANTONE 355C", 0x009639}, {"PANTONE 7465C", 0x40C1AC},
        {"PANTONE 7404C", 0xF4DA40}, {"PANTONE 291C", 0x9BCBEB}, {"PANTONE 660C", 0x407EC9},
        {"PANTONE 286C", 0x0033A0}, {"PANTONE 282C", 0x041E42}, {"PANTONE 185C", 0xE4002B},
        {"PANTONE 144C", 0xED8B00}, {"PANTONE 7406C", 0xF1C400}}};
    /// The value of a Pantone name, or -1 if the palette has no such name.
    static int Pantone(std::string_view name);

    /// Red from bits 16..23, green 8..15, blue 0..7, each / 255.
    static engine::Color Hex2Color(int hex, float alpha);
    /// "RRGGBB" (a leading '#' is allowed), opaque. Text that is not six hexadecimal digits is logged
    /// and gives opaque white.
    static engine::Color Hex2Color(std::string_view hex);
    /// "#RRGGBB" in upper case; alpha is dropped.
    static std::string Color2Hex(engine::Color32 color);
    /// Percentages 0..100.
    static engine::Color CMYK2Color(int c, int m, int y, int k);
};
