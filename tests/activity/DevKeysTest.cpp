// Development keys work only when switched on (--dev, or a debug build): a release run ignores W and
// L in a game, Space in the maze, and Z and X on the daily gift.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "harness/GameHarness.h"
#include "shell/finish/FinishScreen.h"

namespace {

struct DevKeysOff : ::testing::Test {
    void TearDown() override { engine::Input::SetDevKeys(true); }
};

TEST_F(DevKeysOff, NoKeyEndsAGameOrAdvancesTheGift) {
    {
        testing_support::HarnessOptions o;
        o.scene = "Tic-Tac-Toe";
        o.devKeys = false;
        testing_support::GameHarness game(o);
        engine::Input::SetDevKeys(false);  // a debug build has them on by default
        game.Step(30);
        for (auto k : {engine::Key::W, engine::Key::L, engine::Key::Space}) game.PressKey(k);
        game.Step(60);
        EXPECT_EQ(FinishScreen::Current(), nullptr);
        EXPECT_FALSE(engine::Log::ContainsFragment("game finished"));
    }
    {
        testing_support::HarnessOptions o;
        o.scene = "Menu";
        o.dailyGift = true;
        testing_support::GameHarness game(o);
        engine::Input::SetDevKeys(false);
        ASSERT_TRUE(game.StepUntil([] { return engine::GameObject::Find("Day1") != nullptr; }, 120));
        game.Step(30);
        for (int i = 0; i < 3; ++i) {
            game.PressKey(engine::Key::Z);
            game.PressKey(engine::Key::X);
        }
        EXPECT_FALSE(engine::Log::ContainsFragment("CurrentStreak: "));
        ASSERT_TRUE(game.TapObject("Day1"));
        game.Step(2);
        EXPECT_TRUE(engine::Log::Contains("150 STARS"));
        // Switched on, the same key does its work.
        engine::Input::SetDevKeys(true);
        game.PressKey(engine::Key::Z);
        EXPECT_TRUE(engine::Log::ContainsFragment("CurrentStreak: "));
    }
}

}  // namespace
