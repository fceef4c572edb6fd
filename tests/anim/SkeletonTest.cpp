// The skeletal runtime: figure files, tracks (set, queue, loop, once), events once per pass, track
// time, attachments and tints, and files that do not load.
#include <cmath>

#include "AnimFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

using namespace engine;
using animtest::Fixture;

namespace {

// Keeps a skeleton and an animation state built from the same data, and writes each state callback
// into the one list notes. Because events and start, interrupt, complete and end lines share that
// list, a test can compare their order as well as their number.
class Tracks : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCaptured();
        // The assertion stops SetUp on a failed load, before the skeleton and the state are built
        // from empty data.
        data = SkeletonData::LoadFile(Fixture("walker.json"));
        ASSERT_TRUE(data);
        skeleton = std::make_unique<Skeleton>(data);
        state = std::make_unique<AnimationState>(data);
        state->onStart.Add([this](TrackEntry& e) { notes.push_back("start " + e.animationName()); });
        state->onInterrupt.Add([this](TrackEntry& e) { notes.push_back("interrupt " + e.animationName()); });
        state->onComplete.Add([this](TrackEntry& e) { notes.push_back("complete " + e.animationName()); });
        state->onEnd.Add([this](TrackEntry& e) { notes.push_back("end " + e.animationName()); });
        state->onEvent.Add([this](const std::string& name, TrackEntry&) { notes.push_back(name); });
    }
    // Steps the state in frames of 1/60 s unless told otherwise, and poses the skeleton once at
    // the end, so bones and slots show the final time only. The 1e-4 slack keeps rounding in the
    // summed t from adding a frame: 0.45 s is 27 steps, not 28.
    void Run(float seconds, float step = 1 / 60.f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) state->Update(step);
        state->Apply(*skeleton);
    }
    int Count(const std::string& note) const { return int(std::count(notes.begin(), notes.end(), note)); }
    float BodyRotation() { return skeleton->FindBone("body")->rotation; }
    // A slot without an attachment reads as "none", so a test can compare hidden eyes like any
    // other state.
    std::string Eyes() {
        auto* a = skeleton->FindSlot("eyes")->attachment;
        return a ? a->name : "none";
    }

    SkeletonDataPtr data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> notes;
};

}  // namespace

TEST(SkeletonData, ReadsTheFigureFile) {
    auto d = SkeletonData::LoadFile(Fixture("walker.json"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->bones.size(), 3u);
    // Parents are held as indices into bones, so the third bone hangs on the second.
    EXPECT_EQ(d->bones[2].parent, 1);
    ASSERT_TRUE(d->FindAnimation("walk"));
    const auto& walk = *d->FindAnimation("walk");
    ASSERT_EQ(walk.events.size(), 2u);
    EXPECT_LT(walk.events[0].time, walk.events[1].time);  // sorted
    EXPECT_NEAR(d->slots[2].color.a, 128 / 255.f, 1e-5f);

    Skeleton s(d);
    // Setup pose: the arm bone 50 px along the body bone, turned 90 degrees.
    Vec2 armTip = s.FindBone("arm")->world.Apply({10, 0});
    // The point (10, 0) turned by 90 degrees is (0, 10), and the arm's 50 px offset makes it (50,
    // 10). The other 100 in y comes from the bones above it, so this fails if a parent's transform
    // is left out.
    EXPECT_NEAR(armTip.x, 50, 1e-4f);
    EXPECT_NEAR(armTip.y, 110, 1e-4f);
}

TEST(SkeletonData, BadFilesLogOneLineAndGiveNothing) {
    struct Case { const char* text; const char* why; };
    // Each text breaks one rule and is paired with a fragment of the message it must give, so a
    // file refused for some other reason still fails the test. In the third case bone "b" does
    // exist, but after "a" which names it: parents have to be listed first.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"bones": []})", "no bones"},
        {R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "root"}]})", "before its parent"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "hip"}]})", "unknown bone"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "x"}]})", "unknown attachment"},
        {R"({"bones": [{"name": "root", "x": "left"}]})", "not a number"},
        {R"({"bones": [{"name": "root"}], "attachments": {"a": {"image": "a.svg", "width": 0, "height": 5}}})", "no size"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "fff"}]})", "RRGGBBAA"},
        {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"tail": {}}}}})", "unknown bone tail"},
        {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [{"time": 0, "curve": "wiggly"}]}}}}})", "unknown curve"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SkeletonData::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
    }

    Log::SetEcho(false);
    Log::ClearCaptured();
    EXPECT_FALSE(SkeletonData::LoadFile(Fixture("broken.json")));
    EXPECT_EQ(animtest::ErrorCount("Skeleton file could not be read: "), 1);
    Log::ClearCaptured();
    // The same missing path is asked for twice and one line is expected in all, so the second
    // request has to fail silently.
    EXPECT_FALSE(SkeletonData::Load("art/pets/nobody/skeleton.json"));
    EXPECT_FALSE(SkeletonData::Load("art/pets/nobody/skeleton.json"));
    EXPECT_EQ(Log::Captured().size(), 1u);
    EXPECT_TRUE(Log::Contains("Skeleton file not found: art/pets/nobody/skeleton.json"));
}

