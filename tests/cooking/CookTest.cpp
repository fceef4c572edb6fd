// The kitchen played by taps, headless: its lists on disk, what a coating costs, where toppings land,
// the tall ice creams' coating shapes, decorations fading in, and the way home.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>

#include "core/main/Main.h"
#include "core/profile/ManagerUser.h"
#include "core/profile/User.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/GameHarness.h"
#include "petcare/cooking/Controller.h"
#include "petcare/items/JsonItems.h"
#include "petcare/items/SelectableItems.h"
#include "shell/hand/Hand.h"

namespace {

using Cook::States;
namespace ts = testing_support;

// Each test gets a running Cook scene on a temporary data folder of its own. Boot can be called
// again inside a test to play a later visit: the game is new but the folder stays, so what the
// first visit saved is what the second one reads.
class Kitchen : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, so the template has to be a writable string and
        // not a literal.
        std::string tmpl = (std::filesystem::temp_directory_path() / "moonpuffs-cook-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        Boot();
    }
    void TearDown() override {
        // The game closes before its folder goes, as a save on the way out could make the folder
        // again. The error code keeps a failed removal from throwing.
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    /// Into the kitchen (again), with the data folder of this test.
    void Boot() {
        // The old game is gone before the new one is built, so two never share the folder.
        game.reset();
        ts::HarnessOptions o;
        o.scene = "Cook";
        o.dataDir = dir;
        game = std::make_unique<ts::GameHarness>(o);
        game->Step(4);
        // The null check comes first because the controller may not exist in the early frames. A
        // failure here leaves only Boot: gtest skips the test body when that happened in SetUp,
        // but a test that called Boot itself runs on.
        ASSERT_TRUE(game->StepUntil([] { return cc() && cc()->horitzontalPanel->activeInHierarchy(); }, 60));
        // Calls recorded while the scene came up are dropped, so a test counts only what its own
        // taps cause.
        ts::ClearCalls();
    }
    static Cook::Controller* cc() { return Cook::ToppingCreation::cc.get(); }
    void Tap(const std::string& name) {
        ASSERT_TRUE(game->TapObject(name)) << name;
        game->Step(2);
    }
    void SetStars(int n) {
        Main::Instance()->UserInfo->starsAmount = n;
        ManagerUser::DataSave();
    }
    // Empty when the file can't be read and also when its text gives no list, so a plain truth
    // test covers both. Callers that dereference the result rely on the list having been written
    // by then.
    static std::optional<JsonItems> OnDisk(const std::string& name) {
        auto text = engine::files::ReadText(JsonItems::SavedPath(name));
        return text ? JsonItems::FromJson(*text) : std::nullopt;
    }
    // A destroyed object can still be reachable while it is only marked for removal, so a marked
    // shape counts as none.
    static engine::GameObject* Shape() {
        auto* t = cc()->candyIceCream.get();
        return t && !t->gameObject().IsMarkedForDestroy() ? &t->gameObject() : nullptr;
    }

    std::string dir;
    std::unique_ptr<ts::GameHarness> game;
};

// SetUp has already made the first visit on an empty folder, so the seeding is checked before the
// test does anything.
TEST_F(Kitchen, FirstVisitSeedsTheFourListsAndTheNextVisitReadsThem) {
    EXPECT_TRUE(engine::Log::Contains("File <ItemsCook> not found. LOAD"));
    EXPECT_EQ(engine::Log::Count("Loading items from Res: ItemsCookFood"), 1);
    EXPECT_EQ(engine::Log::Count("Loading items from Res: ItemsCook"), 1);
    for (const char* name : {"Cook", "CandyFood", "DecorationFood", "ToppingFood"})
        EXPECT_TRUE(OnDisk(name)) << name;
    Boot();
    // One line for each of the four lists. The next check needs a log without the first visit's
    // lines, which did name the shipped resources.
    EXPECT_EQ(engine::Log::Count("LOAD COMPLETED"), 4);
    EXPECT_FALSE(engine::Log::ContainsFragment("Loading items from Res"));
}

TEST_F(Kitchen, ACoatingIsPaidOnceAtItsPriceAndOneStarShortBuysNothing) {
    // Coating 3 costs 30 in the shipped list.
    for (int stars : {30, 29}) {
        SCOPED_TRACE(stars);
        // The fixture is run again by hand so that each amount starts on a fresh folder. Otherwise
        // the coating bought with 30 stars would already be free in the run with 29.
        TearDown();
        SetUp();
        SetStars(stars);
        Tap("KindDonut");
        Tap("TabCandy");
        ASSERT_TRUE(cc()->buttons()[3]->priceTag()->activeSelf());
        // The raw text is kept, not the parsed list, so that a refused tap is shown to leave the
        // file the same to the last character.
        const std::string before = *engine::files::ReadText(JsonItems::SavedPath("CandyFood"));
        Tap("Item3");
        const bool bought = stars == 30;
        // Taken whole at the tap, not star by star as the stars fly.
        EXPECT_EQ(Main::Instance()->UserInfo->starsAmount, bought ? 0 : 29);
        // -1 means that no coating is chosen.
        EXPECT_EQ(cc()->currCandy(), bought ? 3 : -1);
        // A purchase is stored as a price of 0 in the saved list, and a refused one leaves the 30.
        EXPECT_EQ(OnDisk("CandyFood")->Price(1, 3), bought ? 0 : 30);
        if (!bought) {
            EXPECT_EQ(*engine::files::ReadText(JsonItems::SavedPath("CandyFood")), before);
            EXPECT_GE(ts::CountCalls(ts::Fn::FadeTo), 1);  // the red flash
            continue;
        }
        // The next visit shows it free, and picking it again costs nothing.
        Boot();
        Tap("KindDonut");
        Tap("TabCandy");
        EXPECT_FALSE(cc()->buttons()[3]->priceTag()->activeSelf());
        Tap("Item3");
        EXPECT_EQ(cc()->currCandy(), 3);
        // The balance was already 0, so this pick could only succeed because the saved price is 0
        // too.
        EXPECT_EQ(Main::Instance()->UserInfo->starsAmount, 0);
    }
}

// A price of -1 marks a coating that is had by watching an advert. With no advert loaded the tap
// ends like an unaffordable one: a flash, no coating chosen and the stored price unchanged.
TEST_F(Kitchen, AnAdvertCoatingShowsNoBadgeAndStaysHeldBack) {
    Tap("KindDonut");
    Tap("TabCandy");
    SelectableItems* advert = cc()->buttons()[7];  // -1 in the shipped list
    EXPECT_FALSE(advert->adBadge()->activeSelf());
    EXPECT_FALSE(advert->priceTag()->activeSelf());
    Tap("Item7");
    EXPECT_TRUE(engine::Log::Contains("Rewarded not loaded"));
    EXPECT_GE(ts::CountCalls(ts::Fn::FadeTo), 1);
    EXPECT_EQ(cc()->currCandy(), -1);
    EXPECT_EQ(OnDisk("CandyFood")->Price(1, 7), -1);
}

TEST_F(Kitchen, TheSweetTakesToppingsOnlyInTheToppingStep) {
    Tap("KindMacaron");
    for (const char* tab : {"TabCandy", "TabDecoration"}) {
        Tap(tab);
        // The step gets time to settle, so that the tap on the sweet is refused because of the
        // step and not because a change is still running.
        game->Step(40);
        Tap("Sweet");
        EXPECT_EQ(cc()->toppingParent->childCount(), 0) << tab;
    }
    Tap("TabTopping");
    Hand* hand = cc()->hand.get();
    EXPECT_TRUE(hand->gameObject().activeSelf());
    Tap("Item2");
    Tap("Sweet");
    game->Step(30);
    ASSERT_EQ(cc()->toppingParent->childCount(), 1);
    auto* topping = cc()->toppingParent->GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
    // Item2 was picked, so the piece on the sweet must carry the topping picture at index 2.
    EXPECT_EQ(topping->sprite, cc()->toppingsSprites[2]);
    // The first topping ends the hand's lesson for this visit.
    EXPECT_FALSE(hand->gameObject().activeSelf());
    // Leaving the step and coming back would show the hand again if the finished lesson were not
    // remembered.
    Tap("TabCandy");
    Tap("TabTopping");
    EXPECT_FALSE(hand->gameObject().activeSelf());
}

// Each kind's sweets are numbered on from the kind before, as the saved "Cook" list counts them, and
// the chosen kind's own first sweet is put on the plate.
TEST_F(Kitchen, EachKindStartsOnItsOwnFirstSweetNumberedOnFromTheKindBefore) {
    // The numbers run through all kinds in blocks of five: donuts 0 to 4, macarons 5 to 9, ice
    // creams from 10. The cards are tapped in another order, so a number that depended on the
    // order of visits would fail.
    struct Case {
        const char* card;
        Cook::Type type;
        int first;
    } cases[] = {{"KindMacaron", Cook::Type::Macaron, 5}, {"KindIcecream", Cook::Type::Icecream, 10},
                 {"KindDonut", Cook::Type::Donut, 0}};
    for (const Case& k : cases) {
        Tap(k.card);
        EXPECT_EQ(cc()->foodType(), k.type) << k.card;
        EXPECT_EQ(cc()->currFood(), k.first) << k.card;
        // The picture is looked up by the place within the kind, here 0, while currFood holds the
        // number across all kinds.
        EXPECT_EQ(cc()->foodObj->GetComponent<engine::SpriteRenderer>()->sprite, cc()->KindOf(k.type).sweets[0]) << k.card;
        Tap("Item1");
        // The second button gives the second sweet of the kind, for macarons 5 + 1 = 6.
        EXPECT_EQ(cc()->currFood(), k.first + 1) << k.card;
        Tap("TabFood");  // back to the chooser
        ASSERT_TRUE(cc()->horitzontalPanel->activeInHierarchy());
    }
}

TEST_F(Kitchen, TheFiveScoopIceCreamGetsOneCoatingShapeRecolouredAndANewBaseTakesItsOwnCollider) {
    Tap("KindIcecream");
    // Another base goes on first, so that the five scoops have to replace an existing collider.
    Tap("Item3");
    Tap("Item4");  // the five scoops, 80 stars of the 500
    // Ice creams start at 10, so Item4 is 10 + 4.
    EXPECT_EQ(cc()->currFood(), 14);
    int live = 0;
    // Colliders marked for destruction may still be listed, so only the others are counted. Two
    // live ones would mean the earlier base's collider is still in use.
    for (auto* c : cc()->foodObj->GetComponents<engine::BoxCollider2D>()) live += !c->IsMarkedForDestroy();
    EXPECT_EQ(live, 1);

    Tap("TabCandy");
    Tap("Item0");
    engine::GameObject* shape = Shape();
    ASSERT_TRUE(shape);
    Tap("Item1");
    // The same pointer shows that the second coating changed the existing shape instead of
    // building another over it.
    EXPECT_EQ(Shape(), shape);
    auto glazes = shape->GetComponentsInChildren<engine::SpriteRenderer>(true);
    // One glaze for each scoop, and all of them must take the new picture.
    EXPECT_EQ(glazes.size(), 5u);
    for (auto* g : glazes) EXPECT_EQ(g->sprite, cc()->candySprites[1]);
    // The shape does the drawing for this ice cream, so the ordinary coating's renderer has to be
    // off or both would show.
    EXPECT_FALSE(cc()->candyObj->GetComponent<engine::SpriteRenderer>()->enabled());

    // A new kind starts a clean sweet.
    Tap("TabFood");
    Tap("KindIcecream");
    EXPECT_FALSE(Shape());
    EXPECT_FALSE(cc()->candyObj->activeSelf());
}

TEST_F(Kitchen, DecorationsFadeInOnceWhileTheStepsWait) {
    Tap("KindDonut");
    Tap("TabDecoration");
    Tap("Item3");  // hearts
    // The start frame is a fraction of the sheet, so hearts must begin between 11/21 (about 0.52)
    // and 16/21 (about 0.76).
    float frame = cc()->decorationPS->settings().startFrame.min;
    EXPECT_GE(frame, 11.f / 21.f);
    EXPECT_LE(frame, 16.f / 21.f);
    Cook::DecorationCook* layer = cc()->KindOf(Cook::Type::Donut).decoration;
    EXPECT_TRUE(layer->gameObject().activeSelf());
    EXPECT_TRUE(cc()->inAnimation);

    Tap("Item1");  // sticks, while the hearts still fade in
    // The second pick swaps the pictures under the fade already running. A second routine would
    // have two fades working on the same pieces.
    EXPECT_EQ(layer->runningRoutines(), 1);
    for (auto* piece : layer->decorations()) {
        EXPECT_EQ(piece->sortingOrder, 6);
        const Cook::Sprites& sticks = layer->looks[1].pictures;
        // Each piece may show a different stick, so membership in the look's pictures is checked
        // and not one fixed sprite.
        EXPECT_NE(std::find(sticks.begin(), sticks.end(), piece->sprite), sticks.end());
    }
    // Two picks were made, yet the counter stands just one above the pieces' 6: changing the look
    // takes no further drawing order.
    EXPECT_EQ(cc()->spriteOrder, 7);
    Tap("TabTopping");
    // The tab is ignored while inAnimation is set; the same tap works below once the fade has
    // ended.
    EXPECT_EQ(cc()->currState, States::Decoration);

    ASSERT_TRUE(game->StepUntil([] { return !cc()->inAnimation; }, 120));
    for (auto* piece : layer->decorations()) EXPECT_FLOAT_EQ(piece->color.a, 1.f);
    Tap("TabTopping");
    EXPECT_EQ(cc()->currState, States::Topping);
}

TEST_F(Kitchen, QuickPicksSayYummyOnce) {
    Tap("KindDonut");
    // Choosing the kind may record calls of its own, so the count starts with the items.
    ts::ClearCalls();
    // Tap runs only two frames after each pick, so all three fall close together.
    for (const char* item : {"Item0", "Item1", "Item3"}) Tap(item);
    EXPECT_EQ(ts::CountCalls(ts::Fn::PlayNarration), 1);
}

// One back control: the drop-down's arrow; the room's own return stays away while it is there.
TEST_F(Kitchen, TheOneBackArrowGoesHomeThroughTheCurtain) {
    EXPECT_FALSE(engine::GameObject::Find("Return")) << "a second back control";
    Tap("KindDonut");
    Tap("BackButton");
    EXPECT_TRUE(engine::Log::Contains("Transition: Start"));
    EXPECT_TRUE(game->StepUntil([this] { return game->ActiveSceneName() == "Menu"; }, 240));
}

// Nothing is tapped here: autoplay goes through the kitchen alone, and the test only waits for its
// log line. The line ends in a varying part, so a fragment is matched.
TEST(KitchenAutoplay, MakesASweetAndGoesHome) {
    ts::HarnessOptions o;
    o.scene = "Cook";
    o.autoplay = true;
    ts::GameHarness game(o);
    ASSERT_TRUE(game.StepUntil([] { return engine::Log::ContainsFragment("Autoplay: Cook done in "); }, 60 * 30));
    Cook::Controller* c = Cook::ToppingCreation::cc.get();
    ASSERT_TRUE(c);
    // 0 is a valid coating; only -1 would mean that autoplay chose none.
    EXPECT_GE(c->currCandy(), 0);
    EXPECT_GT(c->toppingParent->childCount(), 0);
    EXPECT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Menu"; }, 240));
}

}  // namespace
