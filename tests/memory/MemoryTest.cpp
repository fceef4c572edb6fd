// Memory played through the running game: cards turned by taps, pairs, wrong pairs turning back,
// the deal, the data the board checks, the payments and the autoplay win.
#include <gtest/gtest.h>

#include <map>

#include "core/activity/Activity.h"
#include "core/profile/ManagerUser.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "harness/GameHarness.h"
#include "minigames/memory/Controller.h"
#include "shell/hand/Hand.h"
#include "shell/progress/ProgressBarUI.h"

using testing_support::Fn;

namespace {

// Plays the memory board mostly by tapping cards on screen, with a few tests changing the board's
// data and calling its set-up methods directly. Helpers pick two face-down slots by comparing card
// ids, tap them and wait for each turn to end before the next tap. The board itself then decides
// about pairs, scores, levels and payments, and the tests read its fields, the recorded calls and
// the log. Everything relies on the first deal having finished, which the fixture waits for.
class MemoryGame : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::HarnessOptions o;
        o.scene = "Memory";
        game = std::make_unique<testing_support::GameHarness>(o);
        game->Step(4);
        // The level counter reaches 1 with the first deal; taps before that would find no cards in
        // play. Clearing the calls afterwards keeps the opening out of the counts.
        ASSERT_TRUE(game->StepUntil([&] { return cc() && cc()->currentLevel == 1; }, 60));
        game->Step(2);
        testing_support::ClearCalls();
    }

    // Searches by tag on every call and gives null while the board does not exist, which lets the
    // fixture poll it during loading.
    static Memory::Controller* cc() {
        auto* g = engine::GameObject::FindWithTag("MemoryBoard");
        return g ? g->GetComponent<Memory::Controller>() : nullptr;
    }

    /// Taps a card on screen and waits until it has finished turning.
    void TurnCard(int slot) {
        ASSERT_TRUE(game->TapObject("Card" + std::to_string(slot)));
        // Held as a pointer so that the wait below follows this one card until its turn is over; a
        // second tap during the turn could be judged too early.
        Memory::Card* card = cc()->cards[size_t(slot)];
        ASSERT_TRUE(game->StepUntil([&] { return !card->fliping; }, 60));
    }

    /// Two face-down slots of the level: a pair (same id) or not.
    std::pair<int, int> Slots(bool pair) {
        auto& cards = cc()->cards;
        for (size_t a = 0; a < cards.size(); ++a)
            for (size_t b = a + 1; b < cards.size(); ++b) {
                // Slots that are switched off take no part in the current deal or are out of play,
                // so a tap on them would do nothing.
                if (!cards[a]->gameObject().activeSelf() || !cards[b]->gameObject().activeSelf()) continue;
                if (!cards[a]->hidden || !cards[b]->hidden) continue;
                // One comparison serves both requests: with pair true the ids must be equal, with
                // pair false they must differ. The first match in slot order is returned, which
                // keeps the choice repeatable for a given deal.
                if ((cards[a]->id == cards[b]->id) == pair) return {int(a), int(b)};
            }
        // Marks the test as failed without leaving the function, since a value must be returned;
        // the slots below merely keep the caller's indices in range.
        ADD_FAILURE() << "no such slots";
        return {0, 1};
    }

    void FindPair() {
        auto [a, b] = Slots(true);
        TurnCard(a);
        TurnCard(b);
    }

    std::unique_ptr<testing_support::GameHarness> game;
};

