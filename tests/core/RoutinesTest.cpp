// The progress loop and the delayed action at 60 frames per second, and the active-flag helpers.
#include <vector>

#include "CoreFixture.h"
#include "core/quobble/Routines.h"
#include "core/quobble/Utils.h"
#include "engine/time/Time.h"

namespace {

using Quobble::Routines;
using Quobble::Utils;

// Runs timed routines on a host behaviour and counts their callbacks frame by frame, then checks
// the helpers that read active flags and set layers. StartRoutine already runs a routine up to its
// first wait, and each Step afterwards advances it by one frame. The host is made on first use and
// shared within a test, so its count of running routines covers those the test started.
class Host : public engine::Behaviour {};

class RoutinesTest : public CoreWorld {
protected:
    Host* host() {
        if (!host_) host_ = engine::GameObject::Create("Host")->AddComponent<Host>();
        return host_;
    }
    Host* host_ = nullptr;
};

TEST_F(RoutinesTest, DoWhileCallsAboutSixTimesAtSixtyFramesPerSecond) {
    std::vector<float> values;
    host()->StartRoutine(Routines::DoWhile(0.1f, [&](float f) { values.push_back(f); }));
    EXPECT_TRUE(values.empty());  // never called with 0
    Step(10);
    ASSERT_GE(values.size(), 6u);
    // 0.1 seconds is 6 frames, but rounding can leave the sixth just below 1 and need a seventh.
    // That one gives 7 / 6 = 1.17, hence the limit of 1.2 below.
    ASSERT_LE(values.size(), 7u);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
    EXPECT_GE(values.back(), 1.f);
    EXPECT_LT(values.back(), 1.2f);
    EXPECT_LT(values[values.size() - 2], 1.f);
    EXPECT_EQ(host()->runningRoutines(), 0);

    // The same loop through the Utils name.
    values.clear();
    host()->StartRoutine(Utils::ActionLoopRoutine(0.05f, [&](float f) { values.push_back(f); }));
    Step(5);
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(RoutinesTest, ZeroDurationNeverCallsTheMethodButStillRunsTheAction) {
    int calls = 0, done = 0;
    host()->StartRoutine(Routines::DoWhile(0.f, [&](float) { ++calls; }));
    host()->StartRoutine(Routines::DoWhile(-1.f, [&](float) { ++calls; }));
    host()->StartRoutine(Routines::DoWhileDo(0.f, [&](float) { ++calls; }, [&] { ++done; }));
    // Checked before the first Step call: with no duration to wait for, the action runs inside
    // StartRoutine itself.
    EXPECT_EQ(done, 1);  // on the first step
    Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(done, 1);

    float last = 0;
    // The action adds 10 if the final progress value has already arrived and 100 if not, so 1 + 10
    // = 11 proves the order.
    host()->StartRoutine(Routines::DoWhileDo(0.05f, [&](float f) { last = f; }, [&] { done += last >= 1.f ? 10 : 100; }));
    Step(5);
    EXPECT_EQ(done, 11);  // the action after the last progress value
}

TEST_F(RoutinesTest, DoWaitsInRealTimeWhateverTheTimeScale) {
    int ran = 0;
    engine::Time::SetTimeScale(0.f);
    host()->StartRoutine(Routines::Do(0.1f, [&] { ++ran; }));
    host()->StartRoutine(Utils::ActionRoutine(0.1f, [&] { ++ran; }));
    // 3 frames are 0.05 seconds, too early for 0.1. The 5 more below make 0.13, although game time
    // stands still.
    Step(3);
    EXPECT_EQ(ran, 0);
    Step(5);
    EXPECT_EQ(ran, 2);
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.f);
}

TEST_F(RoutinesTest, ActiveHierarchyHelpers) {
    auto* root = engine::GameObject::Create("Root");
    auto* mid = engine::GameObject::Create("Mid", &root->transform());
    auto* leaf = engine::GameObject::Create("Leaf", &mid->transform());
    auto* other = engine::GameObject::Create("Other", &root->transform());

    root->SetActive(false);
    EXPECT_TRUE(Utils::CheckActiveHerarchy(&root->transform()));  // the root itself is not tested
    // The climb from the leaf tests Mid but stops before the root, whose own flag is off here.
    EXPECT_TRUE(Utils::CheckActiveHerarchy(&leaf->transform()));
    mid->SetActive(false);
    EXPECT_FALSE(Utils::CheckActiveHerarchy(&leaf->transform()));

    EXPECT_EQ(Utils::GetLastActive(&root->transform()), &other->transform());
    other->SetActive(false);
    // Mid and Other are both off now, so no active child is left to return.
    EXPECT_EQ(Utils::GetLastActive(&root->transform()), nullptr);

    // Mid and Other are inactive at this point; the layer reaches them and the leaf all the same.
    Utils::ChangeLayerRecursive(root, 5);
    EXPECT_EQ(leaf->layer, 5);
    EXPECT_EQ(other->layer, 5);
}

}  // namespace
