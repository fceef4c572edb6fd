// Question generators over many draws, and the palette conversions.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/quobble/Operations.h"
#include "core/utils/ManagerPalette.h"
#include "core/utils/Ratios.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/io/Log.h"

using Quobble::Operation;
using Quobble::Operations;

// Checks the question generators by drawing thousands of questions from a fixed seed and testing
// each against its range and its arithmetic. An Operation holds two operands in x and y and the
// result in z. The remaining tests compare colour conversions and screen ratios with values worked
// out by hand.
TEST(Operations, AdditionStaysInRange) {
    engine::Random::Seed(21);
    EXPECT_EQ(Operations::Addition(1, 1), Operation(1, 0, 1));
    std::set<int> results;
    for (int i = 0; i < 2000; ++i) {
        auto op = Operations::Addition(2, 10);
        ASSERT_GE(op.z, 2);
        ASSERT_LE(op.z, 10);
        ASSERT_EQ(op.x + op.y, op.z);
        ASSERT_GE(op.x, 2);
        // With operands from 2 up, a result of 2 can only be 2 + 0, so there x equals z. Any
        // larger result must have a smaller first operand.
        ASSERT_TRUE(op.x < op.z || op.z == 2);
        results.insert(op.z);

        auto s = Operations::Addition(2, 10, 1, 10);
        ASSERT_EQ(s.x + s.y, s.z);
        ASSERT_GE(s.x, 1);
        ASSERT_LT(s.x, s.z);  // the first operand never equals the result
        ASSERT_GT(s.y, 0);
    }
    EXPECT_EQ(results.size(), 9u);  // both bounds are reached
}

TEST(Operations, SubstractionAndMultiplication) {
    engine::Random::Seed(22);
    EXPECT_EQ(Operations::Substraction(3, 3), Operation(3, 3, 0));
    for (int i = 0; i < 2000; ++i) {
        auto s = Operations::Substraction(0, 10);
        ASSERT_GE(s.y, 0);
        // The upper bound is excluded here, unlike in Addition, where 10 itself does come up as a
        // result.
        ASSERT_LT(s.x, 10);
        ASSERT_GE(s.x, s.y);
        ASSERT_EQ(s.z, s.x - s.y);
        auto m = Operations::Multiplication(1, 6);
        ASSERT_TRUE(m.x >= 1 && m.x < 6 && m.y >= 1 && m.y < 6);
        ASSERT_EQ(m.z, m.x * m.y);
    }
    // The parental gate can pass its bounds the wrong way round: the swapped range, never a fault.
    auto r = Operations::Substraction(9, 4);
    EXPECT_TRUE(r.x >= 4 && r.x < 9 && r.y >= 4 && r.y < 9);
}

TEST(Operations, DivisionGivesTheTwelveExactPairs) {
    engine::Random::Seed(23);
    std::set<std::pair<int, int>> pairs;
    for (int i = 0; i < 2000; ++i) {
        auto d = Operations::Division();
        ASSERT_EQ(d.x % d.y, 0);
        ASSERT_EQ(d.z * d.y, d.x);
        pairs.insert({d.x, d.y});
    }
    // The set drops repeats, so this counts distinct questions. The 2000 draws are there to bring
    // each of them up at least once.
    EXPECT_EQ(pairs.size(), 12u);
    // ToString writes a plus sign whatever the numbers mean, even for a division.
    EXPECT_EQ(Operation(12, 3, 4).ToString(), "12 + 3 = 4");
}

TEST(ManagerPalette, Conversions) {
    // The alpha of 17 does not appear in the text: only red, green and blue are written.
    EXPECT_EQ(ManagerPalette::Color2Hex({255, 128, 0, 17}), "#FF8000");
    // 0x9B, 0xCB and 0xEB are 155, 203 and 235, each divided by 255.
    EXPECT_EQ(ManagerPalette::Hex2Color(0x9BCBEB, 1.f), engine::Color(155 / 255.f, 203 / 255.f, 235 / 255.f, 1));
    EXPECT_EQ(ManagerPalette::Hex2Color("9bcbeb"), engine::Color(155 / 255.f, 203 / 255.f, 235 / 255.f, 1));
    EXPECT_EQ(ManagerPalette::Color2Hex(engine::Color32::From(ManagerPalette::Hex2Color("#046A38"))), "#046A38");
    EXPECT_EQ(ManagerPalette::Pantone("PANTONE 291C"), 0x9BCBEB);
    EXPECT_EQ(ManagerPalette::Pantone("PANTONE 000C"), -1);

    // Inks are percentages, and black scales the rest: red is 1 * 0.8, green 0.5 * 0.8 = 0.4 and
    // blue 0 * 0.8.
    auto c = ManagerPalette::CMYK2Color(0, 50, 100, 20);
    EXPECT_FLOAT_EQ(c.r, 0.8f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.f);
    EXPECT_FLOAT_EQ(c.a, 1.f);
}

TEST(ManagerPalette, BadHexTextIsLoggedAndGivesWhite) {
    engine::Log::SetEcho(false);
    engine::Log::ClearCaptured();
    // Empty, one digit short, not hexadecimal, and too short after the # sign.
    for (const char* bad : {"", "12345", "GG0000", "#12"}) {
        EXPECT_EQ(ManagerPalette::Hex2Color(bad), engine::Color::White()) << bad;
        EXPECT_TRUE(engine::Log::Contains(std::string("ManagerPalette: not a hexadecimal colour: ") + bad));
    }
}

TEST(Ratios, TakenFromTheScreenAtStartUp) {
    engine::Device::SetScreenSize(2668, 1125);
    Ratios::Initialize();
    // Measured against 1334 by 750: 2668 / 1334 = 2 and 1125 / 750 = 1.5. BiggestRatio is the
    // larger of the two, while Ratio is width over height.
    EXPECT_FLOAT_EQ(Ratios::ratioX, 2.f);
    EXPECT_FLOAT_EQ(Ratios::ratioY, 1.5f);
    EXPECT_FLOAT_EQ(Ratios::Ratio(), 2668.f / 1125.f);
    EXPECT_FLOAT_EQ(Ratios::BiggestRatio(), 2.f);
    EXPECT_EQ(Ratios::iOS::iPhone8.ToString(), "[MScreen] Height = 750, Width = 1334");
}
