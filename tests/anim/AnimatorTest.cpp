// Animators and clips: states by name, timing, keyframe events, the properties a clip drives, and
// clips and controllers read from files.
#include <nlohmann/json.hpp>

#include "AnimFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"

using namespace engine;
using animtest::EngineTest;

namespace {

// Stands in for a sprite renderer or UI image: a tint and a fill the clips can drive.
class Tinted : public Component, public AnimatedColor, public AnimatedFill {
public:
    Color color{1, 1, 1, 1};
    float fill = 1;
    Color animatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }
    float animatedFill() const override { return fill; }
    void SetAnimatedFill(float f) override { fill = f; }
};

// Keeps the names of the events in the order they arrive, so tests can check both order and count.
class Listener : public Behaviour, public AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(const AnimationEvent& e) override { heard.push_back(e.functionName); }
};

// x runs from 0 to 1 in one second, so at speed 1 the object's x equals the clip's time and tests
// can read the time from it. One event sits midway, the other exactly on the end.
AnimationClipPtr Slide(bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = loop;
    clip->SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));
    clip->AddEvent({0.5f, "Half"});
    clip->AddEvent({1.0f, "End"});
    return clip;
}

class Animators : public EngineTest {
protected:
    void SetUp() override {
        // The scene is booted before Card is created; the base also clears the log that some tests
        // search later.
        EngineTest::SetUp();
        go = GameObject::Create("Card");
        anim = go->AddComponent<Animator>();
        listener = go->AddComponent<Listener>();
        anim->AddState("Slide", Slide(false));
        anim->AddState("Loop", Slide(true));
        anim->onStateEnd.Add([this](const std::string& s) { ended.push_back(s); });
    }
    float x() const { return go->transform().localPosition().x; }
    GameObject* go = nullptr;
    Animator* anim = nullptr;
    Listener* listener = nullptr;
    std::vector<std::string> ended;
};

}  // namespace

TEST_F(Animators, NonLoopingStateRunsOnceRaisesItsEventsAndEnds) {
    anim->Play("Slide");
    EXPECT_TRUE(anim->IsInState("Slide"));
    EXPECT_TRUE(anim->isPlaying());
    anim->Advance(0.25f);
    EXPECT_NEAR(x(), 0.25f, 1e-5f);
    EXPECT_TRUE(listener->heard.empty());
    anim->Advance(0.25f);  // lands exactly on the event
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Half"}));
    anim->Advance(0.7f);   // past the end: clamped, the end event and the state end once
    EXPECT_NEAR(x(), 1.f, 1e-5f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Half", "End"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Slide"}));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.f);
    // Time past the end must raise nothing more: both counts stay where they were.
    anim->Advance(1.f);
    EXPECT_EQ(listener->heard.size(), 2u);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(Animators, PlayRestartsAndPosesAtOnce) {
    anim->Play("Slide");
    anim->Advance(0.8f);
    anim->Play("Slide");
    EXPECT_NEAR(x(), 0.f, 1e-5f);
    // The second argument is a starting point as a fraction of the clip: 0.5 of 1 s puts x at 0.5
    // without any Advance.
    anim->Play("Slide", 0.5f);
    EXPECT_NEAR(x(), 0.5f, 1e-5f);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-5f);
}

TEST_F(Animators, LoopingStateRaisesEachEventOncePerPassWhateverTheStep) {
    // A small frame, a step that does not divide the clip evenly, and one step spanning two and a
    // half passes. Each adds up to 2.6 s, in 156, 20 and 1 steps.
    for (float step : {1 / 60.f, 0.13f, 2.6f}) {
        listener->heard.clear();
        anim->Play("Loop");
        float played = 0;
        // The margin absorbs float rounding in the sum. Without it, a total a hair under 2.6 would
        // take one step too many, and at 0.13 x would end near 0.73 instead of 0.6.
        while (played < 2.6f - 1e-4f) {
            anim->Advance(step);
            played += step;
        }
        // Half at 0.5, 1.5, 2.5; End (at the clip's length) at 1.0 and 2.0.
        int halves = int(std::count(listener->heard.begin(), listener->heard.end(), "Half"));
        int ends = int(std::count(listener->heard.begin(), listener->heard.end(), "End"));
        EXPECT_EQ(halves, 3) << "step " << step;
        EXPECT_EQ(ends, 2) << "step " << step;
        EXPECT_NEAR(x(), 0.6f, 1e-3f) << "wrapped, step " << step;
        EXPECT_TRUE(anim->isPlaying());
    }
    EXPECT_TRUE(ended.empty());
}

