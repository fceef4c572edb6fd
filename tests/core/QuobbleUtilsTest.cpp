// Shuffles, random helpers and the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/quobble/Utils.h"
#include "core/utils/Int2dArray.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"

using Quobble::Utils;

// Checks shuffles, array helpers, random ranges and the two-dimensional grid. Random tests fix the
// seed first, so that a run can be repeated, and then assert properties over many draws instead of
// exact values. Grid tests fill the cells with their own running index, so that each expected list
// can be read as positions in the grid. The seed and the captured log are shared state, which is
// why tests set or clear them before use.
TEST(QuobbleUtils, ShuffleIsASingleCycleSoEveryElementMoves) {
    engine::Random::Seed(7);
    // The smallest size is 2, as a single element has nowhere else to go. For 2 the swap is the
    // only possible result.
    for (int n : {2, 3, 5, 9}) {
        for (int round = 0; round < 200; ++round) {
            auto a = Utils::IndexedArray(n);
            Utils::Shuffle(a);
            for (int i = 0; i < n; ++i) ASSERT_NE(a[i], i) << "n=" << n;
            std::vector<int> sorted = a;
            std::sort(sorted.begin(), sorted.end());
            // Sorting back to 0..n-1 proves that no element was lost or doubled.
            ASSERT_EQ(sorted, Utils::IndexedArray(n));
        }
    }
    // One element and none are the sizes where nothing can move; both must come back unchanged.
    std::vector<int> one{42}, none;
    Utils::Shuffle(one);
    Utils::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_TRUE(none.empty());
}

TEST(QuobbleUtils, ShuffleArrayIsUniform) {
    engine::Random::Seed(11);
    // Two elements: unchanged about half of the time.
    int unchanged = 0;
    for (int i = 0; i < 4000; ++i) {
        std::array<int, 2> a{0, 1};
        Utils::ShuffleArray(a);
        // Adds 1 when the first element is still in place, which for two elements means the order
        // is unchanged.
        unchanged += a[0] == 0;
    }
    EXPECT_NEAR(unchanged / 4000.0, 0.5, 0.05);

    // Three elements: all six orders come out, each close to a sixth.
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) seen[Utils::ShuffledIndexArray(3)]++;
    ASSERT_EQ(seen.size(), 6u);
    // 6000 draws over 6 orders give 1000 each. The standard deviation is about 29, so 150 leaves
    // roughly five of them as margin.
    for (auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
}

TEST(QuobbleUtils, ShuffleArray2KeepsPairsAligned) {
    engine::Random::Seed(3);
    std::vector<int> keys = Utils::IndexedArray(8);
    std::vector<std::string> names;
    for (int k : keys) names.push_back("n" + std::to_string(k));
    Utils::ShuffleArray2(keys, names);
    EXPECT_NE(keys, Utils::IndexedArray(8));
    // Each name was built from its key, so a pair that came apart would show as a number that does
    // not match.
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(names[i], "n" + std::to_string(keys[i]));
}

