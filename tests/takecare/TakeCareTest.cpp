// The puppy room played by taps and drags, headless: its list on disk, the bowl emptying piece by
// piece, what the mouth takes, the toy table, paying for an item once, the way home and autoplay.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/main/Main.h"
#include "core/profile/ManagerUser.h"
#include "core/profile/User.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/GameHarness.h"
#include "petcare/items/JsonItems.h"
#include "petcare/items/SelectableItems.h"
#include "petcare/takecare/Controller.h"
#include "shell/hand/Hand.h"

namespace {

namespace ts = testing_support;
using TakeCare::Controller;

// Where the scene puts the food in the bowl and the puppy's mouth (reference pixels).
const engine::Vec2 kBowl{250, 640};
const engine::Vec2 kMouth{520, 478};
const engine::Vec2 kAway{760, 300};

class PuppyRoom : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "moonpuffs-takecare-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        Boot();
    }
    void TearDown() override {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Boot() {
        game.reset();
        ts::HarnessOptions o;
        o.scene = "TakeCare";
        o.dataDir = dir;
        game = std::make_unique<ts::GameHarness>(o);
        ASSERT_TRUE(game->StepUntil([] { return cc() && !cc()->selectablesBut.empty() &&
                                                 cc()->selectablesBut[0]->gameObject().activeInHierarchy(); }, 60));
        game->Step(2);
    }
    static Controller* cc() { return TakeCare::PuppyFood::cc.get(); }
    void Tap(const std::string& name) {
        ASSERT_TRUE(game->TapObject(name)) << name;
        game->Step(2);
    }
    /// A food poured and settled in the bowl.
    void Pour(const std::string& item) {
        Tap("TabFood");
        Tap(item);
        game->StepSeconds(1.5f);
    }
    void Feed(engine::Vec2 to) {
        game->Drag(kBowl, to, 16);
        game->Step(20);
    }
    void SetStars(int n) {
        Main::Instance()->UserInfo->starsAmount = n;
        ManagerUser::DataSave();
    }
    static std::optional<JsonItems> OnDisk() {
        auto text = engine::files::ReadText(JsonItems::SavedPath("TakeCare"));
        return text ? JsonItems::FromJson(*text) : std::nullopt;
    }
    static std::string Playing(engine::SkeletonAnimation* a) { return a->animationName(); }

    std::string dir;
    std::unique_ptr<ts::GameHarness> game;
};

TEST_F(PuppyRoom, FirstVisitSeedsTheListThenOpensOnBowlsWithBowlZeroFull) {
    std::vector<std::string> wanted = {"File <ItemsTakeCare> not found. LOAD", "Loading items from Res: ItemsTakeCare",
                                       "File content(json): ", "Desplegable SetMode: BACK", "Setting Active Childs",
                                       "Desplegable SetMode: INVISIBLE"};
    size_t next = 0;
    for (const auto& line : engine::Log::Captured())
        if (next < wanted.size() && line.text.rfind(wanted[next], 0) == 0) ++next;
    EXPECT_EQ(next, wanted.size()) << "missing or out of order: " << (next < wanted.size() ? wanted[next] : "");
    ASSERT_TRUE(OnDisk());
    EXPECT_EQ(OnDisk()->TabSize(int(TakeCare::States::Toys)), 5);

    Controller* c = cc();
    EXPECT_EQ(c->currState, TakeCare::States::Bol);
    EXPECT_EQ(c->foodSize, 6);
    EXPECT_EQ(c->foodIndex, 0);
    EXPECT_EQ(c->food->sprite, c->foodSprites[0]);
    EXPECT_EQ(c->bolPosition->GetComponent<engine::SpriteRenderer>()->sprite, c->bolSprites[0]);
}

// The room opens on a full bowl the child can feed from, with the hand showing the drag; a drag
// that misses keeps the lesson going, and only the first piece eaten ends it for the visit.
TEST_F(PuppyRoom, TheFirstScreenShowsTheFeedingDragUntilAPieceIsEaten) {
    Controller* c = cc();
    Hand* hand = c->hand.get();
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->gameObject().activeInHierarchy());
    EXPECT_TRUE(hand->gestureRunning());
    game->StepSeconds(1.5f);
    EXPECT_EQ(hand->animatorState(), "Hold");

    Feed(kAway);
    EXPECT_EQ(c->foodSize, 6);
    EXPECT_TRUE(c->showHand);
    EXPECT_TRUE(hand->gameObject().activeInHierarchy()) << "a missed drag is no reason to stop showing";

    Feed(kMouth);
    EXPECT_EQ(c->foodSize, 5);
    EXPECT_FALSE(c->showHand);
    EXPECT_FALSE(hand->gameObject().activeInHierarchy());
    Pour("Item1");
    EXPECT_FALSE(hand->gameObject().activeInHierarchy()) << "learnt once for the whole visit";
}

