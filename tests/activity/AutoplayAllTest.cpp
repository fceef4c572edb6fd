// Every activity that brings a strategy plays itself through the screen to its end: a game to a won
// finish screen, a care room back home. Each runs in its own process with a fresh profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/activity/Activity.h"
#include "core/profile/ManagerUser.h"
#include "engine/io/Log.h"
#include "game/GameRegistry.h"
#include "harness/GameHarness.h"

namespace {

std::vector<std::string> Playable() {
    game::RegisterActivities();
    std::vector<std::string> out;
    // These have their own, closer autoplay tests of what the run pays.
    const std::vector<std::string> own{"Tic-Tac-Toe", "Maze", "Memory", "Puzzle", "Cook", "TakeCare"};
    for (const auto& d : activity::All())
        if (d.build && d.autoplay && std::find(own.begin(), own.end(), d.scene) == own.end()) out.push_back(d.scene);
    return out;
}

class AutoplayAll : public ::testing::TestWithParam<std::string> {};

TEST_P(AutoplayAll, PlaysToItsEndAndLeavesASaveThatReadsBack) {
    const std::string scene = GetParam();
    const activity::Definition* def = activity::Find(scene);
    ASSERT_NE(def, nullptr);
    testing_support::HarnessOptions o;
    o.scene = scene;
    o.autoplay = true;
    testing_support::GameHarness game(o);
    const std::string line = "Autoplay: " + scene + (def->kind == activity::Kind::Game ? " won in " : " done in ");
    auto ended = [&] {
        for (const auto& l : engine::Log::Captured())
            if (l.text.rfind(line, 0) == 0) return true;
        return false;
    };
    ASSERT_TRUE(game.StepUntil(ended, 60 * 120)) << "no \"" << line << "N frames\"";
    for (const auto& l : engine::Log::Captured())
        EXPECT_NE(l.text.rfind("Autoplay: ", 0) == 0 && l.text.find("did not finish") != std::string::npos, true) << l.text;
    const int stars = ManagerUser::UserInfo.starsAmount;
    ManagerUser::Reset();
    ManagerUser::DataLoad();
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, stars) << "what the run paid or spent is on disk";
    if (def->kind == activity::Kind::Game) EXPECT_GE(ManagerUser::UserInfo.cardsUnlocked, 1) << "a won game reveals a card";
}

INSTANTIATE_TEST_SUITE_P(Activities, AutoplayAll, ::testing::ValuesIn(Playable()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string n;
                             for (char c : info.param) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

}  // namespace
