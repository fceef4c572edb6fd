/*
 * Converts colours between packed integers, hexadecimal text, CMYK percentages and the engine's
 * colour type, and looks up palette values by name. A value found by Pantone can be passed on to
 * the integer form of Hex2Color once -1 has been ruled out.
 */
#include "core/utils/ManagerPalette.h"

#include "engine/io/Log.h"

int ManagerPalette::Pantone(std::string_view name) {
    for (const auto& [n, v] : ColorsPantone)
        if (n == name) return v;
    return -1;
}

engine::Color ManagerPalette::Hex2Color(int hex, float alpha) {
    // Bits above 23 are masked off, so alpha comes from the argument alone: 0xED8B00 gives 237,
    // 139 and 0, each over 255.
    return {float((hex >> 16) & 0xff) / 255.f, float((hex >> 8) & 0xff) / 255.f, float(hex & 0xff) / 255.f, alpha};
}

namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

engine::Color ManagerPalette::Hex2Color(std::string_view hex) {
    std::string_view digits = hex.starts_with('#') ? hex.substr(1) : hex;
    int bytes[3] = {0, 0, 0};
    // The length test guards the loop, which indexes characters 0 to 5; later characters are not
    // read.
    bool ok = digits.size() >= 6;
    for (int i = 0; ok && i < 3; ++i) {
        int hi = HexDigit(digits[size_t(2 * i)]), lo = HexDigit(digits[size_t(2 * i + 1)]);
        ok = hi >= 0 && lo >= 0;
        // With a bad digit this value is meaningless, but ok is already false and it is discarded.
        bytes[i] = hi * 16 + lo;
    }
    if (!ok) {
        engine::Log::Info("ManagerPalette: not a hexadecimal colour: " + std::string(hex));
        return engine::Color::White();
    }
    return engine::Color32(uint8_t(bytes[0]), uint8_t(bytes[1]), uint8_t(bytes[2]), 255).ToColor();
}

std::string ManagerPalette::Color2Hex(engine::Color32 color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s = "#";
    for (uint8_t v : {color.r, color.g, color.b}) {
        s += kDigits[v >> 4];
        s += kDigits[v & 0xf];
    }
    return s;
}

engine::Color ManagerPalette::CMYK2Color(int c, int m, int y, int k) {
    float K = float(k) / 100.f;
    // Black scales all three channels: 0, 50, 100 with k = 20 gives 0.8, 0.4, 0.
    return {(1 - float(c) / 100.f) * (1 - K), (1 - float(m) / 100.f) * (1 - K), (1 - float(y) / 100.f) * (1 - K), 1};
}