TEST_F(PuppyRoom, SixPiecesEmptyTheBowlStepByStepAndASeventhDoesNothing) {
    Pour("Item2");
    Controller* c = cc();
    ASSERT_EQ(c->food->sprite, c->foodSprites[2]);
    const engine::SpritePtr after[] = {c->foodSprites[2],     c->foodSpritesMedium[2], c->foodSpritesMedium[2],
                                       c->foodSpritesLow[2],  c->foodSpritesLow[2],    nullptr};
    for (int piece = 0; piece < 6; ++piece) {
        SCOPED_TRACE(piece);
        Feed(kMouth);
        EXPECT_EQ(c->foodSize, 5 - piece);
        EXPECT_EQ(c->food->sprite, after[piece]);
    }
    // The first piece eaten ends the hand's lesson.
    EXPECT_FALSE(c->showHand);
    game->Drag(kBowl, kMouth, 16);
    EXPECT_FALSE(c->dragging->gameObject().activeSelf());  // nothing to take from an empty bowl
    game->Step(20);
    EXPECT_EQ(c->foodSize, 0);
    EXPECT_EQ(c->food->sprite, nullptr);
    // A new food fills it again.
    Pour("Item1");
    EXPECT_EQ(c->foodSize, 6);
    EXPECT_EQ(c->food->sprite, c->foodSprites[1]);
}

TEST_F(PuppyRoom, OnlyAPieceLetGoAtTheMouthIsEaten) {
    struct Case {
        const char* what;
        bool staleFlag;  // the mouth's flag left set, as by a piece hidden inside it that never left
        engine::Vec2 drop;
        bool eaten;
    } cases[] = {
        {"at the mouth", false, kMouth, true},
        {"away from it", false, kAway, false},
        {"away, after a stale flag", true, kAway, false},
    };
    Controller* c = cc();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int before = c->foodSize;
        if (k.staleFlag) c->toEat = true;
        Feed(k.drop);
        EXPECT_EQ(c->foodSize, before - (k.eaten ? 1 : 0));
        EXPECT_FALSE(c->toEat);
        EXPECT_FALSE(c->dragging->gameObject().activeSelf());
    }
}

TEST_F(PuppyRoom, ADelightSoundAtMostOncePerCheerTime) {
    Controller* c = cc();
    auto yummies = [c] {
        int n = 0;
        for (const auto& clip : c->yummy) n += ts::CountCalls(ts::Fn::PlayEffect, clip.get());
        return n;
    };
    // A cheer was just heard: the timer starts over and two pieces within its time are eaten quietly.
    c->canYummy = false;
    c->yummyTimer = 0;
    ts::ClearCalls();
    Feed(kMouth);
    Feed(kMouth);
    EXPECT_EQ(yummies(), 0);
    // Once its time has passed, the next piece is cheered and the one after it is not.
    game->StepSeconds(c->yummyTime);
    Feed(kMouth);
    Feed(kMouth);
    EXPECT_EQ(yummies(), 1);
}

TEST_F(PuppyRoom, BlanketsZeroAndFiveLieTurnedAQuarterAndTheOthersStraight) {
    Tap("TabManta");
    for (int i : {1, 5, 2, 0}) {
        SCOPED_TRACE(i);
        Tap("Item" + std::to_string(i));
        game->StepSeconds(1.2f);
        EXPECT_EQ(cc()->manta->sprite, cc()->mantaSprites[size_t(i)]);
        EXPECT_FLOAT_EQ(cc()->manta->transform().localRotation(), i == 0 || i == 5 ? 90.f : 0.f);
        EXPECT_FLOAT_EQ(cc()->manta->color.a, 1.f);
    }
}

TEST_F(PuppyRoom, EachToySendsTheOthersOfItsSpotAway) {
    struct Case {
        std::vector<const char*> chosen;
        const char *rope, *frog, *horse;
    } cases[] = {
        {{"Item3", "Item4", "Item0"}, "action", "out", "out"},  // the rope sends the frog and the horse out
        {{"Item0", "Item4", "Item3"}, "out", "in", "out"},      // the frog sends the horse and the rope out
        {{"Item0", "Item3", "Item4"}, "out", "out", "in"},      // the horse sends the frog and the rope out
        {{"Item0"}, "action", "", ""},                          // a toy that never came stays away
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.chosen.size());
        TearDown();
        SetUp();
        Tap("TabToys");
        for (const char* item : k.chosen) {
            Tap(item);
            game->Step(3);
        }
        Controller* c = cc();
        EXPECT_EQ(Playing(c->ropee), k.rope);
        EXPECT_EQ(Playing(c->frog), k.frog);
        EXPECT_EQ(Playing(c->horse), k.horse);
    }
}