TEST_F(MemoryGame, TwoDifferentCardsStayUpThenTurnBackWithARedFlashAndNoScore) {
    auto* c = cc();
    auto [a, b] = Slots(false);
    TurnCard(a);
    EXPECT_EQ(c->lastPos, a);
    Hand* hand = c->hand.get();
    ASSERT_TRUE(hand);
    game->Step();
    EXPECT_TRUE(hand->gameObject().activeSelf()) << "the hint shows the partner of the first card";
    // Finds the partner by id, leaving out the tapped card itself, and expects the hint to stand
    // exactly on it.
    for (auto* card : c->cards)
        if (card->pos != a && card->id == c->cards[size_t(a)]->id && card->gameObject().activeSelf()) {
            EXPECT_EQ(hand->transform().position(), card->transform().position());
        }
    TurnCard(b);
    EXPECT_EQ(testing_support::CountCalls(Fn::FadeTo), 1);
    // With the second card judged, no first card is pending, so the next tap starts a new attempt.
    EXPECT_EQ(c->lastFliped, -1);
    // Stops 0.1 s short of the error delay, when both cards must still be up. The next wait covers
    // that 0.1 s, the turn back and 0.05 s to spare.
    game->StepSeconds(c->waitTimeOnError - 0.1f);
    EXPECT_FALSE(c->cards[size_t(a)]->hidden);
    EXPECT_FALSE(c->cards[size_t(b)]->hidden);
    game->StepSeconds(0.1f + c->cards[0]->flipCoverTime + 0.05f);
    EXPECT_TRUE(c->cards[size_t(a)]->hidden);
    EXPECT_TRUE(c->cards[size_t(b)]->hidden);
    EXPECT_FALSE(c->cards[size_t(a)]->front->activeSelf());
    EXPECT_EQ(c->score, 0);
}

TEST_F(MemoryGame, PairsScoreAndTheLastPairOfALevelAddsTheLevelPointsAndPaysOnTheNextDeal) {
    auto* c = cc();
    const int before = ManagerUser::UserInfo.starsAmount;
    FindPair();
    EXPECT_EQ(c->score, c->pointsPair);
    EXPECT_EQ(c->pairsFound, 1);
    EXPECT_EQ(c->hand.get(), nullptr) << "a pair removes the hint";
    EXPECT_EQ(testing_support::CountCalls(Fn::StarsExplosion), 2);
    // The first level holds two pairs, so this one completes it: the score becomes twice the pair
    // points plus the level points, and the counter moves on before the new cards are dealt.
    FindPair();
    EXPECT_EQ(c->score, 2 * c->pointsPair + c->pointsLevel);
    EXPECT_EQ(c->currentLevel, 2);
    EXPECT_EQ(c->pairsFound, 0);
    EXPECT_EQ(testing_support::CountCalls(Fn::Collect), 0) << "the next level pays when it starts";
    ASSERT_TRUE(game->StepUntil([&] { return testing_support::CountCalls(Fn::Collect) == 1; }, 120));
    for (auto& call : testing_support::Calls()) {
        if (call.fn == Fn::Collect) { EXPECT_EQ(call.text, std::to_string(c->starsReward)); }
    }
    int active = 0;
    // Counts cards both in play and face down, which must equal the size of the second deal;
    // levels is indexed from 0, so that is entry 1.
    for (auto* card : c->cards) active += card->gameObject().activeSelf() && card->hidden;
    EXPECT_EQ(active, c->levels[1]);
    game->StepSeconds(1.f);
    EXPECT_FLOAT_EQ(c->bar->amount(), 1.f / float(c->iterations));
    EXPECT_FLOAT_EQ(c->transform().localScale().x, c->configValues[1].scale) << "the board fits the deal";
    EXPECT_TRUE(game->StepUntil([&] { return ManagerUser::UserInfo.starsAmount == before + c->starsReward; }, 300));
}

TEST_F(MemoryGame, ACardShowsItsFrontFromHalfItsTurn) {
    auto* c = cc();
    Memory::Card* card = c->cards[0];
    ASSERT_TRUE(game->TapObject("Card0"));
    // 0.4 s at 60 frames a second: 24 frames, the front from the 13th on.
    game->Step(11);
    EXPECT_FALSE(card->front->activeSelf());
    EXPECT_LT(card->transform().localScale().x, 0.5f) << "nearly edge-on";
    // Eleven frames and three more make 14, just past the middle of the turn, so front and back
    // must have changed places.
    game->Step(3);
    EXPECT_TRUE(card->front->activeSelf());
    EXPECT_FALSE(card->back->activeSelf());
}

