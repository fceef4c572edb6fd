// The way in and out: splash to lobby to hub, the game buttons and their padlocks, one navigation
// per tap, and the lobby's back key.
#include "HubFixture.h"

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/Button.h"
#include "core/activity/Activity.h"
#include "shell/hub/LoadingGif.h"
#include "engine/time/Time.h"
#include <algorithm>
#include <cmath>

namespace {
int LoadsOf(const std::string& scene, std::vector<std::string>& loaded) {
    return int(std::count(loaded.begin(), loaded.end(), scene));
}
}  // namespace

TEST_F(HubTest, SplashPassesToTheLobbyAndPlayToTheHub) {
    Boot("");
    game->Step(2);
    EXPECT_EQ(game->ActiveSceneName(), "Splash");
    EXPECT_TRUE(engine::GameObject::Find("Main"));
    // Two fades, two holds and the curtain.
    ASSERT_TRUE(game->StepUntil([&] { return game->ActiveSceneName() == "Lobby"; }, 60 * 10));
    EXPECT_GT(engine::Time::time(), 7.0);
    game->StepSeconds(1.5f);
    ASSERT_TRUE(game->TapObject("PlayButton"));
    ASSERT_TRUE(game->TapObject("PlayButton"));  // a second tap while the curtain runs
    ASSERT_TRUE(game->StepUntil([&] { return game->ActiveSceneName() == "Menu"; }, 60 * 3));
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::TransitionLoad), 2);  // Splash -> Lobby, Lobby -> Menu
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::StarsExplosion), 1);
}

TEST_F(HubTest, TheStarCounterHidesOnTheWayInAndShowsOnEveryActivityHoweverItIsOpened) {
    auto counterShown = [] {
        Main* m = Main::Instance();
        return m && m->starsCloud && m->starsCloud->activeInHierarchy();
    };
    Boot("");
    game->Step(3);
    EXPECT_FALSE(counterShown()) << "the splash";
    game.reset();
    ResetStatics();
    // Started straight from the command line, a room opens over the splash that hid the counter.
    std::vector<std::string> scenes;  // each boot registers the table afresh
    for (const auto& a : activity::All())
        if (a.build) scenes.push_back(a.scene);
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene);
        Boot(scene);
        ASSERT_TRUE(game->StepUntil([&] { return game->ActiveSceneName() == scene; }, 30));
        game->Step(5);
        EXPECT_TRUE(counterShown());
        game.reset();
        ResetStatics();
    }
}

TEST_F(HubTest, EveryGameHasAButtonAndOnlyBuiltScenesOpen) {
    auto* hub = BootHub();
    ASSERT_NE(hub, nullptr);
    for (const auto& g : activity::All()) {
        // Scenes opened on top of an activity (cabinets) have no button.
        if (g.world == MoonpuffWorld::None) continue;
        SCOPED_TRACE(g.scene);
        auto* go = engine::GameObject::Find("Game_" + g.scene);
        ASSERT_NE(go, nullptr);
        auto* button = go->GetComponent<engine::Button>();
        const bool built = engine::SceneManager::HasScene(g.scene);
        EXPECT_EQ(button->interactable, built);
        bool padlock = false;
        for (int i = 0; i < go->transform().childCount(); ++i)
            padlock |= go->transform().GetChild(i)->gameObject().name == "Padlock";
        EXPECT_EQ(padlock, !built);
    }
    // A locked button, even called directly, does not leave the hub.
    for (const auto& g : activity::All()) {
        if (g.world == MoonpuffWorld::None || engine::SceneManager::HasScene(g.scene)) continue;
        hub->StartGame(g.scene);
        game->Step(5);
        EXPECT_EQ(game->ActiveSceneName(), "Menu") << g.scene;
        EXPECT_FALSE(hub->leaving());
        break;
    }
}

TEST_F(HubTest, ADoubleTapOnAGameMakesOneLoad) {
    BootHub();
    std::vector<std::string> loaded;
    auto loads = engine::SceneManager::sceneLoaded.Subscribe(
        [&](engine::Scene s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    ASSERT_TRUE(game->TapObject("Game_Tic-Tac-Toe"));
    Hub()->StartGame("Tic-Tac-Toe");
    game->Step(10);
    loads.Reset();
    EXPECT_EQ(game->ActiveSceneName(), "Tic-Tac-Toe");
    EXPECT_EQ(LoadsOf("Tic-Tac-Toe", loaded), 1);
}

TEST_F(HubTest, ReturningToTheHubShowsThePageItWasLeftOn) {
    BootHub(MoonpuffWorld::Sweet);
    ASSERT_NE(Hub(), nullptr);
    EXPECT_FLOAT_EQ(X(Hub()), -1334.f);
    services::TransitionLoad("Menu", 0.33f);
    ASSERT_TRUE(game->StepUntil([&] { return Transition::IsRunning() == false; }, 60 * 4));
    ASSERT_NE(Hub(), nullptr);
    EXPECT_FLOAT_EQ(X(Hub()), -1334.f);
}

TEST_F(HubTest, BackKeyInTheLobbyQuits) {
    Boot("Lobby");
    game->Step(5);
    game->PressKey(engine::Key::Escape);
    EXPECT_TRUE(engine::Log::Contains("####### Application quit. Bye!"));
    EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(HubTest, LoadingGifTurnsInSteps) {
    Boot("Splash");
    game->Step(2);  // the first scene has replaced the boot one
    auto* go = engine::GameObject::Create("Spinner");
    auto* gif = go->AddComponent<LoadingGif>();
    gif->angle = 45;
    gif->time = 0.1f;
    game->StepSeconds(0.05f);
    EXPECT_FLOAT_EQ(go->transform().localRotation(), 0.f);
    game->StepSeconds(1.f);
    const float r = go->transform().localRotation();
    EXPECT_EQ(std::fmod(r, 45.f), 0.f);
    EXPECT_NEAR(r, -450.f, 45.f);
}