TEST_F(Tracks, QueuedAnimationStartsWhenTheCurrentOneEnds) {
    state->SetAnimation(0, "wave", false);
    state->AddAnimation(0, "walk", true, 0);
    // wave lasts 0.5 s, so 0.45 s is still inside it. The further 0.1 s brings the total to 0.55
    // s, which leaves walk at about 0.05 s.
    Run(0.45f);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "wave");
    Run(0.1f);
    auto cur = state->GetCurrent(0);
    EXPECT_EQ(cur->animationName(), "walk");
    EXPECT_NEAR(cur->TrackTime(), 0.05f, 0.02f);  // the rest of the frame went to the new one
    // The full order matters here: wave's own events come first, then its completion, then
    // interrupt and end, and walk starts only when wave is gone.
    EXPECT_EQ(notes, (std::vector<std::string>{"start wave", "hello", "bye", "complete wave", "interrupt wave",
                                               "end wave", "start walk"}));
}

TEST_F(Tracks, QueueAfterALoopWaitsForTheEndOfItsPassAndDelayAdds) {
    state->SetAnimation(0, "walk", true);
    Run(1.5f);
    state->AddAnimation(0, "wave", false, 0.25f);  // pass ends at 2.0, plus 0.25
    // This reaches 2.2 s, past the end of the pass but short of 2.25 s, so walk still plays. The
    // next 0.1 s crosses that point.
    Run(0.7f);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "walk");
    Run(0.1f);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "wave");
}

TEST_F(Tracks, LoopWrapsAndRaisesEachEventOncePerPassWhateverTheFrameLength) {
    // The last length covers a whole one-second pass in a single update, so one call has to raise
    // both step events as well as the completion.
    for (float step : {1 / 60.f, 1 / 7.f, 0.25f, 1.0f}) {
        notes.clear();
        state->SetAnimation(0, "walk", true);
        // The small subtraction keeps a quotient such as 14.000001 from being rounded up to 15
        // frames. The four lengths give 120, 14, 8 and 2 frames.
        int frames = int(std::ceil(2.f / step - 1e-3f));
        for (int i = 0; i < frames; ++i) state->Update(step);
        state->Update(1e-3f);  // past 2 s whatever the rounding of the sum
        // Two passes with two step events each make 4. A missed event at the wrap or one raised
        // twice at a frame boundary changes the count.
        EXPECT_EQ(Count("step"), 4) << "step " << step;
        EXPECT_EQ(Count("complete walk"), 2) << "step " << step;
    }
    state->SetAnimation(0, "walk", true);
    state->Update(1.25f);
    state->Apply(*skeleton);
    EXPECT_NEAR(BodyRotation(), 22.5f, 1e-3f);  // 0.25 s into the second pass
    EXPECT_NEAR(state->GetCurrent(0)->AnimationTime(), 0.25f, 1e-5f);
}

TEST_F(Tracks, OnceCompletesOnceAndHoldsItsLastPose) {
    auto e = state->SetAnimation(0, "wave", false);
    Run(2.0f);
    EXPECT_EQ(Count("complete wave"), 1);
    EXPECT_EQ(Count("bye"), 1);
    // Completion and end are separate: an entry that has played out stays on its track, and its
    // end is raised when it leaves.
    EXPECT_EQ(Count("end wave"), 0);  // still the current entry
    EXPECT_TRUE(e->IsComplete());
    // Animation time stops at wave's length of 0.5 s while track time runs on towards 2 s, which
    // is why the two are checked apart.
    EXPECT_NEAR(e->AnimationTime(), 0.5f, 1e-5f);
    EXPECT_GT(e->TrackTime(), 1.9f);
    Bone* arm = skeleton->FindBone("arm");
    EXPECT_NEAR(arm->x, 60, 1e-4f);  // setup 50 + the last key's 10
    EXPECT_NEAR(arm->y, -4, 1e-4f);
    EXPECT_NEAR(arm->scaleX, 2, 1e-5f);
    // A queued animation after a finished one starts on the next update.
    state->AddAnimation(0, "walk", true);
    state->Update(0.01f);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "walk");
}

TEST_F(Tracks, CurvesSteppedLinearAndSmooth) {
    state->SetAnimation(0, "wave", false);
    Run(0.2f);
    EXPECT_NEAR(skeleton->FindBone("arm")->x, 50, 1e-4f);  // stepped: holds until 0.4
    state->SetAnimation(0, "lean", false);
    state->Update(0.25f);
    state->Apply(*skeleton);
    // Smoothstep is 3t² - 2t³. At t = 0.25 that is 0.1875 - 0.03125 = 0.15625, so the body has
    // turned 6.25 of its 40 degrees.
    EXPECT_NEAR(BodyRotation(), 40 * 0.15625f, 1e-3f);  // smoothstep at a quarter
    state->SetAnimation(0, "walk", false);
    state->Update(0.5f);
    state->Apply(*skeleton);
    EXPECT_NEAR(BodyRotation(), 45, 1e-3f);
}

