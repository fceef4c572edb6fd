// Fruit slicing and milkshake through the running game: a whole game from the shop to the drink and
// the stars it pays, quick purchases, advert-fruit flags read by fruit id, and the glass handed over
// once however often it enters the spot.
#include <gtest/gtest.h>

#include "core/main/Main.h"
#include "core/profile/ManagerUser.h"
#include "core/scenes/ManagerScenes.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "harness/GameHarness.h"
#include "minigames/ninjafruit/Controller.h"

using NinjaFruit::Controller;

namespace {

// Fetched anew at each call, so it is null until the scene has its controller and follows a scene
// reload. A pointer kept in a local does not.
Controller* cc() { return Controller::cc.get(); }

// World point to screen pixel: 100 pixels a unit from the centre of a 1334 by 750 screen, with y
// turned downwards. (1, -2) becomes (767, 575). Tests on another screen size must use
// LocateOnScreen instead.
engine::Vec2 OnScreen(engine::Vec3 p) { return {667.f + p.x * 100.f, 375.f - p.y * 100.f}; }

// The star balance is overwritten in memory only, after the scene is up; a negative value leaves
// the loaded one. The wait uses EXPECT because ASSERT cannot return from a function with a result,
// so on a failed start the caller still gets a game, perhaps without a controller.
std::unique_ptr<testing_support::GameHarness> Boot(int stars = -1, int width = 0, int height = 0) {
    testing_support::HarnessOptions o;
    o.scene = "NinjaFruit";
    o.width = width;
    o.height = height;
    auto game = std::make_unique<testing_support::GameHarness>(o);
    EXPECT_TRUE(game->StepUntil([] { return cc() && cc()->ShopButton(0); }, 60));
    game->Step(3);
    if (stars >= 0) ManagerUser::UserInfo.starsAmount = stars;
    return game;
}

// Drops the profile in memory and loads it again, so the number comes from what was saved. This
// replaces the live UserInfo, so check the balance in memory before calling it.
int StarsOnDisk() {
    ManagerUser::Reset();
    ManagerUser::DataLoad();
    return ManagerUser::UserInfo.starsAmount;
}

TEST(NinjaFruitGame, BuyingPlayingSlicingMixingAndTheDrinkPayWhatEachStepPromises) {
    using NinjaFruit::Phase;
    auto game = Boot(200);
    auto* c = cc();
    EXPECT_EQ(c->phase(), Phase::Shop);
    ASSERT_TRUE(game->TapObject("Fruit0"));
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, 190) << "the whole price at the tap";
    EXPECT_EQ(c->fruitsBought, std::vector<int>{0});
    ASSERT_TRUE(game->StepUntil([] { return engine::GameObject::Find("Play") != nullptr; }, 60));
    game->Step(30);
    ASSERT_TRUE(game->TapObject("Play"));
    EXPECT_EQ(c->phase(), Phase::Slicing);

