// The tutorial hand's gestures: timing in real seconds, travel in game time, traces and their jumps,
// and the paths it refuses.
#include <cmath>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/object/Transform.h"
#include "shell/hand/Hand.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Drives a tutorial hand through taps, holds, drags and traces by stepping the world, then reads
// where it stands and which animator states it reported. MakeHand hooks the state callback, so
// each state lands in the shared list with the real time it came at, and the timing checks compare
// those times. Positions are read straight from the transform after each step.
class HandTest : public ShellWorld {
protected:
    Hand* MakeHand() {
        auto* h = engine::GameObject::Create("Hand")->AddComponent<Hand>();
        // Hooked before the first frame, so a state reported during that frame would be recorded
        // too.
        h->onAnimatorState = [this](const std::string& s) { states.push_back({s, engine::Time::realtimeSinceStartup()}); };
        Step();
        return h;
    }
    static Vec2 At(Hand* h) { return h->transform().position().xy(); }
    struct Played {
        std::string state;
        double at;
    };
    std::vector<Played> states;
};

void ExpectNear(Vec2 a, Vec2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

TEST_F(HandTest, ANewClickReplacesThePendingOne) {
    Hand* h = MakeHand();
    double start = engine::Time::realtimeSinceStartup();
    h->Click({1, 2, 0});
    ExpectNear(At(h), {1, 2});
    StepSeconds(1.05f);
    ASSERT_EQ(states.size(), 1u);
    // The tolerance of 0.05 s is three frames at 60 per second.
    EXPECT_NEAR(states[0].at - start, 1.0, 0.05);

    StepSeconds(0.45f);  // 1.5 s after the first call
    double second = engine::Time::realtimeSinceStartup();
    h->Click({-3, 0, 0});
    ExpectNear(At(h), {-3, 0});
    StepSeconds(0.9f);
    EXPECT_EQ(states.size(), 1u) << "the repeat at the first point was cancelled";
    StepSeconds(0.2f);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_NEAR(states[1].at - second, 1.0, 0.05);
    ExpectNear(At(h), {-3, 0});
    // This runs from about 2.6 s to 4.6 s after the first click. The second click repeats at about
    // 4.5 s; a surviving first click would also tap at about 3 s and make the count four.
    StepSeconds(2.f);
    EXPECT_EQ(states.size(), 3u) << "taps every 2 s";
}

TEST_F(HandTest, HoldAndTravelPausesInRealTimeAndDragsInGameTime) {
    Hand* h = MakeHand();
    // A linear curve makes the position easy to predict: halfway through the drag the hand is at x
    // = 2.
    h->moveCurve = [](float p) { return p; };
    engine::Time::SetTimeScale(0);
    h->HoldAndTravel({0, 0, 0}, {4, 0, 0}, 2.f);
    StepSeconds(1.1f);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().state, "Hold") << "the 1 s pause passes while the game is paused";
    // Longer than the whole 2 s drag, so a drag that ran on real time would have reached x = 4 by
    // now.
    StepSeconds(3.f);
    ExpectNear(At(h), {0, 0});  // but the drag does not advance

    engine::Time::SetTimeScale(1);
    StepSeconds(1.0f);
    EXPECT_NEAR(At(h).x, 2.f, 0.1f);
    StepSeconds(1.05f);
    EXPECT_EQ(states.back().state, "Release");
    ExpectNear(At(h), {4, 0});
    StepSeconds(0.55f);
    ExpectNear(At(h), {0, 0});  // back to the start for the next round
}

