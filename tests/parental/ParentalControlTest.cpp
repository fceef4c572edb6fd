// The grown-up's question: typed on the keypad, answered exactly, the action run once after real
// time, and nothing run when the gate is left.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "harness/GameHarness.h"
#include "shell/parental/ParentalControl.h"

namespace {

// Each test starts with the gate open over the menu on the question 7 x 8. The guarded action only
// adds to runs, so a test can tell none, one and several runs apart.
class ParentalGate : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::HarnessOptions o;
        o.scene = "Menu";
        game = std::make_unique<testing_support::GameHarness>(o);
        ASSERT_TRUE(game->StepUntil([] { return engine::GameObject::Find("HubCanvas") != nullptr; }, 120));
        game->Step(30);  // the curtain opens
        parental::Open([this] { ++runs; });
        ASSERT_TRUE(game->StepUntil([this] { return gate() != nullptr; }, 30));
        game->Step(2);
        // Never drawn by the gate itself (an 8 only comes with bounds 8 and 8), so a new question shows.
        gate()->SetOperation({7, 8, 56});
    }
    // The time scale is global: left at 0 by the paused test, it would carry over into the next
    // one.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    // A gate marked for destruction counts as closed, though it can still be found by name. Null
    // therefore means closed, and a test must know the gate is open before using the result.
    ParentalControl* gate() {
        auto* g = engine::GameObject::Find("ParentalControl");
        return g && !g->IsMarkedForDestroy() ? g->GetComponent<ParentalControl>() : nullptr;
    }
    // Taps one key for each character: "56" presses Key5, then Key6, and an empty string presses
    // nothing. A failed tap ends only this helper, not the calling test.
    void Type(const std::string& keys) {
        for (char k : keys) ASSERT_TRUE(game->TapObject(std::string("Key") + k)) << k;
    }

    std::unique_ptr<testing_support::GameHarness> game;
    int runs = 0;
};

TEST_F(ParentalGate, TheRightAnswerRunsTheActionAfterRealTimeAndCloses) {
    ASSERT_EQ(gate()->firstNumb->text, "7");
    ASSERT_EQ(gate()->secondNumb->text, "8");
    Type("56");
    EXPECT_EQ(gate()->typed(), "56");
    // Paused game time does not hold the grown-up back.
    engine::Time::SetTimeScale(0);
    ASSERT_TRUE(game->TapObject("KeyConfirm"));
    // The two steps bracket the delay: nothing after 0.3 seconds, done by 0.5.
    game->StepSeconds(0.3f);
    EXPECT_EQ(runs, 0);
    ASSERT_NE(gate(), nullptr);
    game->StepSeconds(0.2f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(gate(), nullptr);
    EXPECT_FALSE(ParentalControl::parentalControlOpened);
    EXPECT_FALSE(ParentalControl::ActionPending());
}

TEST_F(ParentalGate, AWrongOrEmptyAnswerBringsANewQuestion) {
    // "056" has the right value but the wrong text, "65" swaps the digits, "5" stops early and
    // "560" goes on too long.
    for (const char* typed : {"056", "", "65", "5", "560"}) {
        // Set again each round, because the wrong answer before has replaced the question.
        gate()->SetOperation({7, 8, 56});
        Type(typed);
        ASSERT_TRUE(game->TapObject("KeyConfirm"));
        // 40 frames outlast the half second a right answer needs, so an answer accepted by mistake
        // would have run the action by now.
        game->Step(40);
        EXPECT_EQ(runs, 0) << typed;
        ASSERT_NE(gate(), nullptr) << typed;
        EXPECT_EQ(gate()->typed(), "") << typed;
        EXPECT_NE(gate()->operation(), (Quobble::Operation{7, 8, 56})) << typed;
        EXPECT_FALSE(gate()->solved()) << typed;
    }
}

TEST_F(ParentalGate, TheClearKeyEmptiesTheField) {
    Type("123");
    ASSERT_TRUE(game->TapObject("KeyClear"));
    game->Step();
    EXPECT_EQ(gate()->typed(), "");
}

TEST_F(ParentalGate, LeavingRunsNothingAndForgetsTheAction) {
    for (const char* how : {"Escape", "Close"}) {
        SCOPED_TRACE(how);
        // The first round closes the gate the fixture opened, so the second has to open its own.
        if (!gate()) {
            parental::Open([this] { ++runs; });
            ASSERT_TRUE(game->StepUntil([this] { return gate() != nullptr; }, 30));
            game->Step(2);
        }
        // The right answer is typed but not confirmed: leaving must drop the action even then.
        Type("56");
        if (std::string(how) == "Escape") game->PressKey(engine::Key::Escape);
        else ASSERT_TRUE(game->TapObject("Close"));
        game->Step(60);
        EXPECT_EQ(gate(), nullptr);
        EXPECT_EQ(runs, 0);
        EXPECT_FALSE(ParentalControl::parentalControlOpened);
        EXPECT_FALSE(ParentalControl::ActionPending());
    }
}

TEST_F(ParentalGate, ASecondConfirmAfterTheRightAnswerRunsNothingMore) {
    Type("56");
    ASSERT_TRUE(game->TapObject("KeyConfirm"));
    // Keys pressed while the action waits change nothing.
    Type("1");
    ASSERT_TRUE(game->TapObject("KeyConfirm"));
    ASSERT_TRUE(game->TapObject("KeyClear"));
    EXPECT_EQ(gate()->typed(), "56");
    // Called past the keypad, so the check itself must refuse a second run, not just the keys.
    gate()->CheckAwnser();
    game->StepSeconds(1.f);
    EXPECT_EQ(runs, 1);
}

TEST_F(ParentalGate, QuestionsUseFactorsFromOneToEightBothIncluded) {
    std::set<int> seen;
    // Every factor must lie within 1 to 8, so a set of eight values at the end means each one was
    // drawn.
    for (int i = 0; i < 4000; ++i) {
        gate()->SetOperation();
        const auto& op = gate()->operation();
        ASSERT_GE(op.x, 1);
        ASSERT_LE(op.x, 8);
        ASSERT_GE(op.y, 1);
        ASSERT_LE(op.y, 8);
        ASSERT_EQ(op.z, op.x * op.y);
        seen.insert(op.x);
        seen.insert(op.y);
    }
    // Bounds of 8 and 8 give an 8; swapped bounds give factors as well as ordered ones.
    EXPECT_EQ(seen.size(), 8u);
}

}  // namespace
