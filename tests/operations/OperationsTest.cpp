// Sums played through the running game: pacifiers dragged onto the cloud and counted, the check,
// the locked pause before the next sum, a wrong count that stays, and what is spoken.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderSystem.h"
#include "harness/GameHarness.h"
#include "minigames/operations/Controller.h"
#include "shell/progress/ProgressBarUI.h"

namespace {

using testing_support::Fn;
using Operations::Controller;
using Operations::PacifierOperation;

// Boots the Operations scene under a fixed seed for each test, plays it through simulated drags
// and taps, and compares the controller's counters, texts and level with what lies on the cloud.
// Everything is read through the static handle behind cc(), which is usable only once Boot has
// seen it set. InTray supplies what DropOne drags, OnCloud counts what landed, and NextSum waits
// out the lock between two sums. Recorded calls and log lines pile up, so the tests clear them
// just before a step they want to measure.
class OperationsGame : public ::testing::Test {
protected:
    void SetUp() override { Boot(1); }
    void Boot(uint64_t seed) {
        // The old game goes first: make_unique would otherwise build the new harness while the old
        // one was still alive.
        game.reset();
        testing_support::HarnessOptions o;
        o.scene = "Operations";
        o.seed = seed;
        game = std::make_unique<testing_support::GameHarness>(o);
        game->Step(4);
        // cc() is tested before it is dereferenced because the handle may still be null in the
        // first steps. A failed assertion leaves only Boot, but gtest then skips the test body
        // since SetUp failed.
        ASSERT_TRUE(game->StepUntil([] { return cc() && cc()->pacifiersEnabled() && cc()->operation.z > 0; }, 60));
        game->Step(70);  // the sum is spoken
    }
    static Controller* cc() { return PacifierOperation::cc.get(); }

    /// Pacifiers in the tray, in tray order.
    std::vector<engine::GameObject*> InTray() const {
        std::vector<engine::GameObject*> out;
        for (auto* t : cc()->pacifiers->children()) out.push_back(&t->gameObject());
        return out;
    }
    int OnCloud() const {
        int n = 0;
        for (auto* s : cc()->cloudPos) n += s->childCount();
        return n;
    }
    /// Drags the first pacifier of the tray onto the cloud.
    void DropOne() {
        // The tray must not be empty, as front() has nothing to return then. Only the two screen
        // positions are asserted, not the landing, so callers check the count themselves.
        auto from = engine::LocateOnScreen(InTray().front()->name);
        auto to = engine::LocateOnScreen("AnswerCloud");
        ASSERT_TRUE(from && to);
        game->Drag(*from, *to, 12);
        game->Step(2);
    }
    /// Through the locked pause to the next sum.
    void NextSum() {
        // Waiting for the lock first matters: straight after a check the old sum may still be
        // enabled, and the second wait would then end at once.
        ASSERT_TRUE(game->StepUntil([] { return !cc()->pacifiersEnabled(); }, 10));
        ASSERT_TRUE(game->StepUntil([] { return cc()->pacifiersEnabled(); }, 150));
    }
    int Paid(int amount) const {
        int n = 0;
        // Each comparison adds 0 or 1, so a Collect of some other amount is not counted.
        for (const auto& c : testing_support::Calls()) n += c.fn == Fn::Collect && c.text == std::to_string(amount);
        return n;
    }