TEST_F(PuppyRoom, TheBallPlaysTheGameItWasChosenForWhenPressed) {
    Tap("TabToys");
    Controller* c = cc();
    // Not in the room yet: a press there starts nothing.
    game->TapObject("Ball");
    game->Step(2);
    EXPECT_FALSE(c->basketballBouncing->isPlaying() || c->football->isPlaying());
    for (const char* item : {"Item1", "Item2"}) {
        const bool basket = std::string(item) == "Item1";
        SCOPED_TRACE(item);
        Tap(item);
        game->Step(3);
        EXPECT_EQ(Playing(c->balls), basket ? "basketball" : "football");
        Tap("Ball");
        EXPECT_TRUE((basket ? c->basketballBouncing : c->football)->isPlaying());
    }
}

TEST_F(PuppyRoom, APricedItemIsPaidOnceAndTooFewStarsChangeNothing) {
    // Bowl 2 costs 30 in the shipped list.
    for (int stars : {30, 29}) {
        SCOPED_TRACE(stars);
        TearDown();
        SetUp();
        SetStars(stars);
        const std::string before = *engine::files::ReadText(JsonItems::SavedPath("TakeCare"));
        Tap("Item2");
        game->Step(20);
        const bool bought = stars == 30;
        EXPECT_EQ(Main::Instance()->UserInfo->starsAmount, bought ? 0 : 29);
        EXPECT_EQ(OnDisk()->Price(0, 2), bought ? 0 : 30);
        auto* bowl = cc()->bolPosition->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(bowl->sprite, cc()->bolSprites[bought ? 2 : 0]);
        if (!bought) {
            EXPECT_EQ(*engine::files::ReadText(JsonItems::SavedPath("TakeCare")), before);
            EXPECT_GE(ts::CountCalls(ts::Fn::FadeTo), 1);  // the red flash
            continue;
        }
        // The next visit shows it free, and choosing it again costs nothing.
        Boot();
        EXPECT_FALSE(cc()->selectablesBut[2]->priceTag()->activeSelf());
        Tap("Item2");
        EXPECT_EQ(Main::Instance()->UserInfo->starsAmount, 0);
    }
}

TEST_F(PuppyRoom, ChoosingABowlBurstsStarsThatPayNothing) {
    const int stars = Main::Instance()->UserInfo->starsAmount;
    ts::ClearCalls();
    Tap("Item1");
    game->Step(30);
    EXPECT_EQ(ts::CountCalls(ts::Fn::StarsExplosion), 1);
    EXPECT_EQ(Main::Instance()->UserInfo->starsAmount, stars);
    EXPECT_EQ(cc()->bolPosition->GetComponent<engine::SpriteRenderer>()->sprite, cc()->bolSprites[1]);
}

TEST_F(PuppyRoom, ATapOnThePuppyMakesItWiggleQuietly) {
    game->StepSeconds(1.f);
    Tap("Puppy");
    EXPECT_EQ(Playing(cc()->anim), "NS_ok");
}

TEST_F(PuppyRoom, TheReturnControlGoesHomeThroughTheCurtain) {
    Tap("Return");
    EXPECT_TRUE(engine::Log::Contains("Transition: Start"));
    EXPECT_TRUE(game->StepUntil([this] { return game->ActiveSceneName() == "Menu"; }, 240));
}

TEST(PuppyRoomAutoplay, FeedsThePuppyPlaysWithEveryToyAndGoesHome) {
    ts::HarnessOptions o;
    o.scene = "TakeCare";
    o.autoplay = true;
    ts::GameHarness game(o);
    Controller* seen = nullptr;
    int fedTo = -1;
    ASSERT_TRUE(game.StepUntil([&] {
        if (auto* c = TakeCare::PuppyFood::cc.get()) {
            seen = c;
            fedTo = c->foodSize;
        }
        return engine::Log::ContainsFragment("Autoplay: TakeCare done in ");
    }, 60 * 40));
    EXPECT_TRUE(seen);
    EXPECT_EQ(fedTo, 0);
    EXPECT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Menu"; }, 240));
}

}  // namespace
