// Scene loading: asynchronous completion, held-back activation, additive loads and merging, objects
// that survive, bad names.
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "test_support.h"

using namespace engine;

namespace {
// Leaves a named object behind, so that Find can tell whether a scene's content is present.
void Marker(const char* name) { GameObject::Create(name); }
}  // namespace

class Scenes : public enginetest::EngineFixture {
protected:
    // Scene names in the order their loads completed, with a plus after additive ones, as in
    // "Overlay+".
    std::vector<std::string> loaded;
    // Declared after the list its handler writes to, so it is destroyed, and the handler ended,
    // before the list goes.
    Subscription loads;
    void SetUp() override {
        // The order here sets the build indices, Splash 0, Menu 1 and Overlay 2, and the first
        // entry is the one opened at launch.
        Boot({{"Splash", [](Scene) { Marker("SplashThing"); GameObject* k = GameObject::Create("Keeper"); DontDestroyOnLoad(k); }},
              {"Menu", [](Scene) { Marker("MenuThing"); }},
              {"Overlay", [](Scene) { Marker("OverlayThing"); }}});
        // Subscribed after Boot, so the list holds just the loads a test asks for.
        loads = SceneManager::sceneLoaded.Subscribe([this](Scene s, LoadSceneMode m) {
            loaded.push_back(s.name() + (m == LoadSceneMode::Additive ? "+" : ""));
        });
    }
};

TEST_F(Scenes, TheFirstSceneOpensAtLaunch) {
    EXPECT_EQ(h->ActiveSceneName(), "Splash");
    EXPECT_NE(GameObject::Find("SplashThing"), nullptr);
}

TEST_F(Scenes, ASingleLoadCompletesOnALaterFrameAndReplacesTheScene) {
    auto op = SceneManager::LoadSceneAsync("Menu");
    EXPECT_FALSE(op->isDone());
    // Asking for a load changes nothing yet; the switch happens inside the next Step.
    EXPECT_EQ(h->ActiveSceneName(), "Splash");
    h->Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(h->ActiveSceneName(), "Menu");
    EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
    EXPECT_EQ(GameObject::Find("SplashThing"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);  // survives scene changes
    EXPECT_NE(GameObject::Find("MenuThing"), nullptr);
}

TEST_F(Scenes, AHeldBackLoadWaitsAtNinetyPercent) {
    auto op = SceneManager::LoadSceneAsync("Menu");
    // Has to be set before the first Step, which would otherwise complete the load.
    op->allowSceneActivation = false;
    // Several frames, to show that progress stays at 0.9 however long the load is held.
    h->Step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(h->ActiveSceneName(), "Splash");
    op->allowSceneActivation = true;
    h->Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(h->ActiveSceneName(), "Menu");
}

TEST_F(Scenes, AdditiveLoadsStaySeparateUntilMergedAndUnloadAlone) {
    auto op = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    h->Step();
    EXPECT_EQ(loaded, std::vector<std::string>{"Overlay+"});
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(h->ActiveSceneName(), "Splash");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    SceneManager::UnloadSceneAsync("Overlay");
    h->Step();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("OverlayThing"), nullptr);

    op = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    h->Step();
    // Moves the first scene's objects into the second. The emptied scene is gone at once, without
    // a Step: its handle turns invalid and the count drops to 1.
    SceneManager::MergeScenes(op->scene(), SceneManager::GetActiveScene());
    EXPECT_FALSE(op->scene().IsValid());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    GameObject* merged = GameObject::Find("OverlayThing");
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->scene().name(), "Splash");
    // Merged objects go with the scene they joined.
    SceneManager::LoadSceneAsync("Menu");
    h->Step();
    EXPECT_EQ(GameObject::Find("OverlayThing"), nullptr);
}

TEST_F(Scenes, ReloadByBuildIndexAndUnknownNames) {
    SceneManager::LoadSceneAsync(1);
    h->Step();
    EXPECT_EQ(h->ActiveSceneName(), "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);

    auto bad = SceneManager::LoadSceneAsync("Nowhere");
    // An unknown name still returns an operation, and it finishes on the next Step, so code
    // waiting for isDone does not wait forever.
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(Log::ContainsFragment("Scene 'Nowhere' couldn't be loaded"));
    h->Step();
    EXPECT_TRUE(bad->isDone());
    EXPECT_EQ(h->ActiveSceneName(), "Menu");
    // An index past the three scenes likewise leaves the active scene in place.
    SceneManager::LoadSceneAsync(99);
    h->Step();
    EXPECT_EQ(h->ActiveSceneName(), "Menu");
}

TEST_F(Scenes, LoadsCompleteInTheOrderAsked) {
    SceneManager::LoadSceneAsync("Menu");
    SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    // One Step completes both loads in turn. The other way round, the single load of Menu would
    // come last and replace the overlay.
    h->Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Overlay+"}));
    EXPECT_EQ(h->ActiveSceneName(), "Menu");
}