TEST(QuobbleUtils, ArrayHelpers) {
    EXPECT_EQ(Utils::PopulatedArray(3, 7), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(Utils::ColoredArray(engine::Color::Red(), 2).size(), 2u);
    std::vector<int> a{4, 5, 6, 5};
    // The result is an index: 5 stands at 1 and at 3, and the first is returned. A missing value
    // gives -1, so the result must not be used as a truth value.
    EXPECT_EQ(Utils::ContainsInt(a, 5), 1);
    EXPECT_EQ(Utils::ContainsInt(a, 9), -1);
    EXPECT_TRUE(Utils::Contains(a, 6));
    EXPECT_FALSE(Utils::Contains(a, 0));
    EXPECT_TRUE(Utils::IndexedArray(0).empty());
}

TEST(QuobbleUtils, RandomVectorsStayInTheirRanges) {
    engine::Random::Seed(5);
    for (int i = 0; i < 500; ++i) {
        auto u = Utils::RandomVector3Unsigned(2.f);
        for (float v : {u.x, u.y, u.z}) ASSERT_TRUE(v >= 0.f && v <= 2.f);
        auto s = Utils::RandomVector3(3.f, 0);
        for (float v : {s.x, s.y, s.z}) ASSERT_TRUE(v >= -3.f && v <= 3.f);
        // The second argument limits the axes: 0 varies all three, 1 keeps z at zero and 2 gives
        // the zero vector.
        auto flat = Utils::RandomVector3(3.f, 1);
        ASSERT_EQ(flat.z, 0.f);
        ASSERT_EQ(Utils::RandomVector3(3.f, 2), engine::Vec3{});
        auto v2 = Utils::RandomVector2(4);
        // The parts are whole numbers below the argument, so 4 gives 0 to 3. The last comparison
        // fails for a fraction.
        for (float v : {v2.x, v2.y}) ASSERT_TRUE(v >= 0.f && v <= 3.f && v == float(int(v)));
    }
}

TEST(QuobbleUtils, IntegerRangeWithReversedBoundsEqualsTheSwappedRange) {
    std::vector<int> reversed, swapped;
    engine::Random::Seed(99);
    for (int i = 0; i < 50; ++i) reversed.push_back(engine::Random::Range(9, 2));
    // Seeding again with the same number replays the same random stream, so a difference could
    // only come from the order of the bounds.
    engine::Random::Seed(99);
    for (int i = 0; i < 50; ++i) swapped.push_back(engine::Random::Range(2, 9));
    EXPECT_EQ(reversed, swapped);
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
}

TEST(QuobbleUtils, PrintAndStringifyWriteTheLogLines) {
    engine::Log::SetEcho(false);
    engine::Log::ClearCaptured();
    const char* words[] = {"a", nullptr, "c"};
    Utils::printArray(words);
    // A space goes before each entry, and the null one adds no text, which leaves two spaces
    // between a and c.
    EXPECT_TRUE(engine::Log::Contains(" a  c"));
    std::vector<std::vector<int>> rows{{1, 2}, {3, 4}};
    // Each number has a space before it and each row ends with a line break. The same text is both
    // returned and logged.
    EXPECT_EQ(Utils::Stringify(rows), " 1 2\n 3 4\n");
    EXPECT_TRUE(engine::Log::Contains(" 1 2\n 3 4\n"));
}

TEST(Int2dArray, RowMajorReadsAndWrites) {
    // 4 columns, 3 rows, filled 0..11 through the running-value constructor.
    Int2dArray g(4, 3, 0, [](int& v) { ++v; });
    EXPECT_EQ(g.length, 12);
    EXPECT_EQ(g(1, 2), 6);
    EXPECT_EQ(g[7], 7);
    EXPECT_EQ(g.GetRow(2), (std::vector<int>{8, 9, 10, 11}));
    EXPECT_EQ(g.GetCol(1), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(g.GetSegment(10, 5), (std::vector<int>{10, 11}));  // clipped at the end
    // Starts at row 0, column 1 and moves one row down and one column right each time, 5 cells
    // further on, until it reaches the edge.
    EXPECT_EQ(g.GetDiagonal(0, 1, 0, Int2dArray::Direction::Down, Int2dArray::Direction::Right),
              (std::vector<int>{1, 6, 11}));
    EXPECT_EQ(g.GetDiagonal(2, 3, 0, Int2dArray::Direction::Up, Int2dArray::Direction::Left),
              (std::vector<int>{11, 6, 1}));
    // The arguments are column, row, width and height, so the column comes first, unlike in g(row,
    // column).
    EXPECT_EQ(g.GetRect1d(1, 1, 2, 2), (std::vector<int>{5, 6, 9, 10}));
    EXPECT_EQ(g.GetRect2d(1, 1, 2, 2), (std::vector<std::vector<int>>{{5, 6}, {9, 10}}));
    EXPECT_EQ(g.GetRect1d(3, 2, 5, 5), (std::vector<int>{11}));  // the part inside the grid

    g.SetRect(0, 0, 2, 2, -1);
    g.SetCol(3, 9);
    EXPECT_EQ(g.Stringify(), "-1 -1 2 9 \n-1 -1 6 9 \n8 9 10 9 \n");
    EXPECT_EQ(Int2dArray(2, 1, 5).Stringify1Line(), "5 5 ");
    // Rows run from 0 to 2, so row 3 is refused with an exception, while the segment and rectangle
    // reads above are clipped.
    EXPECT_THROW(g(3, 0), std::out_of_range);
}

TEST(Int2dArray, ShufflesOnlyMoveCellsWithinTheirSet) {
    engine::Random::Seed(1);
    Int2dArray g(5, 4, 0, [](int& v) { ++v; });
    g.ShuffleRow(1);
    auto row = g.GetRow(1);
    std::sort(row.begin(), row.end());
    EXPECT_EQ(row, (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(g.GetRow(0), (std::vector<int>{0, 1, 2, 3, 4}));
    // ShuffleRect takes row, column, rows, columns, while GetRect1d below takes column, row,
    // width, height. Both calls name the same six cells.
    g.ShuffleRect(2, 1, 2, 3);  // rows 2-3, columns 1-3
    auto rect = g.GetRect1d(1, 2, 3, 2);
    std::sort(rect.begin(), rect.end());
    EXPECT_EQ(rect, (std::vector<int>{11, 12, 13, 16, 17, 18}));
    EXPECT_EQ(g(2, 0), 10);  // outside the rectangle
    EXPECT_EQ(g(3, 4), 19);
}
