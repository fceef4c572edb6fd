// The hub's strip: pages, drags and their snapping, arrows, the idle nudge, one movement at a time.
#include "HubFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace {

struct DragCase {
    const char* name;
    MoonpuffWorld from;
    float fromX, toX;        // pointer, reference pixels
    MoonpuffWorld duringDrag;  // the world the drag leaves behind
    MoonpuffWorld after;
    float restX;             // where the strip ends, as a multiple of maxX (NAN: where the finger left it)
};

}  // namespace

TEST_F(HubTest, FirstStartShowsTheSlothsPage) {
    auto* hub = BootHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->maxX, 1334);
    EXPECT_FLOAT_EQ(X(hub), float(hub->maxX));
    EXPECT_EQ(MenuControler::moonpuffWorld, MoonpuffWorld::Wild);
    EXPECT_TRUE(MenuControler::canMove);
    // On the first page only the right arrow shows.
    EXPECT_FALSE(hub->leftArrow.get()->activeSelf());
    EXPECT_TRUE(hub->rightArrow.get()->activeSelf());
}

TEST_F(HubTest, DragsSnapToTheNextPageOrRestWhereTheFingerLeft) {
    const DragCase cases[] = {
        // A short swipe left on the middle page goes on to the unicorn.
        {"short left from Hair", MoonpuffWorld::Hair, 900, 600, MoonpuffWorld::Hair, MoonpuffWorld::Sweet, -1},
        {"short right from Hair", MoonpuffWorld::Hair, 600, 900, MoonpuffWorld::Hair, MoonpuffWorld::Wild, 1},
        // Past the middle of the next page: the world changes under the finger, and there is no snap.
        {"long left from Hair", MoonpuffWorld::Hair, 1150, 150, MoonpuffWorld::Sweet, MoonpuffWorld::Sweet, NAN},
        // From the sloth, a long swipe crosses into the cat's page and carries on to the unicorn.
        {"long left from Wild", MoonpuffWorld::Wild, 1150, 0, MoonpuffWorld::Hair, MoonpuffWorld::Sweet, -1},
        {"short left from Wild", MoonpuffWorld::Wild, 900, 600, MoonpuffWorld::Wild, MoonpuffWorld::Hair, 0},
        {"short right from Sweet", MoonpuffWorld::Sweet, 600, 900, MoonpuffWorld::Sweet, MoonpuffWorld::Hair, 0},
    };
    auto* hub = BootHub();
    ASSERT_NE(hub, nullptr);
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        MenuControler::moonpuffWorld = c.from;
        hub->transform().SetLocalPosition({hub->PageX(c.from), 0, 0});
        game->Step();
        const float startX = X(hub);
        game->app().PointerDown({c.fromX, 720});
        game->Step();
        for (int i = 1; i <= 12; ++i) {
            game->app().PointerMove({c.fromX + (c.toX - c.fromX) * float(i) / 12.f, 720});
            game->Step();
        }
        game->Step(2);
        EXPECT_EQ(MenuControler::moonpuffWorld, c.duringDrag);
        EXPECT_NEAR(X(hub), std::clamp(startX + (c.toX - c.fromX), -1334.f, 1334.f), 1.f);
        game->app().PointerUp({c.toX, 720});
        game->StepSeconds(1.f);
        EXPECT_EQ(MenuControler::moonpuffWorld, c.after);
        if (std::isnan(c.restX)) EXPECT_NEAR(X(hub), startX + (c.toX - c.fromX), 1.f);
        else EXPECT_FLOAT_EQ(X(hub), c.restX * float(hub->maxX));
    }
}

TEST_F(HubTest, ArrowsPageByOneAndIgnoreATapWhileAPageIsOnItsWay) {
    auto* hub = BootHub(MoonpuffWorld::Hair);
    ASSERT_TRUE(game->TapObject("ArrowLeft"));
    game->StepSeconds(0.25f);
    const float halfway = X(hub);
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 1334.f);
    // Halfway to the sloth the strip is right of 0: the left arrow has nowhere further to go.
    hub->InstantMoveScene(true);
    game->StepSeconds(1.f);
    EXPECT_FLOAT_EQ(X(hub), 1334.f);
    EXPECT_EQ(MenuControler::moonpuffWorld, MoonpuffWorld::Wild);
    EXPECT_FALSE(hub->leftArrow.get()->activeSelf());

    // Right twice: the cat, then the unicorn, whose page hides the right arrow.
    hub->InstantMoveScene(false);
    game->StepSeconds(1.f);
    EXPECT_FLOAT_EQ(X(hub), 0.f);
    hub->InstantMoveScene(false);
    game->StepSeconds(1.f);
    EXPECT_FLOAT_EQ(X(hub), -1334.f);
    EXPECT_EQ(MenuControler::moonpuffWorld, MoonpuffWorld::Sweet);
    EXPECT_FALSE(hub->rightArrow.get()->activeSelf());
    EXPECT_TRUE(hub->leftArrow.get()->activeSelf());
}