TEST_F(Tracks, TrackTimeIsWritableAndTimeScalesMultiply) {
    auto e = state->SetAnimation(0, "walk", true);
    // Moving the time by hand does not raise the events jumped over: the first step lies before
    // 0.6 s and must not be counted below.
    e->SetTrackTime(0.6f);
    state->Update(0.2f);  // 0.6 .. 0.8: the second step only
    EXPECT_EQ(Count("step"), 1);
    state->timeScale = 2;
    e->timeScale = 0.5f;
    state->Update(0.1f);
    // Both scales apply to the same update: 0.1 * 2 * 0.5 adds 0.1 s to the 0.8 s already reached.
    EXPECT_NEAR(e->TrackTime(), 0.9f, 1e-5f);
    EXPECT_NEAR(e->AnimationEnd(), 1.0f, 1e-6f);
}

TEST_F(Tracks, AttachmentsSwitchAndTintsBlend) {
    state->SetAnimation(0, "blink", false);
    state->Apply(*skeleton);
    EXPECT_EQ(Eyes(), "eyes_open");  // before the first key: the setup attachment
    struct At { float t; const char* eyes; };
    float now = 0;
    for (At at : {At{0.3f, "eyes_open"}, At{0.5f, "eyes_closed"}, At{0.79f, "eyes_closed"}, At{0.9f, "none"}}) {
        // The table holds absolute times and Update takes a difference, so now remembers the time
        // reached so far.
        state->Update(at.t - now);
        now = at.t;
        state->Apply(*skeleton);
        EXPECT_EQ(Eyes(), at.eyes) << at.t;
    }
    // The last key's "smooth" shapes what follows it, not what leads to it: linear here.
    EXPECT_NEAR(skeleton->FindSlot("eyes")->color.a, 0.1f, 1e-4f);
    // Another animation puts back the setup attachment and tint.
    state->SetAnimation(0, "walk", true);
    // No update is needed between setting an animation and applying it. Walk has to restore the
    // eyes although blink left them hidden and nearly transparent.
    state->Apply(*skeleton);
    EXPECT_EQ(Eyes(), "eyes_open");
    EXPECT_EQ(skeleton->FindSlot("eyes")->color.a, 1.f);
    EXPECT_TRUE(skeleton->SetAttachment("eyes", "eyes_closed"));
    EXPECT_FALSE(skeleton->SetAttachment("eyes", "eyes_crossed"));
}

TEST_F(Tracks, LaterTrackOverridesWhatItKeysAndEmptyTrackDelays) {
    state->SetAnimation(0, "walk", true);
    state->AddAnimation(1, "lean", false, 0.5f);  // empty track: waits half a second
    state->Update(0.25f);
    state->Apply(*skeleton);
    EXPECT_NEAR(BodyRotation(), 22.5f, 1e-3f);
    state->Update(1.0f);  // lean has run 0.75 s of its second and holds from 1.0
    state->Apply(*skeleton);
    // Smoothstep at 0.75 is 1.6875 - 0.84375 = 0.84375, giving 33.75 degrees. Walk stands at 22.5
    // degrees at this moment, so a sum of the two tracks would show 56.25: the later track
    // replaces the value.
    EXPECT_NEAR(BodyRotation(), 40 * 0.84375f, 1e-3f);
    state->ClearTrack(1);
    // The time has not moved since the last pose, so walk's 22.5 degrees must show again as soon
    // as track 1 is empty.
    state->Apply(*skeleton);
    EXPECT_NEAR(BodyRotation(), 22.5f, 1e-3f);
    EXPECT_EQ(Count("end lean"), 1);
}

TEST_F(Tracks, UnknownNamesLogAndLeaveTheTrackAsItWas) {
    auto e = state->SetAnimation(0, "walk", true);
    EXPECT_FALSE(state->SetAnimation(0, "fly", false));
    EXPECT_FALSE(state->AddAnimation(0, "fly", false));
    EXPECT_FALSE(state->SetAnimation(99, "walk", false));
    // The very same entry has to be current, not a fresh one for the same animation, so failed
    // calls may not restart the track.
    EXPECT_EQ(state->GetCurrent(0), e);
    // Both calls that name "fly" log their own line. The call for track 99 fails on its track
    // number and adds nothing to this count.
    EXPECT_EQ(animtest::ErrorCount("Animation not found: fly"), 2);
}

TEST_F(Tracks, HandlersMaySetAnimationsWhileBeingNotified) {
    // This handler runs inside Update, while wave is still being dealt with, and replaces the
    // entry being reported. The name check keeps it from reacting to walk's own completions.
    state->onComplete.Add([this](TrackEntry& e) {
        if (e.animationName() == "wave") state->SetAnimation(0, "walk", true);
    });
    state->SetAnimation(0, "wave", false);
    Run(0.6f);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "walk");
    // Replacing wave from inside its own completion must neither skip its end nor raise it again
    // when the update carries on.
    EXPECT_EQ(Count("end wave"), 1);
    EXPECT_EQ(Count("start walk"), 1);
}