    // Swipes across fruits in the air until enough are sliced.
    for (int tries = 0; tries < 400 && c->fruitCount < c->fruitToSlice; ++tries) {
        // Looked up afresh for each swipe, since a fruit from the last round may be gone by now.
        engine::GameObject* target = nullptr;
        game->StepUntil([&] {
            // Fruits already being destroyed or lower than -2.6 (pixel row 635 of 750) are passed
            // over. The return both stores the target and ends the wait.
            for (auto& f : c->liveFruits)
                if (f && !f->IsMarkedForDestroy() && f->transform().position().y > -2.6f) return (target = f.get()) != nullptr;
            return false;
        }, 120);
        if (!target) continue;
        const engine::Vec2 at = OnScreen(target->transform().position());
        // A level swipe of 180 pixels centred on the fruit, in just 3 steps so that the fruit has
        // little time to leave its path.
        game->Drag({at.x - 90, at.y}, {at.x + 90, at.y}, 3);
    }
    // Equality, so a count that runs past the goal fails as well as one that falls short.
    ASSERT_EQ(c->fruitCount, c->fruitToSlice);
    ASSERT_TRUE(game->StepUntil([] { return engine::Log::Contains("Finish Game"); }, 300));
    EXPECT_EQ(c->phase(), Phase::Cheer);
    ASSERT_TRUE(game->StepUntil([&] { return c->mixer->activeSelf(); }, 400));
    EXPECT_EQ(c->phase(), Phase::Mixer);
    game->Step(10);
    ASSERT_TRUE(game->TapObject("Mixer"));
    ASSERT_TRUE(game->StepUntil([&] { return c->glassFull->activeSelf(); }, 600));
    EXPECT_EQ(c->phase(), Phase::Glass);
    game->Step(5);
    // The glass is carried to point2 by a real drag in 30 steps, so the handover comes from the
    // game's own input and not from a direct call.
    game->Drag(OnScreen(c->glassFull->transform().position()), OnScreen(c->point2->position()), 30);
    ASSERT_TRUE(game->StepUntil([&] { return c->fase5->activeSelf(); }, 400));
    EXPECT_EQ(c->phase(), Phase::Drink);
    EXPECT_FALSE(c->mixer->activeSelf()) << "the drink replaces the mixer corner";
    game->Step(10);
    ASSERT_TRUE(game->TapObject("Pet"));
    ASSERT_TRUE(game->StepUntil([] { return cc()->gameFinished; }, 400));
    EXPECT_EQ(c->phase(), Phase::Done);
    EXPECT_TRUE(c->victory);
    EXPECT_TRUE(engine::Log::Contains("Level End"));
    // 190 is what the purchase left. On top come one reward for each sliced fruit, a double reward
    // for the glass and the prize for winning.
    const int expected = 190 + c->starsReward * c->fruitToSlice + 2 * c->starsReward + c->winReward;
    // The balance may still be growing when the end is logged, so it gets up to 900 frames, 15
    // seconds, to reach the exact sum.
    EXPECT_TRUE(game->StepUntil([&] { return ManagerUser::UserInfo.starsAmount == expected; }, 900));
    EXPECT_EQ(StarsOnDisk(), expected);
}

// Both taps come before any waiting, so the second must already see the balance and the purchases
// left by the first.
TEST(NinjaFruitShop, TwoQuickPurchasesTakeOnlyWhatTheBalanceCovers) {
    struct Case {
        const char* first;
        const char* second;
        int stars;
        std::vector<int> bought;
        int left;
    };
    // Fruit0 costs 10, Fruit2 15 and Fruit4 20. With 15 stars Fruit2 leaves nothing for Fruit0; a
    // second tap on Fruit2 buys nothing though 15 stars remain; 20 - 10 leaves too little for
    // Fruit2; 30 - 10 - 20 pays for both exactly.
    for (const Case& k : {Case{"Fruit2", "Fruit0", 15, {2}, 0}, Case{"Fruit2", "Fruit2", 30, {2}, 15},
                          Case{"Fruit0", "Fruit2", 20, {0}, 10}, Case{"Fruit0", "Fruit4", 30, {0, 4}, 0}}) {
        auto game = Boot(k.stars);
        ASSERT_TRUE(game->TapObject(k.first));
        ASSERT_TRUE(game->TapObject(k.second));
        EXPECT_EQ(cc()->fruitsBought, k.bought) << k.first << " " << k.second;
        EXPECT_EQ(ManagerUser::UserInfo.starsAmount, k.left) << k.first << " " << k.second;
        // Two seconds for the save to be written, and for a late second charge to show up in it.
        game->Step(120);
        EXPECT_EQ(StarsOnDisk(), k.left) << k.first << " " << k.second;
    }
}

// The fruits as a child has always seen them: what each costs, which wait for an advert behind a
// lock (and which saved flag opens it), which fly and fall apart at twice the size.
TEST(NinjaFruitShop, EachFruitHasItsPriceOrItsLockAndTheBigOnesAreCutLarge) {
    // The row number is the fruit id. lock is an index into both the saved advert flags and the
    // controller's blocked list, with -1 for a fruit sold for stars; a locked fruit has an empty
    // price label.
    struct Row { const char* price; int lock; bool big; };
    const Row rows[] = {{"10", -1, false}, {"30", -1, true}, {"15", -1, false}, {"", 2, false},
                        {"20", -1, true},  {"", 1, false},   {"", 0, false}};
    auto game = Boot();
    auto* c = cc();
    for (int id = 0; id < 7; ++id) {
        SCOPED_TRACE("fruit " + std::to_string(id));
        auto* shop = c->ShopButton(id);
        ASSERT_NE(shop, nullptr);
        auto* label = shop->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
        EXPECT_EQ(label->text, rows[id].price);
        EXPECT_EQ(NinjaFruit::AdEntryOfFruit(id), rows[id].lock);
        if (rows[id].lock >= 0) {
            ASSERT_TRUE(c->blocked[size_t(rows[id].lock)]);
            EXPECT_EQ(c->blocked[size_t(rows[id].lock)]->name, "Lock" + std::to_string(id));
        }
        // Called directly, so no fruit has to be thrown; the pieces are then found by name and
        // measured.
        c->CutFruit(id, *c->point1, 0);
        game->Step();
        auto* cut = engine::GameObject::Find("CutFruit");
        ASSERT_NE(cut, nullptr);
        EXPECT_FLOAT_EQ(cut->transform().localScale().x, rows[id].big ? 2.f : 1.f);
        // Removed and stepped once, or the next round's Find could return these pieces and measure
        // the wrong fruit.
        engine::Destroy(cut);
        game->Step();
    }
    // Ids just past either end of the seven fruits have no advert entry.
    EXPECT_EQ(NinjaFruit::AdEntryOfFruit(7), -1);
    EXPECT_EQ(NinjaFruit::AdEntryOfFruit(-1), -1);
}