TEST_F(HubTest, ANewMovementStopsTheRunningOneSoTheWorldNamesThePageShown) {
    auto* hub = BootHub(MoonpuffWorld::Hair);
    hub->InstantMoveScene(false);  // on its way to the unicorn
    game->StepSeconds(0.2f);
    // A short swipe right during the page move: the strip is still nearer the cat, so it goes to the
    // sloth; the arrow's page move must not pull it back to the unicorn afterwards.
    game->Drag({600, 720}, {800, 720}, 8);
    game->StepSeconds(1.5f);
    EXPECT_FALSE(hub->IsMoving());
    EXPECT_FLOAT_EQ(X(hub), hub->PageX(MenuControler::moonpuffWorld));
}

TEST_F(HubTest, ALongSwipeDuringAnArrowMoveRestsWhereTheFingerLeaves) {
    auto* hub = BootHub(MoonpuffWorld::Hair);
    hub->InstantMoveScene(false);  // the arrow's move towards the unicorn
    game->StepSeconds(0.1f);
    // Past the middle of the next page: no snap, so the strip stays where the finger let go, unless
    // the arrow's move was left running and drags it on.
    const float startX = X(hub);
    game->app().PointerDown({1150, 720});
    game->Step();
    for (int i = 1; i <= 12; ++i) {
        game->app().PointerMove({1150.f - 1000.f * float(i) / 12.f, 720});
        game->Step();
    }
    game->app().PointerUp({150, 720});
    const float released = X(hub);
    EXPECT_NEAR(released, std::clamp(startX - 1000.f, -1334.f, 1334.f), 40.f);
    game->StepSeconds(1.5f);
    EXPECT_FALSE(hub->IsMoving());
    EXPECT_NEAR(X(hub), released, 1.f);
}

TEST_F(HubTest, IdleNudgeShowsTheStripMovesAndSettlesOnItsPageKeepingY) {
    auto* hub = BootHub(MoonpuffWorld::Sweet);
    hub->afkTimeSetting = 1.f;
    hub->transform().SetLocalPosition({-1334.f, 12.f, 0});
    float maxSeen = -1334.f;
    ASSERT_TRUE(game->StepUntil([&] { return hub->IsMoving(); }, 120));
    hub->afkTimeSetting = 1000.f;  // just the one nudge
    for (int i = 0; i < 60; ++i) {
        game->Step();
        maxSeen = std::max(maxSeen, X(hub));
    }
    // 40 % of the 190 unit nudge, to the right on the last page.
    EXPECT_NEAR(maxSeen - -1334.f, 76.f, 4.f);
    EXPECT_FLOAT_EQ(X(hub), -1334.f);
    EXPECT_FLOAT_EQ(hub->transform().localPosition().y, 12.f);
}

TEST_F(HubTest, NothingMovesWhileAnOverlayHoldsTheStrip) {
    auto* hub = BootHub(MoonpuffWorld::Hair);
    MenuControler::canMove = false;
    game->Drag({900, 720}, {600, 720}, 10);
    hub->InstantMoveScene(true);
    game->StepSeconds(1.f);
    EXPECT_FLOAT_EQ(X(hub), 0.f);
    EXPECT_EQ(MenuControler::moonpuffWorld, MoonpuffWorld::Hair);
}

TEST_F(HubTest, WorldOfAStripPositionUsesHalfOfMaxX) {
    auto* hub = BootHub();
    hub->maxX = 1920;
    EXPECT_EQ(hub->WorldAt(-961), MoonpuffWorld::Sweet);
    EXPECT_EQ(hub->WorldAt(-960), MoonpuffWorld::Hair);
    EXPECT_EQ(hub->WorldAt(960), MoonpuffWorld::Hair);
    EXPECT_EQ(hub->WorldAt(961), MoonpuffWorld::Wild);
    EXPECT_FLOAT_EQ(hub->PageX(MoonpuffWorld::None), 0.f);
}