    std::unique_ptr<testing_support::GameHarness> game;
};

TEST_F(OperationsGame, TheRightCountPaysClearsTheCloudAndTheNextSumComesAfterALockedPause) {
    Controller* c = cc();
    // Copied by value, because the controller's own operation is replaced when the next sum comes.
    const Quobble::Operation first = c->operation;
    EXPECT_TRUE(engine::Log::Contains(first.ToString()));
    EXPECT_EQ(c->operationFirstText->text, std::to_string(first.x));
    EXPECT_EQ(c->dotsHolder2->shown(), first.y);

    engine::Log::ClearCaptured();
    for (int k = 1; k <= first.z; ++k) {
        DropOne();
        EXPECT_EQ(c->userResult, k);
        EXPECT_EQ(OnCloud(), k);
    }
    int entered = 0;
    for (const auto& line : engine::Log::Captured()) entered += line.text == "TRIGGER ENTER CLOUD";
    EXPECT_EQ(entered, first.z);
    EXPECT_EQ(c->resultText->text, std::to_string(first.z));
    EXPECT_EQ(c->dotsHolderResult->shown(), first.z);

    testing_support::ClearCalls();
    ASSERT_TRUE(game->TapObject("Check"));
    EXPECT_EQ(Paid(c->starsReward), 1);
    EXPECT_EQ(OnCloud(), 0);
    EXPECT_EQ(c->userResult, 0);
    EXPECT_EQ(c->currentLevel, 2);

    // Locked: nothing can be picked up until the new sum shows.
    game->Step(30);
    EXPECT_FLOAT_EQ(c->bar->amount(), 0.2f) << "one sum of five";
    EXPECT_FALSE(c->pacifiersEnabled());
    auto first_pacifier = InTray().front()->GetComponent<engine::CircleCollider2D>();
    EXPECT_FALSE(first_pacifier->enabled());
    // The same drag that worked above must now leave the cloud empty.
    DropOne();
    EXPECT_EQ(OnCloud(), 0);
    // Emptied so that the match below can only come from a line logged during the rest of the
    // pause.
    engine::Log::ClearCaptured();
    ASSERT_TRUE(game->StepUntil([&] { return c->pacifiersEnabled(); }, 150));
    EXPECT_TRUE(engine::Log::Contains(c->operation.ToString()));
}

TEST_F(OperationsGame, TooManyIsWrongAndStaysUntilATouchSendsOneBack) {
    Controller* c = cc();
    // The bound is inclusive, so one too many is dropped: a sum of 3 runs k from 0 to 3, four
    // drops.
    for (int k = 0; k <= c->operation.z; ++k) DropOne();
    ASSERT_EQ(c->userResult, c->operation.z + 1);
    testing_support::ClearCalls();
    ASSERT_TRUE(game->TapObject("Check"));
    EXPECT_EQ(testing_support::CountCalls(Fn::FadeTo), 1) << "the red flash";
    EXPECT_EQ(testing_support::CountCalls(Fn::Collect), 0);
    EXPECT_EQ(OnCloud(), c->operation.z + 1);
    EXPECT_EQ(c->userResult, c->operation.z + 1);
    EXPECT_EQ(c->currentLevel, 1);

    // A touch on a cloud pacifier sends it home; the count follows, and now the answer is right.
    engine::GameObject* onCloud = &c->cloudPos.front()->GetChild(0)->gameObject();
    ASSERT_TRUE(game->TapObject(onCloud->name));
    game->Step(2);
    EXPECT_EQ(onCloud->transform().parent(), c->pacifiers);
    EXPECT_EQ(c->userResult, c->operation.z);
    ASSERT_TRUE(game->TapObject("Check"));
    EXPECT_EQ(c->currentLevel, 2);
}

TEST_F(OperationsGame, OneAndZeroSpeaksOneAndPlusButNoZero) {
    Controller* c = cc();
    // Takes effect with the next sum only; the one on screen was drawn earlier and is still
    // answered with its own z.
    c->minResult = c->maxResult = 1;
    for (int k = 0; k < c->operation.z; ++k) DropOne();
    ASSERT_TRUE(game->TapObject("Check"));
    // Cleared after the check, so the list below holds only what is spoken from here on.
    testing_support::ClearCalls();
    NextSum();
    game->Step(70);
    EXPECT_EQ(c->operation, Quobble::Operation(1, 0, 1));
    EXPECT_TRUE(engine::Log::Contains("1 + 0 = 1"));
    std::vector<const void*> spoken;
    for (const auto& call : testing_support::Calls())
        if (call.fn == Fn::PlayNarration) spoken.push_back(call.object);
    // Clips are compared by address and in order. The clip for 1 sits at index 0, and neither the
    // zero nor the result adds an entry.
    EXPECT_EQ(spoken, (std::vector<const void*>{c->numbers[0].get(), c->plus.get()}));
}

TEST_F(OperationsGame, AGameOfFiveSumsEndsWithAVictory) {
    Controller* c = cc();
    for (int round = 1; round <= c->iterations; ++round) {
        // Boot already left the first sum open, so only later rounds wait. Nothing waits after the
        // last check, since no further sum follows it.
        if (round > 1) NextSum();
        for (int k = 0; k < c->operation.z; ++k) DropOne();
        ASSERT_TRUE(game->TapObject("Check"));
    }
    EXPECT_TRUE(c->gameFinished);
    EXPECT_TRUE(c->victory);
    EXPECT_TRUE(engine::Log::Contains("Level End"));
}

}  // namespace

// The count reads "?" while the cloud is empty, never an answer of 0 the child did not give; it
// reads the number as soon as one lies there and "?" again when the cloud is cleared.
TEST_F(OperationsGame, TheCountAsksUntilAPacifierLiesOnTheCloud) {
    Controller* c = cc();
    EXPECT_EQ(c->resultText->text, "?");
    DropOne();
    EXPECT_EQ(c->resultText->text, "1");
    for (auto* slot : c->cloudPos)
        if (slot->childCount() > 0) ASSERT_TRUE(game->TapObject(slot->GetChild(0)->gameObject().name));
    game->Step(2);
    EXPECT_EQ(OnCloud(), 0);
    EXPECT_EQ(c->resultText->text, "?");
    while (c->userResult < c->operation.z) DropOne();
    ASSERT_TRUE(game->TapObject("Check"));
    game->Step(2);
    EXPECT_EQ(c->resultText->text, "?") << "the next sum starts unanswered";
}

// Nine pacifiers on the cloud can be counted: no two of them overlap and all lie on the cloud.
TEST_F(OperationsGame, NinePacifiersOnTheCloudStandApartOnIt) {
    Controller* c = cc();
    while (!InTray().empty()) DropOne();
    ASSERT_EQ(OnCloud(), 9);
    game->Step();
    std::vector<engine::Rect> drawn;
    engine::Rect cloud{};
    for (const engine::DrawnItem& d : engine::LastFrameDrawn()) {
        if (!d.object) continue;
        if (d.object.get() == c->awnserCloud) cloud = d.rect;
        if (d.object->GetComponent<PacifierOperation>()) drawn.push_back(d.rect);
    }
    ASSERT_EQ(drawn.size(), 9u);
    ASSERT_GT(cloud.w, 0);
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        // The pictures' square boxes, shrunk to the pacifier's own width (two thirds of the box).
        const float ax = a.x + a.w / 6, bx = b.x + b.w / 6, aw = a.w * 2 / 3, bw = b.w * 2 / 3;
        return ax < bx + bw && bx < ax + aw && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_TRUE(drawn[i].x >= cloud.x && drawn[i].x + drawn[i].w <= cloud.x + cloud.w && drawn[i].y >= cloud.y &&
                    drawn[i].y + drawn[i].h <= cloud.y + cloud.h)
            << "pacifier " << i << " off the cloud";
        for (size_t j = i + 1; j < drawn.size(); ++j) EXPECT_FALSE(overlap(drawn[i], drawn[j])) << i << " on " << j;
    }
}
