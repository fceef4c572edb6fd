// The cabinets: buying with the whole price taken at the tap, the nine-unit cap, one cabinet at a
// time, closing back to a refilled shelf, and page flips that always settle.
#include <set>

#include "BathFixture.h"
#include "engine/render/RenderSystem.h"
#include "petcare/bath/Controller.h"
#include "petcare/consumables/NumberSprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// One row: the stars and units before, the number of taps, and what must be left of both. With 150
// stars, five taps buy one unit for 100 and the other four are refused, leaving 50 stars and 4
// units.
struct Purchase {
    const char* name;
    const char* scene;
    int stars, count, taps;
    int starsAfter, countAfter;
};

class Purchases : public BathRoom, public ::testing::WithParamInterface<Purchase> {};

TEST_P(Purchases, QuickTapsSpendOnlyTheStarsThereAre) {
    const Purchase& c = GetParam();
    Boot(c.scene);
    const bool bath = std::string(c.scene) == "Bath";
    ManagerUser::UserInfo.starsAmount = c.stars;
    // At most items 2 and 7 are on the shelf, so the third slot is empty in every row, also where
    // the count starts at 0.
    Stock({{2, c.count}, {7, 1}});
    // The empty third slot opens the room's cabinet.
    game->Tap(Ref(list()->consumablesObj[2]->transform().position()));
    ASSERT_TRUE(game->StepUntil([] { return cabinet() != nullptr; }, 10));
    EXPECT_EQ(cabinet()->scID, bath ? 0 : 1);
    game->Step(15);
    // The assertion covers only the tap reaching the button. A refused purchase passes here too,
    // as in the row that is one star short.
    for (int i = 0; i < c.taps; ++i) ASSERT_TRUE(game->TapObject("Item2"));
    // At once, before any flight has landed.
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, c.starsAfter);
    EXPECT_EQ(Counts(bath)[2], c.countAfter);
    // Read back from the save file: the purchase is already stored before its animation ends.
    EXPECT_EQ(SavedCounts(bath)[2], c.countAfter);
    // Clears what opening logged, so the BACK line found below must come from the closing.
    engine::Log::ClearCaptured();
    game->StepSeconds(2.2f);
    ASSERT_TRUE(game->TapObject("CloseShop"));
    game->Step(3);
    EXPECT_TRUE(engine::Log::Contains("Desplegable SetMode: BACK"));
    EXPECT_EQ(cabinet(), nullptr);
    // In the row that starts with no units, the item gets onto the shelf only through the refill
    // at closing.
    ASSERT_NE(Item(2), nullptr);
    EXPECT_EQ(Item(2)->counter, c.countAfter);
}

