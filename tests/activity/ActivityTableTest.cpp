// The activity table: what every folder declares is complete and consistent, the game registers the
// built scenes under the table's names, and a game on the table plays itself to a win.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/activity/Activity.h"
#include "core/localisation/Labels.h"
#include "core/profile/ManagerUser.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/object/SceneManager.h"
#include "game/GameRegistry.h"
#include "harness/GameHarness.h"

namespace {

TEST(ActivityTable, EveryEntryNamesAScenePictureLabelAndPlaceOnTheHub) {
    game::RegisterScenes();
    const auto& all = activity::All();
    ASSERT_FALSE(all.empty());
    std::set<std::string> scenes, gameNames;
    std::map<MoonpuffWorld, std::set<int>> slots;
    for (const auto& d : all) {
        SCOPED_TRACE(d.scene);
        EXPECT_TRUE(scenes.insert(d.scene).second) << "one entry per scene";
        EXPECT_EQ(engine::SceneManager::HasScene(d.scene), bool(d.build)) << "built scenes, and only those, are registered";
        // Scenes an activity opens over itself (a cabinet) have no button of their own.
        if (d.world == MoonpuffWorld::None) continue;
        EXPECT_TRUE(gameNames.insert(d.gameName).second) << "one entry per gameName";
        EXPECT_TRUE(engine::resources::Find(d.icon)) << d.icon;
        for (const auto& t : Labels::Translations(d.label)) EXPECT_FALSE(t.Text.empty()) << d.label << " " << t.Language;
        // A page takes any number of buttons; two of one world in the same place would have no order.
        EXPECT_TRUE(slots[d.world].insert(d.order).second) << "one button per place";
        if (d.kind == activity::Kind::Game && d.build) {
            EXPECT_TRUE(d.autoplay) << "a built game plays itself";
        }
    }
    // Hub order: by world, then by place.
    for (size_t i = 1; i < all.size(); ++i) {
        const auto &a = all[i - 1], &b = all[i];
        if (a.world == MoonpuffWorld::None) continue;
        EXPECT_TRUE(int(a.world) < int(b.world) || (a.world == b.world && a.order < b.order)) << a.scene << " " << b.scene;
    }
    EXPECT_TRUE(activity::Find("Tic-Tac-Toe") && activity::Find("Tic-Tac-Toe")->build);
}

TEST(ActivityTable, ASecondEntryForASceneIsRefusedAndApplyFillsTheController) {
    // Starts from an empty table, so that the count below is exactly the one entry accepted here.
    activity::Clear();
    engine::Log::ClearCaptured();
    activity::Register({.scene = "Sample", .label = "game.maze", .world = MoonpuffWorld::Hair, .gameID = 1,
                        .gameName = "SampleGame", .instruction = "maze_instruction"});
    activity::Register({.scene = "Sample", .gameName = "Other"});
    ASSERT_EQ(activity::All().size(), 1u);
    EXPECT_EQ(activity::All()[0].gameName, "SampleGame");
    bool logged = false;
    for (const auto& line : engine::Log::Captured())
        logged |= line.text == "Activity <Sample> is registered twice or has no scene name.";
    EXPECT_TRUE(logged);
    // Compares addresses: the lookup must hand out the table's own entry, not a copy.
    EXPECT_EQ(activity::FindByGameName("SampleGame"), &activity::All()[0]);
    EXPECT_EQ(activity::Find("Nothing"), nullptr);
    activity::Clear();
}

// The win is recognised by the start of its log line, since the number of frames that follows
// varies. The run may take 60 x 90 = 5400 steps before it counts as stuck.
TEST(Autoplay, TicTacToeWinsThroughTheScreenAndTheFinishScreenPaysAndRevealsTheFirstCard) {
    testing_support::HarnessOptions o;
    o.scene = "Tic-Tac-Toe";
    o.autoplay = true;
    testing_support::GameHarness game(o);
    auto logged = [] {
        for (const auto& line : engine::Log::Captured())
            if (line.text.rfind("Autoplay: Tic-Tac-Toe won in ", 0) == 0) return true;
        return false;
    };
    ASSERT_TRUE(game.StepUntil(logged, 60 * 90));
    // What lasts is on disk: the jackpot (100), the reward (50) and card 0.
    ManagerUser::Reset();
    // Read back after the reset, so the values below come from the save and not from memory.
    ManagerUser::DataLoad();
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, 500 + 100 + 50);
    EXPECT_EQ(ManagerUser::UserInfo.cardsUnlocked, 1);
}

}  // namespace
