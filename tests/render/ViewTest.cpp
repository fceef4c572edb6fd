// Camera conversions and line geometry.
#include <gtest/gtest.h>

#include "engine/render/LineGeometry.h"
#include "engine/render/View.h"

using namespace engine;

// Checks the camera's conversions between world, screen and target pixels at hand-worked points,
// then the size and vertex count of line meshes. The default view is the baseline: 750 pixels over
// 2 * 3.75 units give 100 pixels per unit. The second camera test changes only position and size.
TEST(View, MainCameraMapsTheReferenceScreenAtOneHundredPixelsPerUnit) {
    View v;  // 1334 x 750, size 3.75
    EXPECT_FLOAT_EQ(v.pixelsPerUnit(), 100.f);
    EXPECT_NEAR(v.WorldBounds().w, 13.34f, 1e-4);
    struct Case { Vec2 world, screen; };
    for (Case c : {Case{{0, 0}, {667, 375}}, Case{{-6.67f, -3.75f}, {0, 0}}, Case{{6.67f, 3.75f}, {1334, 750}},
                   Case{{1, 2}, {767, 575}}}) {
        Vec2 s = v.WorldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        Vec2 w = v.ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
    }
    // Target pixels are y down.
    Vec2 px = v.WorldToPixels().Apply({1, 2});
    // Screen y for this point is 575 from the bottom, so counted from the top it is 750 - 575 =
    // 175.
    EXPECT_NEAR(px.x, 767, 1e-3);
    EXPECT_NEAR(px.y, 175, 1e-3);
}

TEST(View, MovedAndZoomedCamera) {
    View v;
    v.position = {2, 1};
    v.orthographicSize = 7.5f;  // zoomed out twice
    EXPECT_FLOAT_EQ(v.pixelsPerUnit(), 50.f);
    Vec2 s = v.WorldToScreen({2, 1});
    EXPECT_NEAR(s.x, 667, 1e-3);
    EXPECT_NEAR(s.y, 375, 1e-3);
    // 50 pixels right of the centre at 50 pixels per unit is one unit, added to the camera's x of
    // 2.
    Vec2 w = v.ScreenToWorld({717, 375});
    EXPECT_NEAR(w.x, 3, 1e-4);
}

TEST(LineGeometry, SegmentsBecomeQuadsOfTheGivenWidth) {
    auto m = BuildLineMesh({{0, 0}, {10, 0}}, 2, 2);
    ASSERT_EQ(m.positions.size(), 6u);
    float minY = 1e9, maxY = -1e9;
    for (Vec2 p : m.positions) { minY = std::min(minY, p.y); maxY = std::max(maxY, p.y); }
    // The width of 2 is split evenly, one unit on each side of the line.
    EXPECT_FLOAT_EQ(minY, -1);
    EXPECT_FLOAT_EQ(maxY, 1);
    // Too few distinct points draw nothing instead of dividing by zero.
    EXPECT_TRUE(BuildLineMesh({{1, 1}, {1, 1}}, 2, 2).positions.empty());
    EXPECT_TRUE(BuildLineMesh({}, 2, 2).positions.empty());
    // A bend adds joint wedges.
    EXPECT_EQ(BuildLineMesh({{0, 0}, {1, 0}, {1, 1}}, 0.2f, 0.2f).positions.size(), 6u * 2 + 6u);
}