// The row name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores. In ninth_unit the first tap reaches 9 units and the second is refused by the cap,
// although 200 stars are left.
INSTANTIATE_TEST_SUITE_P(Cabinets, Purchases,
                         ::testing::Values(Purchase{"five_taps_150_stars", "Bath", 150, 3, 5, 50, 4},
                                           Purchase{"exactly_the_price", "Bath", 100, 0, 1, 0, 1},
                                           Purchase{"one_star_short", "Bath", 99, 3, 1, 99, 3},
                                           Purchase{"ninth_unit", "Bath", 300, 8, 2, 200, 9},
                                           Purchase{"lake_fills_its_own_counts", "Lake", 500, 1, 1, 400, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BathRoom, PricesOfThreeAndFourDigitsStandApartInsideTheTagsPaleField) {
    Boot("Bath");
    engine::GameObject::Find("ShopButton")->GetComponent<Bath::OpenShop>()->OnMouseDown();
    ASSERT_TRUE(game->StepUntil([] { return cabinet() != nullptr; }, 30));
    game->Step(15);
    auto* tag = engine::GameObject::Find("PriceTag");
    ASSERT_NE(tag, nullptr);
    auto* digits = tag->GetComponentInChildren<Consumable::NumberSprite>(true);
    ASSERT_NE(digits, nullptr);
    const float tagX = tag->transform().position().x;
    for (const std::string price : {"100", "450", "1000", "9999"}) {
        SCOPED_TRACE(price);
        digits->SetText(price);
        std::vector<engine::Rect> boxes;
        // No frame runs between two prices, so digits of the previous one may still hang here
        // marked for destruction. Counting them would spoil the comparison with the length of the
        // price.
        for (engine::Transform* d : digits->transform().children())
            if (!d->gameObject().IsMarkedForDestroy())
                boxes.push_back(d->gameObject().GetComponent<engine::SpriteRenderer>()->WorldBounds().value());
        ASSERT_EQ(boxes.size(), price.size());
        // Takes the digits in child order and wants each to begin to the right of where the one
        // before ends.
        for (size_t i = 1; i < boxes.size(); ++i)
            EXPECT_GT(boxes[i].x, boxes[i - 1].x + boxes[i - 1].w) << "digits " << i - 1 << " and " << i << " touch";
        // Right of the tag's star, left of its rounded end, and big enough to read.
        EXPECT_GE(boxes.front().x - tagX, -0.25f);
        // Measured from the tag's own middle, so the limits hold wherever the tag stands on
        // screen.
        EXPECT_LE(boxes.back().x + boxes.back().w - tagX, 0.63f);
        EXPECT_GE(boxes.front().h, 0.25f);
    }
}

TEST_F(BathRoom, TheShopsCloseButtonStandsOnScreenClearOfTheStarCounterOnEveryShape) {
    // One height with three widths gives aspect ratios of about 1.33, 1.78 and 2.
    for (auto [w, h] : {std::pair{1000, 750}, {1334, 750}, {1500, 750}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Boot("Bath", w, h);
        engine::GameObject::Find("ShopButton")->GetComponent<Bath::OpenShop>()->OnMouseDown();
        ASSERT_TRUE(game->StepUntil([] { return cabinet() != nullptr; }, 30));
        game->Step(15);
        auto* cloud = engine::GameObject::Find("StarsCloud");
        ASSERT_NE(cloud, nullptr);
        const engine::Rect counter = engine::RectTransform::Of(*cloud)->ReferenceBounds();
        const auto at = engine::LocateOnScreen("CloseShop");
        ASSERT_TRUE(at.has_value());
        EXPECT_TRUE(at->x > 0 && at->x < float(w) && at->y > 0 && at->y < float(h)) << at->x << ", " << at->y;
        // Its whole round face (0.56 units from the middle out), not only its middle, is out from under the counter.
        const float radius = 0.56f * float(h) / (2.f * engine::Camera::main()->orthographicSize);
        // Screen y grows downwards, so the button's upper edge is its middle minus the radius.
        EXPECT_GT(at->y - radius, counter.y + counter.h) << at->y << " under " << counter.y + counter.h;
        ASSERT_TRUE(game->TapObject("CloseShop"));
        game->Step(3);
        EXPECT_EQ(cabinet(), nullptr);
        // Takes the old game down before the next Boot. The assignment there builds the new
        // harness first and would otherwise have two alive at once.
        game.reset();
    }
}

TEST_F(BathRoom, WhileOneCabinetLoadsOrIsOpenNoOtherOpens) {
    Boot();
    Stock({{0, 2}});
    auto* shop = engine::GameObject::Find("ShopButton")->GetComponent<Bath::OpenShop>();
    // A quick second press, and an empty slot pressed meanwhile.
    shop->OnMouseDown();
    // No frame has run since the first press, so this one meets a cabinet that is still on its
    // way.
    shop->OnMouseDown();
    // Only item 0 is stocked, so the fourth slot is empty and would open the cabinet by itself.
    list()->consumablesObj[3]->OnMouseDown();
    game->Step(5);
    EXPECT_EQ(Live("BathCabinet"), 1);
    // By now the cabinet is open, the other state in which a press must not add a second one.
    shop->OnMouseDown();
    game->Step(5);
    EXPECT_EQ(Live("BathCabinet"), 1);
    game->StepSeconds(0.5f);
    ASSERT_TRUE(game->TapObject("CloseShop"));
    game->Step(3);
    // Closed: the next press opens one again.
    shop->OnMouseDown();
    game->Step(5);
    EXPECT_EQ(Live("BathCabinet"), 1);
}

TEST_F(BathRoom, AFlipDuringAFlipEndsTheFirstAndPagesSettleOnWholeSteps) {
    Boot();
    ASSERT_TRUE(game->TapObject("ShopButton"));
    ASSERT_TRUE(game->StepUntil([] { return cabinet() != nullptr; }, 10));
    game->Step(10);
    const float s = cabinet()->spacing;
    ASSERT_TRUE(game->TapObject("CabinetRight"));
    // Ten frames on, the flip is still under way when the drag begins.
    game->Step(10);
    // A swipe does not wait for the running flip.
    game->Drag({400, 600}, {900, 600}, 6);
    game->Step(10);
    game->Drag({900, 600}, {400, 600}, 6);
    game->Step(60);
    std::set<long> steps;
    for (auto& page : cabinet()->cabinets) {
        const float x = page->localPosition().x;
        // Pages may rest only at whole multiples of the spacing; a flip cut off halfway would
        // leave one in between.
        EXPECT_NEAR(x, std::round(x / s) * s, 1e-3f);
        steps.insert(std::lround(x / s));
    }
    // The set drops duplicates, so two pages stacked in one place would leave a step missing.
    EXPECT_EQ(steps, (std::set<long>{-1, 0, 1}));
    // A flag left set by the flip that was cut short would show here.
    EXPECT_FALSE(cabinet()->isMoving);
}

}  // namespace
