// The scene bookkeeping the game reads: first notification, the one-slot merge, previous and active
// scene, additive records.
#include <gtest/gtest.h>

#include "core/scenes/ManagerScenes.h"
#include "engine/object/GameObject.h"
#include "harness/GameHarness.h"

using namespace engine;

class ManagerScenesTest : public ::testing::Test {
protected:
    std::unique_ptr<testing_support::GameHarness> h;
    void SetUp() override {
        ManagerScenes::Reset();
        SceneManager::ClearRegistry();
        // The first scene initialises the bookkeeping and asks for a merge at once, as the root does.
        SceneManager::Register("Splash", [](Scene) {
            ManagerScenes::Initialize();
            ManagerScenes::LoadSceneAdditiveMerge("Desplegable");
        });
        for (const char* n : {"Menu", "Maze", "Desplegable", "Transition", "Lenguage"})
            SceneManager::Register(n, [n](Scene) { GameObject::Create(std::string(n) + "Root"); });
        testing_support::HarnessOptions o;
        o.registerGame = false;
        h = std::make_unique<testing_support::GameHarness>(o);
    }
};

TEST_F(ManagerScenesTest, FirstNotificationSetsTheActiveSceneAndLeavesTheMergeForItsOwnLoad) {
    h->Step();  // the splash loads; its notification must not run the pending merge
    EXPECT_EQ(ManagerScenes::activeScene.value_or("?"), "Splash");
    EXPECT_TRUE(ManagerScenes::actionOnLoad != nullptr);
    h->Step();  // the drop-down loads and is merged into the splash
    EXPECT_FALSE(ManagerScenes::actionOnLoad);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("DesplegableRoot")->scene().name(), "Splash");
}

TEST_F(ManagerScenesTest, SingleLoadsMovePreviousAndAdditiveLoadsLeaveThem) {
    h->Step(2);
    ManagerScenes::LoadScene("Menu");
    h->Step();
    ManagerScenes::LoadScene("Maze");
    h->Step();
    EXPECT_EQ(ManagerScenes::previousScene, "Menu");
    EXPECT_EQ(*ManagerScenes::activeScene, "Maze");
    ManagerScenes::LoadSceneAdditive("Lenguage", false);
    h->Step();
    EXPECT_EQ(ManagerScenes::previousScene, "Menu");
    EXPECT_EQ(*ManagerScenes::activeScene, "Maze");
    EXPECT_EQ(ManagerScenes::lastAdditive.name(), "Lenguage");
}

TEST_F(ManagerScenesTest, OneMergeSlotServesTheFirstCompletion) {
    h->Step(2);
    ManagerScenes::LoadSceneAdditiveMerge("Lenguage");
    ManagerScenes::LoadSceneAdditiveMerge("Transition");
    h->Step();
    // The first completion merged; the second scene stays separate.
    EXPECT_EQ(GameObject::Find("LenguageRoot")->scene().name(), "Splash");
    EXPECT_EQ(GameObject::Find("TransitionRoot")->scene().name(), "Transition");
}

TEST_F(ManagerScenesTest, UnloadAdditiveRemovesTheMostRecentRecordOrAll) {
    h->Step(2);
    for (int i = 0; i < 3; ++i) ManagerScenes::LoadSceneAdditive("Transition", false);
    h->Step();
    ASSERT_EQ(ManagerScenes::additiveScenes.size(), 3u);
    auto third = ManagerScenes::additiveScenes[2].scene();
    auto ops = ManagerScenes::UnloadSceneAdditive("Transition", false);
    EXPECT_EQ(ops.size(), 1u);
    EXPECT_EQ(ManagerScenes::additiveScenes.size(), 2u);
    h->Step();
    EXPECT_FALSE(third.IsValid());
    EXPECT_TRUE(ManagerScenes::additiveScenes[1].scene().IsValid());
    EXPECT_EQ(ManagerScenes::UnloadSceneAdditive("Transition", true).size(), 2u);
    EXPECT_TRUE(ManagerScenes::additiveScenes.empty());
    EXPECT_TRUE(ManagerScenes::UnloadSceneAdditive("Nothing", true).empty());
}
