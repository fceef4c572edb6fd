// UI rectangles: anchors, pivots and sizes put rectangles where layouts expect them.
#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {
bool RectNear(Rect a, Rect b, float tol = 0.01f) {
    return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol && std::fabs(a.w - b.w) < tol && std::fabs(a.h - b.h) < tol;
}
}  // namespace

TEST_F(UiFixture, CanvasCoversTheReferenceScreen) {
    RectTransform* rt = canvas->rectTransform();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
    EXPECT_TRUE(RectNear(rt->ReferenceBounds(), {0, 0, 1334, 750}));
    EXPECT_TRUE(RectNear(rt->WorldBounds(), {0, 0, 1334, 750}));
}

TEST_F(UiFixture, AnchorsAndPivotsPlaceRectangles) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect expect;  // reference pixels, top-left origin
    };
    const Case cases[] = {
        // Top-left corner, pivot there, 100 x 50 at (10, -20): 10 from the left, 20 down.
        {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {10, 20, 100, 50}},
        // Bottom-right corner with a centred pivot.
        {{1, 0}, {1, 0}, {0.5f, 0.5f}, {100, 100}, {-50, 50}, {1234, 650, 100, 100}},
        // Stretched across the width with 20 units of margin each side, at the top.
        {{0, 1}, {1, 1}, {0.5f, 1}, {-40, 80}, {0, 0}, {20, 0, 1294, 80}},
        // Filling the parent.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1334, 750}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = ui::CreateRect("r", &canvas->transform(), {10, 10});
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        Rect got = rt->ReferenceBounds();
        EXPECT_TRUE(RectNear(got, c.expect)) << got.x << "," << got.y << " " << got.w << "x" << got.h;
        EXPECT_NEAR(Vec2::Distance(rt->anchoredPosition(), c.anchored), 0.f, 1e-3);
    }
}

TEST_F(UiFixture, ResizingAParentKeepsChildrenOnTheirAnchors) {
    RectTransform* panel = ui::CreateRect("Panel", &canvas->transform(), {400, 200});
    RectTransform* corner = ui::CreateRect("Corner", &panel->transform(), {40, 40}, {-5, -5}, {1, 1});
    Rect before = corner->ReferenceBounds();
    EXPECT_TRUE(RectNear(before, {1334 / 2.f + 200 - 45, 375 - 100 + 5, 40, 40}));
    panel->SetSizeDelta({600, 300});
    EXPECT_EQ(corner->anchoredPosition(), Vec2(-5, -5));
    EXPECT_TRUE(RectNear(corner->ReferenceBounds(), {1334 / 2.f + 300 - 45, 375 - 150 + 5, 40, 40}));

    // Moving through the Transform (as the flying stars do, in screen pixels) agrees with the rectangle.
    corner->transform().SetPosition({100, 700, 0});
    Rect moved = corner->ReferenceBounds();
    EXPECT_TRUE(RectNear(moved, {60, 50, 40, 40})) << moved.x << "," << moved.y;
    // Rotation and scale apply to hits as they do to drawing.
    RectTransform* spun = ui::CreateRect("Spun", &canvas->transform(), {200, 20});
    spun->transform().SetLocalRotation(90);
    Vec2 c = spun->transform().position().xy();
    EXPECT_TRUE(spun->ContainsWorldPoint(c + Vec2(0, 90)));
    EXPECT_FALSE(spun->ContainsWorldPoint(c + Vec2(90, 0)));
}

// Lookups by kind (a bit test, then a cast only where needed) find what a full search would, also
// for subclasses and after a component of the kind is gone.
TEST_F(UiFixture, ComponentLookupsFollowWhatTheObjectHolds) {
    Image* image = ui::CreateImage("Picture", &canvas->transform(), {40, 40}, {}, "");
    GameObject& g = image->gameObject();
    RectTransform* rect = image->rectTransform();
    EXPECT_EQ(g.GetComponent<RectTransform>(), rect);
    EXPECT_EQ(g.GetComponent<Graphic>(), image);
    EXPECT_EQ(g.GetComponent<Image>(), image);
    EXPECT_EQ(g.GetComponent<Text>(), nullptr);  // a graphic, but not this one
    EXPECT_EQ(g.GetComponent<Mask>(), nullptr);
    EXPECT_EQ(canvas->gameObject().GetComponent<Canvas>(), canvas);
    EXPECT_EQ(image->canvas(), canvas);

    Text* label = g.AddComponent<Text>();
    EXPECT_EQ(g.GetComponents<Graphic>(), (std::vector<Graphic*>{image, label}));
    EXPECT_EQ(g.GetComponents<Text>(), std::vector<Text*>{label});
    g.AddComponent<Mask>();
    EXPECT_NE(g.GetComponent<Mask>(), nullptr);

    Destroy(image);
    h->Step();
    EXPECT_EQ(g.GetComponent<Image>(), nullptr);
    EXPECT_EQ(g.GetComponent<Graphic>(), label);
    EXPECT_EQ(g.GetComponent<RectTransform>(), rect);
    EXPECT_NE(g.GetComponent<Mask>(), nullptr);

    GameObject* plain = GameObject::Create("Plain", &canvas->transform());
    RectTransform* first = RectTransform::Of(*plain);
    Destroy(first);
    h->Step();
    EXPECT_EQ(plain->GetComponent<RectTransform>(), nullptr);
    RectTransform* again = RectTransform::Of(*plain);
    EXPECT_EQ(plain->GetComponent<RectTransform>(), again);
}