// A pair marked true skips the stretch that starts at it, unless that is the path's last stretch.
// In the second case the points at 1 and 3 are both marked, so the hand goes from 1 to 5 without
// passing 2 or 4.
TEST_F(HandTest, TraceSkipsEveryStretchLeavingAJumpPoint) {
    struct Case {
        const char* what;
        std::vector<Hand::Pair> path;
        std::vector<Vec2> visits;  // where the hand is seen in order
        std::vector<Vec2> never;   // the midpoints of skipped stretches
    };
    const Case cases[] = {
        {"A B(jump) C D", {{{0, 0}}, {{1, 0}, true}, {{5, 0}}, {{6, 0}}}, {{0.5f, 0}, {5.5f, 0}}, {{3, 0}}},
        {"two jumps in a row", {{{0, 0}}, {{1, 0}, true}, {{3, 0}, true}, {{5, 0}}, {{6, 0}}},
         {{0.5f, 0}, {5.5f, 0}}, {{2, 0}, {4, 0}}},
        {"a jump before the last stretch still traces it", {{{0, 0}}, {{1, 0}, true}, {{2, 0}}},
         {{0.5f, 0}, {1.5f, 0}}, {}},
    };
    for (const auto& c : cases) {
        Hand* h = MakeHand();
        h->HoldAndTrace(c.path, 1.f, 0);
        std::vector<Vec2> seen;
        // Eight seconds of frames. At a speed of 1 each case has two units to trace, so about 2 s
        // of a round is travel.
        for (int i = 0; i < 60 * 8; ++i) {
            Step();
            seen.push_back(At(h));
        }
        size_t from = 0;
        for (Vec2 v : c.visits) {
            // The search starts where the previous visit was found, which is what enforces the
            // order. The hand moves 1/60, about 0.017 units, per frame, so some frame falls within
            // 0.02 of a traced midpoint.
            auto it = std::find_if(seen.begin() + long(from), seen.end(),
                                   [&](Vec2 p) { return std::fabs(p.x - v.x) < 0.02f && std::fabs(p.y - v.y) < 0.02f; });
            ASSERT_NE(it, seen.end()) << c.what << ": never at " << v.x;
            from = size_t(it - seen.begin());
        }
        for (Vec2 v : c.never)
            for (Vec2 p : seen) ASSERT_GT(std::fabs(p.x - v.x), 0.05f) << c.what << ": traced a skipped stretch";
        // It loops: the start shows up again.
        EXPECT_TRUE(h->gestureRunning()) << c.what;
        // Each case makes its own hand, so the old one is destroyed and a frame is stepped before
        // the next.
        engine::Destroy(&h->gameObject());
        Step();
    }
}

TEST_F(HandTest, TraceRefusesPathsWithNothingToTravel) {
    const std::vector<std::vector<Hand::Pair>> bad = {
        {},
        {{{1, 1}}},
        {{{1, 1}}, {{1, 1}}, {{1, 1}}},
        {{{0, 0}}, {{0, 0}, true}, {{4, 0}}, {{4, 0}}},  // the only long stretch is jumped
    };
    Hand* h = MakeHand();
    // Leaves a gesture running, so the first refused path also shows that a refusal ends the
    // gesture before it.
    h->Click({0, 0, 0});
    for (const auto& path : bad) {
        // Without this the message from an earlier path would satisfy the check for the next one.
        engine::Log::ClearCaptured();
        h->HoldAndTrace(path, 300.f, 0);
        EXPECT_TRUE(engine::Log::Contains("Hand trace refused: the path needs two points and a stretch to travel")) << path.size() << " points";
        EXPECT_FALSE(h->gestureRunning()) << "the hand stays idle";
        Step();  // and the frame comes back
    }
    h->HoldAndTrace({{{0, 0}}, {{2, 0}}}, 0.f, 0);
    EXPECT_FALSE(h->gestureRunning()) << "a speed of 0 never arrives";

    // A zero-length stretch among real ones is simply passed over.
    h->HoldAndTrace({{{0, 0}}, {{0, 0}}, {{1, 0}}}, 2.f, 0);
    EXPECT_TRUE(h->gestureRunning());
    StepSeconds(0.25f);
    // 0.25 s at a speed of 2 is half a unit, so the zero-length stretch took no noticeable time.
    EXPECT_NEAR(At(h).x, 0.5f, 0.05f);
}

TEST_F(HandTest, TravelToUsesTheCurveAndCallsBack) {
    Hand* h = MakeHand();
    // A linear curve would give 1 at half time, so the expected 0.5 shows that the curve is
    // applied.
    h->moveCurve = [](float p) { return p * p; };
    int arrived = 0;
    h->TravelTo({2, 0, 0}, 1.f, [&] { ++arrived; });
    StepSeconds(0.5f);
    EXPECT_NEAR(At(h).x, 0.5f, 0.06f);  // 2 * 0.5^2
    StepSeconds(0.6f);
    EXPECT_EQ(arrived, 1);
    ExpectNear(At(h), {2, 0});

    int pressed = 0;
    h->callbackAction = [&] { ++pressed; };
    h->ButtonCallback();
    EXPECT_EQ(pressed, 1);
}

}  // namespace