TEST_F(Animators, SpeedScalesTimeAndUnknownStatesChangeNothing) {
    anim->speed = 2;
    anim->Play("Slide");
    anim->Advance(0.25f);
    EXPECT_NEAR(x(), 0.5f, 1e-5f);
    anim->Play("NoSuchState");
    EXPECT_TRUE(anim->IsInState("Slide"));
    EXPECT_TRUE(Log::ContainsFragment("no state NoSuchState"));
}

TEST_F(Animators, EventHandlerThatPlaysAnotherStateStopsTheOldOnesEvents) {
    // The handler calls Play from inside Advance, while that call is still working through Slide's
    // events.
    anim->onEvent.Add([this](const AnimationEvent& e) {
        if (e.functionName == "Half") anim->Play("Loop");
    });
    anim->Play("Slide");
    anim->Advance(1.0f);  // Half switches; the old state's End must not follow
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Half"}));
    EXPECT_TRUE(anim->IsInState("Loop"));
    // Slide was replaced at its Half event, before its end, so no state end is reported.
    EXPECT_TRUE(ended.empty());
}

TEST_F(Animators, ClipDrivesChildrenColoursFillAndActiveFlags) {
    auto* child = GameObject::Create("Icon", &go->transform());
    auto* tint = child->AddComponent<Tinted>();
    auto* badge = GameObject::Create("Badge", &child->transform());
    auto clip = std::make_shared<AnimationClip>();
    clip->SetCurve("Icon", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("Icon", AnimatedProperty::FillAmount, AnimationCurve::Linear(0, 0, 1, 2));  // clamped to 1
    clip->SetCurve("Icon", AnimatedProperty::ScaleY, AnimationCurve::Linear(0, 1, 1, 3));
    clip->SetCurve("Icon", AnimatedProperty::Rotation, AnimationCurve::Linear(0, 0, 1, 90));
    // Stepped keys hold their value up to the next key: 0 until 0.5 s, then 1, which switches the
    // badge on with no values in between.
    AnimationCurve flag{{0, 0, 0, 0}, {0.5f, 1, 0, 0}};
    flag.SetStepped();
    clip->SetCurve("Icon/Badge", AnimatedProperty::Active, flag);
    clip->SetCurve("Icon/Missing", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));
    anim->AddState("Show", clip);

    anim->Play("Show");
    // Play has already posed the clip at time 0, so the flag is off before any Advance.
    EXPECT_FALSE(badge->activeSelf());
    anim->Advance(0.75f);
    EXPECT_NEAR(tint->color.a, 0.75f, 1e-5f);
    EXPECT_EQ(tint->color.r, 1.f);  // channels not in the clip stay
    EXPECT_NEAR(tint->fill, 1.f, 1e-5f);
    EXPECT_NEAR(child->transform().localScale().y, 2.5f, 1e-5f);
    EXPECT_NEAR(child->transform().localRotation(), 67.5f, 1e-4f);
    EXPECT_TRUE(badge->activeSelf());
}

TEST_F(Animators, ControllerAndClipsLoadFromFilesAndBadOnesAreLogged) {
    ASSERT_TRUE(anim->LoadController("gallery_controller"));
    EXPECT_TRUE(anim->HasState("Bounce"));
    EXPECT_TRUE(anim->HasState("Pop"));
    EXPECT_FALSE(anim->LoadController("no_such_controller"));
    EXPECT_EQ(animtest::ErrorCount("Animator controller not found: anim/no_such_controller"), 1);

    EXPECT_FALSE(AnimationClip::Load("no_such_clip"));
    // The second load of the same missing name fails too, but must not add a second error line.
    EXPECT_FALSE(AnimationClip::Load("no_such_clip"));
    EXPECT_EQ(animtest::ErrorCount("Animation clip not found: anim/no_such_clip"), 1);

    // Each entry breaks one rule, and why is a fragment the error text must contain, so a clip
    // refused for some other reason still fails the test.
    struct Bad { const char* json; const char* why; };
    const Bad bad[] = {
        {R"([1, 2])", "not a JSON object"},
        {R"({"curves": [{"property": "wobble", "keys": [[0, 1]]}]})", "unknown property"},
        {R"({"curves": [{"property": "color.a", "keys": []}]})", "needs keys"},
        {R"({"curves": [{"property": "color.a", "keys": [[0, 1]], "interpolation": "bouncy"}]})", "interpolation"},
        {R"({"events": [{"time": 1}]})", "function"},
        {R"({"curves": [{"property": "color.a", "keys": [[-1, 1]]}]})", "bad time"},
    };
    for (const auto& b : bad) {
        std::string error;
        EXPECT_FALSE(AnimationClip::FromJson(nlohmann::json::parse(b.json), "x", error)) << b.json;
        EXPECT_NE(error.find(b.why), std::string::npos) << error;
    }
}

