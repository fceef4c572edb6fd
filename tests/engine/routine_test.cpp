// Routines: what the game's timed code relies on.
#include <array>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "test_support.h"

using namespace engine;

namespace {
class Runner : public Behaviour {
public:
    // What the routines did, in order. Timed entries carry the frame number, so the tests can
    // check the exact frame of a resume.
    std::vector<std::string> trace;
    int steps = 0;
    // Counts after each wait, so steps equals the number of frames waited. "end" follows in the
    // same frame as the last step: Count(3) begins at once and ends on the third frame.
    Routine Count(int n) {
        trace.push_back("begin");
        for (int i = 0; i < n; ++i) {
            co_await NextFrame{};
            ++steps;
        }
        trace.push_back("end");
    }
    Routine Scaled(float t) {
        co_await WaitSeconds{t};
        trace.push_back("scaled@" + std::to_string(Time::frameCount()));
    }
    Routine Real(float t) {
        co_await WaitRealtime{t};
        trace.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        trace.push_back("inner");
        co_await NextFrame{};
        trace.push_back("inner-done");
    }
    // Awaiting a Routine runs it as part of this one, without a handle of its own.
    Routine Outer() {
        co_await Inner();
        trace.push_back("outer-after");
    }
    Routine StopsAll() {
        trace.push_back("before-stop");
        // Stops this routine as well, but a coroutine can only be dropped at a wait, so the code
        // up to the next co_await still runs.
        StopAllRoutines();
        trace.push_back("after-stop");  // the current step still finishes
        co_await NextFrame{};
        trace.push_back("never");
    }
    bool open = false;
    // open is read through this at each check, so a test can change it from outside. pad is zeroed
    // and its test is always true; it only makes the lambda larger.
    Routine Gate() {
        // A condition too big for std::function's inline buffer, written inside the co_await: the
        // awaitable must survive the compiler destroying its temporary twice.
        co_await WaitUntil{[this, pad = std::array<int, 16>{}] { return open && pad[0] == 0; }};
        trace.push_back("gate");
    }
    // Takes a handle to a routine that runs on its own, unlike Outer, which runs Inner in place.
    Routine WaitFor(RoutineHandle other) {
        co_await other;
        trace.push_back("other-finished@" + std::to_string(Time::frameCount()));
    }
};
}  // namespace

class Routines : public enginetest::EngineFixture {
protected:
    Runner* r = nullptr;
    void SetUp() override {
        Boot();
        r = GameObject::Create("R")->AddComponent<Runner>();
    }
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitThenOnceAFrame) {
    r->StartRoutine(r->Count(3));
    // StartRoutine itself runs the body up to its first co_await, so "begin" is there before any
    // step.
    EXPECT_EQ(r->trace, std::vector<std::string>{"begin"});
    EXPECT_EQ(r->steps, 0);
    h->Step(3);
    EXPECT_EQ(r->steps, 3);
    EXPECT_EQ(r->trace.back(), "end");
    EXPECT_EQ(r->runningRoutines(), 0);
}

TEST_F(Routines, ScaledWaitsFollowTimeScaleAndRealWaitsDoNot) {
    long start = Time::frameCount();
    r->StartRoutine(r->Scaled(0.1f));
    r->StartRoutine(r->Real(0.1f));
    h->Step(6);
    EXPECT_EQ(r->trace.size(), 2u);  // 0.1 s at 60 frames a second is six frames
    // Both waits end on the same frame; the scaled one comes first because it was started first.
    EXPECT_EQ(r->trace[0], "scaled@" + std::to_string(start + 6));

    r->trace.clear();
    Time::SetTimeScale(0);
    r->StartRoutine(r->Scaled(0.1f));
    r->StartRoutine(r->Real(0.1f));
    h->Step(30);
    // Started at frame start + 6 and six frames long, the real wait ends at start + 12. The scaled
    // one has made no progress in all 30 frames.
    EXPECT_EQ(r->trace, std::vector<std::string>{"real@" + std::to_string(start + 12)});
    Time::SetTimeScale(1);
    // The full 0.1 s is still to run once the scale is back at 1, which takes six frames.
    h->Step(6);
    EXPECT_EQ(r->trace.size(), 2u);
}

TEST_F(Routines, ZeroWaitResumesOnTheNextFrame) {
    long start = Time::frameCount();
    r->StartRoutine(r->Scaled(0));
    // Even a wait of zero gives up the current frame, so code after it can't run inside
    // StartRoutine.
    EXPECT_TRUE(r->trace.empty());
    h->Step();
    EXPECT_EQ(r->trace, std::vector<std::string>{"scaled@" + std::to_string(start + 1)});
}

TEST_F(Routines, SubRoutinesRunInPlace) {
    r->StartRoutine(r->Outer());
    EXPECT_EQ(r->trace, std::vector<std::string>{"inner"});
    h->Step();
    // A single step finishes Inner and goes on in Outer; returning from a sub-routine costs no
    // extra frame.
    EXPECT_EQ(r->trace, (std::vector<std::string>{"inner", "inner-done", "outer-after"}));
}

TEST_F(Routines, StoppingAllFromInsideFinishesTheCurrentStep) {
    // Started first so that there is another routine to stop; it has logged "begin" and is in its
    // first wait.
    auto other = r->StartRoutine(r->Count(100));
    r->StartRoutine(r->StopsAll());
    EXPECT_FALSE(other.IsRunning());
    h->Step(3);
    EXPECT_EQ(r->trace, (std::vector<std::string>{"begin", "before-stop", "after-stop"}));
    // Count was stopped before its first wait ended, so the three steps add nothing.
    EXPECT_EQ(r->steps, 0);
}

TEST_F(Routines, WaitUntilChecksOncePerFrame) {
    r->StartRoutine(r->Gate());
    h->Step(3);
    EXPECT_TRUE(r->trace.empty());
    // Setting the flag resumes nothing by itself; the condition is looked at in the next step.
    r->open = true;
    h->Step();
    EXPECT_EQ(r->trace, std::vector<std::string>{"gate"});
}

TEST_F(Routines, WaitingForAnotherRoutineAndStoppingOne) {
    auto counting = r->StartRoutine(r->Count(2));
    long start = Time::frameCount();
    r->StartRoutine(r->WaitFor(counting));
    h->Step(3);
    // Count(2) ends on frame start + 2, and the waiting routine goes on in that same frame.
    EXPECT_EQ(r->trace.back(), "other-finished@" + std::to_string(start + 2));

    auto again = r->StartRoutine(r->Count(5));
    r->StopRoutine(again);
    EXPECT_FALSE(again.IsRunning());
    h->Step(6);
    // Both steps come from the first Count(2). Had the stopped Count(5) gone on, this would be 7.
    EXPECT_EQ(r->steps, 2);
}

TEST_F(Routines, EndWithTheirObjectAndDoNotStartOnInactiveOnes) {
    r->StartRoutine(r->Count(10));
    // Deactivating the object ends its routines, so the steps that follow count nothing.
    r->gameObject().SetActive(false);
    h->Step(3);
    EXPECT_EQ(r->steps, 0);
    // On an inactive object StartRoutine still returns a handle, one that reports not running.
    EXPECT_FALSE(r->StartRoutine(r->Count(1)).IsRunning());
    r->gameObject().SetActive(true);
    auto handle = r->StartRoutine(r->Count(10));
    // The runner goes with its object, so only the handle may be used after this. It must answer
    // false and not reach into freed memory.
    Destroy(&r->gameObject());
    h->Step(2);
    EXPECT_FALSE(handle.IsRunning());
}
