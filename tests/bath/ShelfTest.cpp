// The consumables shelf: its ring layouts, units used up over contacts with the pet, bath balls,
// and the refills around a cabinet.
#include <set>

#include "BathFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Consumable::BathTypes;

struct Layout {
    const char* name;
    std::vector<int> ids;
    int scrolls;  // + right, - left
    size_t objects;
    bool clone, arrows;
};

class ShelfLayouts : public BathRoom, public ::testing::WithParamInterface<Layout> {};

TEST_P(ShelfLayouts, TheRingHoldsOneObjectPerPlaceAndTheWindowShowsDistinctPickableItems) {
    const Layout& c = GetParam();
    Boot();
    std::vector<std::pair<int, int>> counts;
    for (int id : c.ids) counts.push_back({id, 2});
    Stock(counts);
    for (int i = 0; i < std::abs(c.scrolls); ++i) {
        ASSERT_TRUE(game->TapObject(c.scrolls > 0 ? "ShelfRight" : "ShelfLeft"));
        game->Step(45);
    }
    auto* l = list();
    ASSERT_EQ(l->consumables.size(), c.objects);
    EXPECT_EQ(l->hasClone, c.clone);
    EXPECT_EQ(l->rightArrow->activeSelf(), c.arrows);
    const float sep = l->separation;
    std::set<int> places, windowIds;
    for (auto& r : l->consumables) {
        const float x = r->transform().localPosition().x;
        const int place = int(std::lround(x / sep));
        EXPECT_NEAR(x, float(place) * sep, 1e-3f) << c.name;
        places.insert(place);
        const bool inWindow = place >= 0 && place < Consumable::ConsumablesList::kSlots;
        EXPECT_EQ(r->canPick, inWindow) << c.name << " at " << place;
        if (inWindow) {
            windowIds.insert(r->id);
            EXPECT_FALSE(r->anim()->IsInState("BathOut")) << c.name << " at " << place;
        }
    }
    // Every place taken once: -1 .. n-2 for a ring, the slots from 0 otherwise.
    EXPECT_EQ(places.size(), c.objects) << c.name;
    EXPECT_EQ(*places.begin(), c.objects > 4 ? -1 : 0) << c.name;
    EXPECT_EQ(windowIds.size(), std::min<size_t>(c.ids.size(), 4)) << c.name;
    // Remaining slots of a short shelf open the cabinet.
    if (c.ids.size() < 4) {
        EXPECT_EQ(l->consumablesObj[c.ids.size()]->type, BathTypes::None);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShelfLayouts,
                         ::testing::Values(Layout{"three", {0, 7, 14}, 0, 3, false, false},
                                           Layout{"four", {0, 1, 7, 14}, 0, 4, false, false},
                                           Layout{"five", {0, 1, 7, 8, 14}, 0, 6, true, true},
                                           Layout{"five_right", {0, 1, 7, 8, 14}, 1, 6, true, true},
                                           Layout{"five_left_twice", {0, 1, 7, 8, 14}, -2, 6, true, true},
                                           Layout{"seven", {0, 1, 2, 7, 8, 14, 15}, 0, 7, false, true},
                                           Layout{"seven_right_thrice", {0, 1, 2, 7, 8, 14, 15}, 3, 7, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BathRoom, ASoapsUseTimeAddsUpOverContactsAndEachUnitIsSavedAtOnce) {
    Boot();
    Stock({{0, 3}, {7, 2}});
    const float life = list()->lifes[0];
    HoldOnPet(Item(0), life * 0.5f);
    EXPECT_TRUE(engine::Log::Contains("START Consumable"));
    EXPECT_FALSE(engine::Log::Contains("Remove"));
    EXPECT_LT(Item(0)->lifeCount, life);
    // The second contact only needs what is left of the unit.
    HoldOnPet(Item(0), life * 0.5f + 0.4f);
    EXPECT_TRUE(engine::Log::Contains("Remove"));
    EXPECT_EQ(SavedCounts()[0], 2);
    EXPECT_EQ(Item(0)->counter, 2);
}

TEST_F(BathRoom, TheLastUnitOfAShortShelfLeavesAnEmptySlotThatOpensTheCabinet) {
    Boot();
    Stock({{0, 1}, {7, 2}});
    auto* slot = Item(0);
    HoldOnPet(slot, list()->lifes[0] + 0.3f);
    EXPECT_EQ(SavedCounts()[0], 0);
    EXPECT_EQ(slot->type, BathTypes::None);
    EXPECT_EQ(slot->transform().localPosition().x, 0.f);
    engine::Log::ClearCaptured();
    game->Tap(Ref(slot->transform().position()));
    game->Step(3);
    EXPECT_TRUE(engine::Log::Contains("Open Shop"));
    EXPECT_TRUE(engine::Log::Contains("Desplegable SetMode: INVISIBLE"));
    EXPECT_NE(cabinet(), nullptr);
}

// Seven kinds, scrolled twice: the item used up in the window leaves, every object to its right
// slides one place left, and no two end in one place; the slot objects outlive it all.
TEST_F(BathRoom, UsingUpAnItemOnAScrolledRingClosesTheGapAndKeepsTheSlots) {
    Boot();
    Stock({{0, 1}, {1, 2}, {2, 2}, {3, 2}, {7, 2}, {8, 2}, {14, 1}});
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(game->TapObject("ShelfRight"));
        game->Step(45);
    }
    Consumable::Consumable* soap = Item(0);
    ASSERT_NE(soap, nullptr);
    HoldOnPet(soap, list()->lifes[0] + 0.3f);
    game->Step(60);
    auto* l = list();
    ASSERT_EQ(l->consumables.size(), 6u);
    std::set<long> places;
    for (auto& r : l->consumables) places.insert(std::lround(r->transform().localPosition().x / l->separation));
    EXPECT_EQ(places, (std::set<long>{-1, 0, 1, 2, 3, 4}));
    for (auto& r : l->consumables)
        if (r->canPick) {
            EXPECT_FALSE(r->anim()->IsInState("BathOut"));
        }
    for (auto& slot : l->consumablesObj) EXPECT_NE(slot.get(), nullptr);
    // A cabinet's close refills from the slots again.
    l->ClearList();
    l->SetConsumables(true);
    game->Step(40);
    EXPECT_EQ(l->consumables.size(), 6u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(l->consumables[size_t(k)].get(), l->consumablesObj[size_t(k)].get());
}

// Five kinds scrolled once: the ball in the first slot dissolves, the ring closes to four and
// every item in the window shows, the last one sliding in past the window's edge.
TEST_F(BathRoom, AFiveKindRingClosesToFourVisibleItemsAfterItsBall) {
    Boot();
    Stock({{0, 2}, {1, 2}, {7, 2}, {8, 2}, {14, 1}});
    ASSERT_TRUE(game->TapObject("ShelfRight"));
    game->Step(45);
    Consumable::Consumable* ball = Item(14);
    ASSERT_NE(ball, nullptr);
    game->app().QueuePath({Ref(ball->transform().position()), Pet()}, 10);
    game->Step(14);
    ASSERT_TRUE(game->StepUntil([] { return !list()->usingBall; }, 600));
    game->Step(60);
    auto* l = list();
    ASSERT_EQ(l->consumables.size(), 4u);
    EXPECT_FALSE(l->hasClone);
    EXPECT_FALSE(l->rightArrow->activeSelf());
    std::set<int> ids;
    for (auto& r : l->consumables) {
        EXPECT_TRUE(r->canPick);
        EXPECT_FALSE(r->anim()->IsInState("BathOut")) << r->id;
        ids.insert(r->id);
    }
    EXPECT_EQ(ids, (std::set<int>{0, 1, 7, 8}));
}

// A bath ball dissolves while the child buys another of its kind: the purchase stays, and the
// unit used comes off the profile's count, not off the count the shelf had cached.
TEST_F(BathRoom, ABallPaysTenStarsAndAPurchaseWhileItDissolvesIsKept) {
    Boot();
    Stock({{0, 2}, {7, 2}, {14, 1}});
    const int stars = ManagerUser::UserInfo.starsAmount;
    Consumable::Consumable* ball = Item(14);
    ASSERT_NE(ball, nullptr);
    game->app().QueuePath({Ref(ball->transform().position()), Pet()}, 10);
    game->Step(14);
    ASSERT_TRUE(list()->usingBall);
    ASSERT_TRUE(game->TapObject("ShopButton"));
    ASSERT_TRUE(game->StepUntil([] { return cabinet() != nullptr; }, 10));
    game->Step(10);
    ASSERT_TRUE(game->TapObject("CabinetLeft"));  // the balls' page comes into view
    game->Step(45);
    ASSERT_TRUE(game->TapObject("Item14"));
    game->Step(3);
    EXPECT_EQ(ManagerUser::UserInfo.bathConsumables[14], 2);
    game->StepSeconds(2.5f);
    ASSERT_TRUE(game->TapObject("CloseShop"));
    ASSERT_TRUE(game->StepUntil([] { return !list()->usingBall; }, 600));
    game->StepSeconds(2.f);
    EXPECT_EQ(SavedCounts()[14], 1);
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, stars - 100 + 10);
    ASSERT_NE(Item(14), nullptr);
    EXPECT_EQ(Item(14)->counter, 1);
}

// Each bath ball tints the lake its own colour while it lasts.
TEST_F(BathRoom, ABallAtTheLakeTintsTheWaterWithItsOwnColour) {
    Boot("Lake");
    Stock({{0, 1}, {16, 1}});
    auto* water = list()->lakeWater.get();
    ASSERT_NE(water, nullptr);
    const engine::Color before = water->color;
    Consumable::Consumable* ball = Item(16);
    ASSERT_NE(ball, nullptr);
    game->app().QueuePath({Ref(ball->transform().position()), Pet()}, 10);
    game->Step(14);
    ASSERT_TRUE(list()->usingBall);
    EXPECT_EQ(water->color, engine::Color::Hex(0xfff3a8)) << "the glitter ball's pale yellow";
    EXPECT_NE(water->color, before);
}

}  // namespace

// A unit taken from an item that has none left (a second touch in the frame it ran out) leaves none,
// not a debt the next purchase would pay off.
TEST_F(BathRoom, UsingAnItemWithNoneLeftKeepsItsCountAtZero) {
    Boot();
    Stock({{0, 1}, {7, 2}});
    EXPECT_EQ(list()->UseUnit(0), 0);
    EXPECT_EQ(list()->UseUnit(0), 0);
    EXPECT_EQ(SavedCounts()[0], 0);
    EXPECT_EQ(list()->UseUnit(7), 1);
    EXPECT_EQ(SavedCounts()[7], 1);
}