// Flags and fruits run in opposite order: entry 0 opens fruit 6, entry 1 fruit 5 and entry 2 fruit
// 3. Reading a flag by its position in the shop would open the wrong one.
TEST(NinjaFruitShop, AStoredAdvertFlagUnlocksTheFruitOfItsOwnId) {
    struct Case { int entry, fruit; };
    for (Case k : {Case{0, 6}, {1, 5}, {2, 3}}) {
        auto game = Boot();
        // All three are cleared first, so that exactly one flag is set whatever the profile held.
        ManagerUser::UserInfo.ninjaFruitAds = {false, false, false};
        ManagerUser::UserInfo.ninjaFruitAds[size_t(k.entry)] = true;
        ManagerUser::DataSave();
        // Turns false once the old controller is destroyed. Without this the wait below could end
        // at once on the old scene, whose shop was built before the flag was set.
        engine::Ref<Controller> old(cc());
        ManagerScenes::LoadScene("NinjaFruit");
        ASSERT_TRUE(game->StepUntil([&] { return !old && cc() && cc()->ShopButton(6); }, 60));
        game->Step(3);
        // All three advert fruits are checked each time, so a flag that opens a second fruit fails
        // too.
        for (int fruit : {3, 5, 6}) {
            auto* shop = cc()->ShopButton(fruit);
            const bool open = fruit == k.fruit;
            EXPECT_EQ(shop->add, !open) << "flag " << k.entry << ", fruit " << fruit;
            EXPECT_EQ(shop->click->interactable, open) << "flag " << k.entry << ", fruit " << fruit;
        }
    }
}

TEST(NinjaFruitMixer, TheGlassIsHandedOverOnItsFirstEntryOnlyAndItsDragEndsThere) {
    auto game = Boot();
    auto* c = cc();
    // Jumps straight to the mixer and shows the glass by hand, leaving out shop and slicing.
    c->MixerPhase();
    c->glassFull->SetActive(true);
    game->Step(3);
    auto* drag = c->glassFull->GetComponent<NinjaFruit::MixerDrag>();
    auto* spot = engine::GameObject::Find("FinishSpot")->GetComponent<engine::Collider2D>();
    testing_support::ClearCalls();
    // Drag state and trigger are driven directly, which makes the repeated entry certain instead
    // of leaving it to physics.
    drag->isDragging = true;
    drag->OnTriggerEnter2D(*spot);
    EXPECT_FALSE(drag->isDragging);
    drag->OnMouseDown();
    EXPECT_FALSE(drag->isDragging) << "a handed-over glass is not picked up again";
    drag->OnTriggerEnter2D(*spot);
    // Long enough for delayed payments to arrive, so a second one would be counted.
    game->StepSeconds(5.f);
    int glassPayments = 0;
    // The glass payment is recognised by its amount alone, twice the star reward.
    for (const auto& call : testing_support::Calls())
        if (call.fn == testing_support::Fn::Collect && call.text == std::to_string(2 * c->starsReward)) ++glassPayments;
    EXPECT_EQ(glassPayments, 1);
    EXPECT_TRUE(c->fase5->activeSelf());
}

