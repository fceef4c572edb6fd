// The level lifecycle, the congratulation rule and the keyboard keys.
#include <deque>
#include <vector>

#include "CoreFixture.h"

namespace {

// Counts each call of the hooks that Level leaves to its games, so a test can tell the base
// class's own work, such as raising events, from what reaches the game.
class CountingLevel : public Level {
public:
    int start2 = 0, update2 = 0, next2 = 0, end2 = 0, restart2 = 0;

protected:
    void Start2() override { ++start2; }
    void Update2() override { ++update2; }
    void Next2() override { ++next2; }
    void End2() override { ++end2; }
    void Restart2() override { ++restart2; }
};

class LevelTest : public CoreWorld {
protected:
    CountingLevel* MakeLevel(const std::string& name = "Maze") {
        auto* l = engine::GameObject::Create("Controller")->AddComponent<CountingLevel>();
        l->gameName = name;
        return l;
    }
    // Subscribes a fresh counter to the event and returns its index for count(). The handler
    // writes through a pointer into counts_, so the counters must neither move nor go before the
    // subscription.
    int Raised(Level::LevelEvent& e) {
        int* n = &counts_.emplace_back(0);
        listening_.push_back(e.Subscribe([n](Level*) { ++*n; }));
        return int(counts_.size()) - 1;
    }
    int count(int i) const { return counts_[size_t(i)]; }

private:
    // A deque, because adding at its end leaves the existing elements where they are; a vector
    // could move them and leave the handlers with dangling pointers.
    std::deque<int> counts_;
    std::vector<engine::Subscription> listening_;  // after counts_: ends first
};

// With 5 iterations, calls 1 to 5 each play a round. The sixth still raises OnNext, but it runs
// End2 in place of Next2 and counts as a victory.
TEST_F(LevelTest, NextPlaysExactlyIterationsRoundsThenWins) {
    auto* l = MakeLevel();
    int next = Raised(Level::OnNext), end = Raised(Level::OnEnd);
    Step();  // Start
    ASSERT_EQ(l->iterations, 5);
    for (int call = 1; call <= 5; ++call) l->Next();
    EXPECT_EQ(l->next2, 5);
    EXPECT_EQ(l->currentLevel, 5);
    EXPECT_FALSE(l->gameFinished);
    EXPECT_EQ(count(end), 0);

    l->Next();  // the sixth call ends the game
    EXPECT_EQ(l->next2, 5);
    EXPECT_EQ(count(next), 6);
    EXPECT_EQ(count(end), 1);
    EXPECT_TRUE(l->gameFinished);
    EXPECT_TRUE(l->victory);
    EXPECT_EQ(l->end2, 1);
    EXPECT_TRUE(engine::Log::Contains("Level End"));
}

TEST_F(LevelTest, AddScoreRaisesOnScoreBeforeClampingAndCongratsOnTheGap) {
    auto* l = MakeLevel();
    Step();
    std::vector<int> seen;
    auto scores = Level::OnScore.Subscribe([&](Level* lv) { seen.push_back(lv->score); });
    int congrats = Raised(Level::OnCongrats);

    l->AddScore(5);
    l->AddScore(-10);
    EXPECT_EQ(seen, (std::vector<int>{5, -5}));  // subscribers see the raw sum
    EXPECT_EQ(l->score, 0);
    // The gap takes the same sum, 5 - 10 = -5, but unlike the score it is not held at 0.
    EXPECT_EQ(l->currentGap, -5);

    // Set by hand so the next sums start from zero: 25 stays below the threshold of 40, and 25 +
    // 25 = 50 passes it by 10.
    l->currentGap = 0;
    l->AddScore(25);
    EXPECT_EQ(count(congrats), 0);
    l->AddScore(25);
    EXPECT_EQ(count(congrats), 1);
    EXPECT_EQ(l->currentGap, 0);  // the surplus of 10 is dropped
    EXPECT_EQ(l->score, 50);
}

TEST_F(LevelTest, StartFinishAndRestart) {
    auto* l = MakeLevel("Maze");
    // Leftover values go in before the first frame, so the zeros below prove that the start clears
    // them.
    l->score = 9;
    l->currentLevel = 3;
    l->currentGap = 7;
    int start = Raised(Level::OnStart), end = Raised(Level::OnEnd), restart = Raised(Level::OnRestart);
    Step();
    EXPECT_EQ(l->score + l->currentLevel + l->currentGap, 0);
    EXPECT_EQ(l->start2, 1);
    EXPECT_EQ(count(start), 1);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::DropDownSetModeBack), 1);
    // The first frame may already have updated the level, so later counts are taken relative to
    // this one.
    const int updates = l->update2;
    Step(2);
    EXPECT_EQ(l->update2, updates + 2);

    l->AddScore(30);
    l->End(true);
    l->End(false);  // ending again while finished raises OnEnd again
    EXPECT_EQ(count(end), 2);
    EXPECT_FALSE(l->victory);
    Step(3);
    EXPECT_EQ(l->update2, updates + 2);  // no Update2 while finished
    // The line is logged on each finished frame, hence three for Step(3), with the game's name
    // joined on without a space.
    EXPECT_EQ(engine::Log::Count("Mazegame finished"), 3);

    // End(false) has just cleared it, so it is set again to show that Restart doesn't touch it.
    l->victory = true;
    l->Restart();
    EXPECT_EQ(count(restart), 1);
    EXPECT_EQ(l->restart2, 1);
    EXPECT_FALSE(l->gameFinished);
    EXPECT_TRUE(l->victory);  // left as it was
    EXPECT_EQ(l->score + l->currentLevel + l->currentGap, 0);
    Step();
    EXPECT_EQ(l->update2, updates + 3);
}

TEST_F(LevelTest, TestKeysEndTheGameAndTheBackKeyStopsEverySound) {
    // The development keys, as --dev turns them on (a release build has them off).
    engine::Input::SetDevKeys(true);
    auto* l = MakeLevel();
    Step();
    Press(engine::Key::L);
    EXPECT_TRUE(l->gameFinished);
    EXPECT_FALSE(l->victory);
    // W has to meet a running game, and victory is still false from L, so the key alone can turn
    // it true.
    l->Restart();
    Press(engine::Key::W);
    EXPECT_TRUE(l->victory);

    testing_support::ClearCalls();
    Press(engine::Key::Escape);
    // The whole list is compared, so the order of the stops matters and any other service call
    // would fail the test.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"StopType Narration", "StopType Effect", "StopType Background"}));
}

TEST_F(LevelTest, AnswerRaisesTheMatchingEvent) {
    auto* l = MakeLevel();
    int good = Raised(Level::OnAnswerGood), wrong = Raised(Level::OnAnswerWrong);
    // No frame has run yet: Answer raises its event at once and doesn't wait for the level to
    // start.
    l->Answer(true);
    l->Answer(false);
    l->Answer(false);
    EXPECT_EQ(count(good), 1);
    EXPECT_EQ(count(wrong), 2);
}

}  // namespace