TEST_F(MemoryGame, MorePairsThanPicturesWrapTheIdsSoAnyTwoOfAnIdMatch) {
    auto* c = cc();
    // Two pictures for six pairs: the ids wrap round as 0, 1, 0, 1, 0, 1, so each id lands on
    // three pairs, or six cards.
    c->images.resize(2);
    c->CreateCards(12);
    std::map<int, int> perId;
    for (auto* card : c->cards) ++perId[card->id];
    EXPECT_EQ(perId, (std::map<int, int>{{0, 6}, {1, 6}}));
    for (auto* card : c->cards) EXPECT_EQ(card->picture(), c->images[size_t(card->id)]);
}

TEST_F(MemoryGame, LevelsThatCouldNeverEndAndMissingPicturesAreMendedWithALogLine) {
    struct Case {
        std::vector<int> levels, mended;
    };
    // An odd count drops to the even one below, 3 to 2; 20 is held at 12; zero and negative counts
    // rise to 2; and an empty list becomes a single level of 2. Valid lists stay as they are and
    // log nothing.
    for (const Case& k : {Case{{3, 4}, {2, 4}}, Case{{20}, {12}}, Case{{0, -4}, {2, 2}}, Case{{}, {2}}, Case{{12, 6}, {12, 6}}}) {
        engine::Log::ClearCaptured();
        auto* c = cc();
        c->levels = k.levels;
        c->CheckData();
        EXPECT_EQ(c->levels, k.mended);
        EXPECT_EQ(engine::Log::ContainsFragment("Memory: "), k.levels != k.mended);
    }
    engine::Log::ClearCaptured();
    // Without pictures there is nothing to wrap the ids by, so every card gets id 0 and the deal
    // must still succeed.
    cc()->images.clear();
    cc()->CheckData();
    EXPECT_TRUE(engine::Log::ContainsFragment("no card pictures"));
    cc()->CreateCards(4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cc()->cards[size_t(i)]->id, 0);
}

TEST_F(MemoryGame, AListUsedUpBeforeTheLastIterationEndsTheGameAndPaysOnce) {
    auto* c = cc();
    // Changed after the first four cards were dealt, so the current level stays valid and only one
    // deal of two remains, far short of five iterations.
    c->levels = {4, 2};
    c->iterations = 5;
    FindPair();
    FindPair();
    // The counter already shows 2 when the last pair is found, so the wait also asks for slot 2 to
    // be off: a deal of two leaves it unused.
    ASSERT_TRUE(game->StepUntil([&] { return c->currentLevel == 2 && c->cards[2]->gameObject().activeSelf() == false; }, 120));
    game->Step(2);
    FindPair();
    ASSERT_TRUE(game->StepUntil([&] { return c->gameFinished; }, 200));
    EXPECT_TRUE(c->victory);
    // Extra frames give a repeated payment or a second ending the chance to show up.
    game->Step(30);
    EXPECT_EQ(testing_support::CountCalls(Fn::Collect), 2) << "one payment per finished level";
    EXPECT_EQ(engine::Log::Count("Level End"), 1);
}

TEST(MemoryAutoplay, WinsEveryLevelThroughTapsAndPaysEachLevelOnce) {
    testing_support::HarnessOptions o;
    o.scene = "Memory";
    o.autoplay = true;
    testing_support::GameHarness game(o);
    // The limit is three minutes of play at 60 frames a second; the log line marks the win.
    ASSERT_TRUE(game.StepUntil([] { return engine::Log::ContainsFragment("Autoplay: Memory won in "); }, 60 * 180));
    // Three levels of ten stars, then the finish screen's reward.
    ManagerUser::Reset();
    ManagerUser::DataLoad();
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, 500 + 3 * 10 + 50);
    EXPECT_EQ(ManagerUser::UserInfo.cardsUnlocked, 1);
}

}  // namespace