TEST_F(Animators, ClipKeysFromJsonTakeTheirInterpolation) {
    std::string error;
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({
        "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 1]]},
                   {"property": "localPosition.y", "interpolation": "smooth", "keys": [[0, 0], [1, 1]]},
                   {"property": "localScale.x", "interpolation": "constant", "keys": [[0, 2], [1, 4]]}],
        "events": [{"time": 0.2, "function": "PlaySound", "string": "pop", "int": 3}]})"), "c", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FLOAT_EQ(clip->length, 1.f);
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].stringParameter, "pop");
    EXPECT_EQ(clip->events[0].intParameter, 3);
    // Poses the object directly, without the Animator. At 0.25 the default linear keys give 0.25,
    // the smooth ones 3 * 0.0625 - 2 * 0.015625 = 0.15625, and the constant ones hold the first
    // key's 2.
    clip->SampleAnimation(*go, 0.25f);
    EXPECT_NEAR(go->transform().localPosition().x, 0.25f, 1e-5f);
    EXPECT_NEAR(go->transform().localPosition().y, 0.15625f, 1e-5f);
    EXPECT_NEAR(go->transform().localScale().x, 2.f, 1e-5f);
}

TEST_F(Animators, FrameLoopAdvancesTheDefaultState) {
    auto* other = GameObject::Create("Other");
    auto* a = other->AddComponent<Animator>();
    a->AddState("Loop", Slide(true));
    a->defaultState = "Loop";
    h->Step(1);  // wakes and enables: the default state starts
    EXPECT_TRUE(a->IsInState("Loop"));
    h->StepSeconds(0.5f);
    // x equals the clip's time here, so the tolerance lets frame stepping be off by up to 0.03 s.
    EXPECT_NEAR(other->transform().localPosition().x, 0.5f, 0.03f);
}

// Tweens: a value blended over d seconds by a routine of a behaviour.
namespace {
// Runs the tweens as its routines. The value starts at -1, outside the tween's 0 to 10, so the
// first write of 0 shows.
class Mover : public Behaviour {
public:
    float value = -1;
    int completed = 0;
};
}  // namespace

TEST_F(EngineTest, TweenBlendsOverItsTimeEndsExactlyAndStopsWithItsTarget) {
    auto* m = GameObject::Create("M")->AddComponent<Mover>();
    m->StartRoutine(tween::Float(0, 10, 1.f, [m](float v) { m->value = v; }, {.onComplete = [m] { ++m->completed; }}));
    EXPECT_EQ(m->value, 0.f);  // set at once
    h->StepSeconds(0.5f);
    EXPECT_NEAR(m->value, 5.f, 0.5f);
    // This makes 1.1 s in all, past the tween's 1 s, so the value must be exactly 10 and the
    // callback must have run once.
    h->StepSeconds(0.6f);
    EXPECT_EQ(m->value, 10.f);
    EXPECT_EQ(m->completed, 1);

    auto* target = GameObject::Create("Target");
    m->StartRoutine(tween::LocalMove(&target->transform(), {4, 0, 0}, 1.f,
                                     {.ease = Ease::InOutQuad, .onComplete = [m] { ++m->completed; }}));
    // A quarter of the way in, InOutQuad gives 2 * 0.25 * 0.25 = 0.125, so x should be near 0.5,
    // where a linear move would be near 1.
    h->StepSeconds(0.25f);
    float early = target->transform().localPosition().x;
    EXPECT_GT(early, 0.f);
    EXPECT_LT(early, 1.f);  // eased: slower than linear at first
    // Freed with about 0.75 s to go: the 1 s stepped next would otherwise complete the move and
    // raise the count to 2.
    Destroy(target);
    h->StepSeconds(1.f);
    EXPECT_EQ(m->completed, 1);  // a freed target ends the tween without its callback
    EXPECT_EQ(m->runningRoutines(), 0);
}
