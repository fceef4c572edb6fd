// The soak's random child presses only keys a child has: none of them ends a game by itself, so a
// soak gets into the play instead of winning or losing at the first key.
#include <gtest/gtest.h>

#include <string>

#include "core/level/Level.h"
#include "engine/input/Input.h"
#include "game/Drivers.h"
#include "harness/GameHarness.h"

namespace {

TEST(Monkey, NoKeyItPressesEndsAGame) {
    // The games that read keys of their own besides the back key, and one that reads only the level's.
    for (const std::string scene : {"Memory", "Maze", "Tracing", "Bonding"}) {
        for (engine::Key key : game::MonkeyKeys()) {
            if (key == engine::Key::Escape) continue;  // the back key leaves the game: that is its job
            SCOPED_TRACE(scene + " " + engine::KeyName(key));
            testing_support::HarnessOptions o;
            o.scene = scene;
            testing_support::GameHarness game(o);
            ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == scene; }, 30));
            game.Step(30);
            int ended = 0;
            auto counting = Level::OnEnd.Subscribe([&](Level*) { ++ended; });
            for (int i = 0; i < 3; ++i) {
                game.PressKey(key);
                game.Step(20);
            }
            counting.Reset();
            EXPECT_EQ(ended, 0);
        }
    }
}

}  // namespace
