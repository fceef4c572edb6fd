// The curtain: its order and timing, the scene bookkeeping across transitions, and the guard that
// keeps a second tap from starting a second load.
#include "OverlayFixture.h"

using engine::Log;

namespace {
/// Counts the single loads of each scene name while it lives.
struct LoadCounter {
    std::map<std::string, int> single;
    engine::Subscription loads;
    LoadCounter() {
        loads = engine::SceneManager::sceneLoaded.Subscribe([this](engine::Scene s, engine::LoadSceneMode m) {
            if (m == engine::LoadSceneMode::Single) ++single[s.name()];
        });
    }
};
}  // namespace

TEST_F(OverlayGame, CurtainFillsLoadsBehindWaitsAndEmpties) {
    // Drops what SetUp logged, so the searches below can only match lines from this transition.
    Log::ClearCaptured();
    Transition::Load("Menu", 0.33f);
    // -1 means not seen yet; each time is recorded once, on the first frame that shows the event.
    double loaded = -1, activated = -1, emptied = -1, gone = -1;
    float lastFill = 0, fillAtActivation = -1, fillAtLoad = -1;
    bool fillRoseSteadily = true;
    // The phases add up to about 0.5 + 0.33 + 0.5 + 0.333 = 1.66 s, some 100 frames at 60 a
    // second, so 300 is only a stop for a curtain that hangs.
    for (int frame = 0; frame < 300 && gone < 0; ++frame) {
        h->Step();
        double now = engine::Time::time();
        float fill = overlayui::FillAmount(engine::GameObject::Find("Curtain"));
        // Steadiness is judged only up to the load, because the fill has to fall again afterwards.
        if (loaded < 0) {
            if (fill < lastFill) fillRoseSteadily = false;
            lastFill = fill;
            if (Log::Contains("Transition: Load completed")) loaded = now, fillAtLoad = fill;
        }
        if (activated < 0 && ManagerScenes::activeScene == "Menu") activated = now, fillAtActivation = fill;
        // The fill is also 0 before the curtain starts to rise, so an empty curtain counts only
        // after the new scene is active.
        if (activated >= 0 && emptied < 0 && fill == 0) emptied = now;
        if (!Transition::IsRunning()) gone = now;
    }
    ASSERT_GT(gone, 0) << "the curtain never went away";

    int start = LineIndex("Transition: Start");
    // LineIndex compares whole lines, so this finds a progress line of exactly "0", not one that
    // merely contains a zero.
    int progress = LineIndex("0", start);
    int completed = LineIndex("Transition: Load completed", start);
    ASSERT_GE(start, 0);
    EXPECT_GT(progress, start);
    EXPECT_GT(completed, progress);

    const float frame = 1.f / 60.f;
    EXPECT_TRUE(fillRoseSteadily);
    EXPECT_EQ(fillAtLoad, 1.f) << "the screen is covered before the next scene loads";
    // The new scene takes over only after the wait, while the curtain is still (almost) full.
    EXPECT_GE(activated - loaded, 0.33 - 1e-4);
    // Events are seen only at frame ends, so two frames of slack are allowed: at most 0.33 + 0.033
    // = 0.363 s. The 1e-4 above absorbs float rounding.
    EXPECT_LE(activated - loaded, 0.33 + 2 * frame);
    // Emptying over 0.5 s takes 1/30 of the fill per frame, so 0.9 leaves room for nearly three
    // frames of it.
    EXPECT_GT(fillAtActivation, 0.9f);
    // It empties in `time` seconds and is gone 0.333 s later.
    EXPECT_NEAR(emptied - activated, 0.5, 2 * frame);
    EXPECT_NEAR(gone - emptied, 0.333, 2 * frame);
    EXPECT_EQ(engine::GameObject::Find("Curtain"), nullptr);
    EXPECT_EQ(ManagerScenes::previousScene, "Splash");
    // The drop-down and its flash came along.
    EXPECT_NE(Desplegable::Instance(), nullptr);
    EXPECT_NE(Fade::Instance(), nullptr);
}

TEST_F(OverlayGame, TransitionsKeepPreviousAndActiveSceneAndOneRecordEach) {
    Travel("Menu");
    Transition::Load("Maze", 0.33f);
    // Stops while the curtain is up but Maze has not loaded, the only stretch where the two checks
    // below mean anything.
    ASSERT_TRUE(h->StepUntil([] { return engine::GameObject::Find("Curtain") != nullptr; }, 10));
    // The curtain itself is additive: it leaves the bookkeeping alone.
    EXPECT_EQ(ManagerScenes::previousScene, "Splash");
    EXPECT_EQ(ManagerScenes::activeScene, "Menu");
    ASSERT_TRUE(h->StepUntil([] { return !Transition::IsRunning(); }, 300));
    EXPECT_EQ(ManagerScenes::previousScene, "Menu");
    EXPECT_EQ(ManagerScenes::activeScene, "Maze");

    Travel("Menu");
    // One record for each of the trips to Menu, Maze and Menu; finishing a transition does not
    // remove its record.
    ASSERT_EQ(ManagerScenes::additiveScenes.size(), 3u);
    auto first = ManagerScenes::additiveScenes[0].load;
    ManagerScenes::UnloadSceneAdditive("Transition", false);
    ASSERT_EQ(ManagerScenes::additiveScenes.size(), 2u);
    EXPECT_EQ(ManagerScenes::additiveScenes[0].load, first) << "only the most recent record goes";
}