TEST(NinjaFruitSlices, OneSpecialEffectShowsAtATime) {
    auto game = Boot();
    auto* c = cc();
    engine::Transform& at = *c->point1;
    // Names the effects present, in a fixed order and joined by spaces: two at once would read
    // "PineappleStain Dragon" and fail the comparison.
    auto showing = [] {
        std::string s;
        for (const char* name : {"PineappleStain", "Dragon", "CocoTree"})
            if (engine::GameObject::Find(name)) s += std::string(s.empty() ? "" : " ") + name;
        return s;
    };
    // Fruit 6 brings the pineapple stain, 5 the dragon and 3 the coco tree. Cut in the same frame,
    // the first one wins and the others show nothing.
    c->CutFruit(6, at, 0);
    c->CutFruit(5, at, 0);
    c->CutFruit(3, at, 0);
    game->Step();
    EXPECT_EQ(showing(), "PineappleStain");
    // Outlasts the effect, so the next cuts start with none showing.
    game->StepSeconds(2.2f);
    EXPECT_EQ(showing(), "");
    c->CutFruit(5, at, 0);
    c->CutFruit(6, at, 0);
    game->Step();
    EXPECT_EQ(showing(), "Dragon");
    game->StepSeconds(2.2f);
    c->CutFruit(3, at, 0);
    c->CutFruit(6, at, 0);
    game->Step();
    EXPECT_EQ(showing(), "CocoTree");
    // 3 + 2 + 2 cuts: a slice counts even when its effect is held back.
    EXPECT_EQ(c->fruitCount, 7);
}

// After the last slice the screen is never left empty for long: the mixer comes once the cheer has
// played and no fruit is left in the air (a fruit still flying keeps its chance to be sliced), and
// the kitchen shows the hand on the mixer, not the slice count.
TEST(NinjaFruitPhases, TheMixerComesWhenTheAirIsClearWithItsHandAndWithoutTheSliceCount) {
    struct Case {
        bool fruitInTheAir;
        float earliest, latest;  // seconds from the last slice to the mixer
        int width, height;       // the screen
    };
    // With the air clear the mixer follows the cheer within 0.3 seconds. With a fruit flying it
    // takes at least 1.8 seconds, but no longer than the full pause plus 0.1. The second case also
    // doubles the screen size.
    for (const Case k : {Case{false, Controller::kFinishCheer, Controller::kFinishCheer + 0.3f, 1334, 750},
                         Case{true, 1.8f, Controller::kFinishPause + 0.1f, 2668, 1500}}) {
        SCOPED_TRACE(k.fruitInTheAir ? "a fruit in the air" : "the air clear");
        auto game = Boot(200, k.width, k.height);
        auto* c = cc();
        ASSERT_TRUE(game->TapObject("Fruit0"));
        ASSERT_TRUE(game->StepUntil([] { return engine::GameObject::Find("Play") != nullptr; }, 60));
        game->Step(30);
        ASSERT_TRUE(game->TapObject("Play"));
        // The last slice: the first fruit thrown is the one that ends the slicing.
        ASSERT_TRUE(game->StepUntil([&] { return !c->liveFruits.empty(); }, 200));
        // One short of the goal, so the single cut below ends the slicing.
        c->fruitCount = c->fruitToSlice - 1;
        if (k.fruitInTheAir) {
            c->CutFruit(0, *c->point1, 0);  // another fruit's slice: the thrown one flies on
        } else {
            c->CutFruit(0, c->liveFruits.back()->transform(), 0);
            // The direct cut is paired with destroying the thrown fruit, which leaves the air
            // empty.
            engine::Destroy(c->liveFruits.back().get());
        }
        ASSERT_TRUE(game->StepUntil([] { return engine::Log::Contains("Finish Game"); }, 120));
        int frames = 0;
        // The comma counts a frame at each check before testing the mixer; 90 checks read as 1.5
        // seconds.
        ASSERT_TRUE(game->StepUntil([&] { return ++frames, c->mixer->activeSelf(); }, 600));
        const float seconds = float(frames) / 60.f;
        EXPECT_GE(seconds, k.earliest);
        EXPECT_LE(seconds, k.latest);
        game->Step(2);
        EXPECT_FALSE(c->pointText->gameObject().activeInHierarchy()) << "the slice count stays behind in the kitchen";
        auto hand = engine::LocateOnScreen("Hand");
        auto mixer = engine::LocateOnScreen("Mixer");
        ASSERT_TRUE(hand && mixer) << "the hand shows what to tap";
        // The 130 pixels allowed at width 1334 grow with the screen, to 260 at 2668.
        EXPECT_LT(std::abs(hand->x - mixer->x), 130.f * float(k.width) / 1334.f) << "at " << k.width << " x " << k.height;
    }
}

}  // namespace