TEST_F(OverlayGame, SecondLoadWhileACurtainRunsIsIgnored) {
    LoadCounter loads;
    Log::ClearCaptured();
    Transition::Load("Menu", 0.33f);
    // No frame has run since the first call, so the guard must be set inside Load itself, not when
    // the curtain appears.
    Transition::Load("Menu", 0.33f);  // the same tap twice in one frame
    // 20 frames are 0.333 s, still inside the 0.5 s fill, so the next call arrives before Menu
    // loads.
    h->Step(20);
    ASSERT_TRUE(Transition::IsRunning());
    Transition::Load("Maze", 0.33f);  // a tap on another control mid-way
    ASSERT_TRUE(h->StepUntil([] { return !Transition::IsRunning(); }, 300));
    // Gives a load that was wrongly queued, rather than dropped, time to show up in the counts.
    h->Step(5);

    EXPECT_EQ(Log::Count("Transition: Start"), 1);
    EXPECT_EQ(Log::Count("Transition: Already running. Ignoring Load Menu"), 1);
    EXPECT_EQ(Log::Count("Transition: Already running. Ignoring Load Maze"), 1);
    EXPECT_EQ(loads.single["Menu"], 1);
    EXPECT_EQ(loads.single.count("Maze"), 0u);
    EXPECT_EQ(ManagerScenes::activeScene, "Menu");
    // Refused calls leave no record behind.
    EXPECT_EQ(ManagerScenes::additiveScenes.size(), 1u);

    // Once the curtain is gone, navigation works again.
    Travel("Maze");
    EXPECT_EQ(ManagerScenes::activeScene, "Maze");
}

TEST_F(OverlayGame, CurtainSceneWithoutACurtainDoesNotBlockNavigation) {
    // Replaces the overlay scene's builder with an empty one, so the scene loads but no curtain
    // ever exists to end the transition.
    engine::SceneManager::Register("Transition", [](engine::Scene) {});
    Transition::Load("Menu", 0.33f);
    EXPECT_TRUE(Transition::IsRunning());
    h->Step(2);
    EXPECT_FALSE(Transition::IsRunning());
    // Puts the real curtain back before travelling; Travel would otherwise meet the empty scene
    // again.
    scenes::RegisterOverlayScenes();
    Travel("Maze");
    EXPECT_EQ(ManagerScenes::activeScene, "Maze");
}

TEST_F(OverlayGame, DoubleBackTapMakesOneTransition) {
    LoadCounter loads;
    Log::ClearCaptured();
    D().SetMode(DesplegableMode::BACK);
    D().CallbackBack();
    D().CallbackBack();
    // The first two taps share a frame; this step makes the third arrive with the transition
    // already under way.
    h->Step();
    D().CallbackBack();
    ASSERT_TRUE(h->StepUntil([] { return !Transition::IsRunning(); }, 300));
    h->Step();

    // Counts calls to Load including the refused ones, so 3 here beside a single start shows the
    // guard sits in Load, not in the drop-down.
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::TransitionLoad), 3) << "each tap reaches the root";
    EXPECT_EQ(Log::Count("Transition: Start"), 1);
    EXPECT_EQ(loads.single["Menu"], 1);
    EXPECT_EQ(ManagerScenes::activeScene, "Menu");
}

TEST_F(OverlayGame, CloudsDriftLeftFromTheirStart) {
    Transition::Load("Menu", 0.33f);
    ASSERT_TRUE(h->StepUntil([] { return engine::GameObject::Find("Cloud0") != nullptr; }, 10));
    // It started and moved once in the frame its scene loaded.
    auto* cloud = engine::GameObject::Find("Cloud0");
    auto* mov = cloud->GetComponent<TransitionCloudsMov>();
    float x0 = overlayui::AnchoredPosition(cloud).x;
    // One frame of movement is speed / 60: a speed of 60 would put the cloud 1 unit left of its
    // start.
    EXPECT_NEAR(x0, mov->startPos.x - mov->speed / 60.f, 0.01f);
    // 30 frames are 0.5 s, hence speed * 0.5 below. The transition lasts well beyond that, so the
    // cloud pointer is still good.
    h->Step(30);
    EXPECT_NEAR(overlayui::AnchoredPosition(cloud).x, x0 - mov->speed * 0.5f, 0.01f);
    EXPECT_EQ(overlayui::AnchoredPosition(cloud).y, mov->startPos.y);
}
