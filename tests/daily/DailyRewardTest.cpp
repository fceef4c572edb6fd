// The daily gift: which visits may claim (local calendar dates, in real time zones), what a claim pays
// and keeps on disk, and the cycle of five days.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "core/main/Main.h"
#include "core/profile/ManagerUser.h"
#include "core/profile/NrbfReader.h"
#include "core/scenes/ManagerScenes.h"
#include "core/scenes/Transition.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "harness/GameHarness.h"
#include "shell/daily/DailyRewards.h"
#include "rewards/jackpot/CollectJackpot.h"
#include "shell/hub/MenuControler.h"

namespace {

using engine::DateTime;
using engine::Log;

void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

DailyRewards* Gift() {
    auto* go = engine::GameObject::Find("DailyReward");
    return go && !go->IsMarkedForDestroy() ? go->GetComponent<DailyRewards>() : nullptr;
}

class DailyRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetZone("UTC");
        Reset();
    }
    void TearDown() override {
        game.reset();
        Reset();
        // After the game: its last save and log would make the folder again.
        if (!ownDir.empty()) std::filesystem::remove_all(ownDir);
    }
    static void Reset() {
        MenuControler::moonpuffWorld = MoonpuffWorld::Wild;
        MenuControler::canMove = true;
        Transition::Reset();
        ManagerScenes::Reset();
        ManagerUser::Reset();
    }

    /// A run of the game on the hub at `now` (UTC), in `dir` when given; waits for the hub to start.
    void RunHub(const std::string& now, const std::string& dir = {}) {
        game.reset();
        Reset();
        testing_support::HarnessOptions o;
        o.scene = "Menu";
        o.now = now;
        o.dataDir = dir;
        o.dailyGift = true;
        game = std::make_unique<testing_support::GameHarness>(o);
        ASSERT_TRUE(game->StepUntil([] { return engine::GameObject::Find("Strip") != nullptr; }, 60));
        game->Step(3);
    }

    /// Opens the gift at `nowUtc` over whatever is on screen and runs its start.
    void OpenGift(const std::string& nowUtc) {
        engine::Device::SetClockOverride(DateTime::ParseIso8601(nowUtc));
        Log::ClearCaptured();
        services::LoadAdditiveMerge("DailyReward");
        game->Step(3);
    }

    /// Waits until every star has landed and the screen has closed.
    void WaitUntilPaid() {
        ASSERT_TRUE(game->StepUntil([] {
            Main* m = Main::Instance();
            return !Gift() && m && m->jackpot && m->jackpot->owed() == 0;
        }, 60 * 12));
    }

    std::vector<uint8_t> SaveBytes() const {
        return engine::files::ReadBytes(ManagerUser::SaveFilePath()).value_or(std::vector<uint8_t>{});
    }
    User Saved() const { return NrbfReader::ReadUser(SaveBytes()).value_or(User{}); }

    std::unique_ptr<testing_support::GameHarness> game;
    std::string ownDir;  ///< a data folder the test made, removed after the game has closed
};

constexpr const char* kClaim = "CAN CLAIM REWARD!";
constexpr const char* kBroke = "BROKE STREAK, RESET!";

// Each row: a zone, the last visit as the gift stored it, then visits (UTC clock) and what each saw.
// An empty expectation is a visit that closes at once.
TEST_F(DailyRewardTest, VisitsAreJudgedByLocalCalendarDates) {
    struct Visit {
        const char* nowUtc;
        const char* expect;
    };
    struct Row {
        const char* zone;
        DateTime last;
        std::vector<Visit> visits;
    };
    const DateTime never{};
    auto local = [](int y, int m, int d, int h) { return DateTime::FromParts(y, m, d, h, 0, 0, DateTime::Kind::Local); };
    const Row rows[] = {
        {"UTC", local(2027, 1, 31, 18), {{"2027-02-01T09:00:00Z", kClaim}}},
        {"UTC", local(2027, 3, 30, 18), {{"2027-04-01T09:00:00Z", kBroke}, {"2027-04-02T09:00:00Z", kClaim}}},
        {"UTC", local(2027, 2, 28, 18), {{"2027-03-01T09:00:00Z", kClaim}}},
        {"UTC", local(2027, 3, 15, 8), {{"2027-03-15T21:00:00Z", ""}}},           // the same day
        {"UTC", local(2027, 3, 16, 8), {{"2027-03-15T21:00:00Z", ""}}},           // the clock went back
        // First runs: 20:00 on the 15th in Los Angeles is already the 16th in UTC; 08:00 on the 15th in
        // Seoul is still the 14th there.
        {"America/Los_Angeles", never, {{"2027-03-16T03:00:00Z", kClaim}}},
        {"America/Los_Angeles", local(2027, 3, 15, 9), {{"2027-03-16T03:00:00Z", ""}}},
        {"Asia/Seoul", never, {{"2027-03-14T23:00:00Z", kClaim}}},
        // A last visit kept in UTC counts on its local date: 08:00 on the 15th in Seoul.
        {"Asia/Seoul", DateTime::FromParts(2027, 3, 14, 23, 0, 0, DateTime::Kind::Utc),
         {{"2027-03-15T20:00:00Z", kClaim}, {"2027-03-15T14:00:00Z", ""}}},
    };
    RunHub("2027-01-01T09:00:00Z");
    if (auto* open = Gift()) engine::Destroy(&open->gameObject());
    for (const Row& row : rows) {
        SetZone(row.zone);
        ManagerUser::UserInfo.lastDate = row.last;
        for (const Visit& v : row.visits) {
            const std::string where = std::string(row.zone) + " at " + v.nowUtc;
            OpenGift(v.nowUtc);
            EXPECT_EQ(Log::Contains(kClaim), std::string(v.expect) == kClaim) << where;
            EXPECT_EQ(Log::Contains(kBroke), std::string(v.expect) == kBroke) << where;
            EXPECT_EQ(Gift() != nullptr, std::string(v.expect) == kClaim) << where;
            // Only a claim is kept; a claim left untapped leaves the day as it was.
            if (auto* open = Gift()) {
                engine::Destroy(&open->gameObject());
                game->Step();
            }
        }
    }
}

TEST_F(DailyRewardTest, TheCountdownRunsToLocalMidnight) {
    SetZone("Asia/Seoul");
    RunHub("2027-03-15T12:15:00Z");  // 21:15:00 in Seoul
    DailyRewards* gift = Gift();
    ASSERT_TRUE(gift);
    EXPECT_FLOAT_EQ(gift->hour * 3600 + gift->minute * 60 + gift->second, 2 * 3600 + 45 * 60);
    ASSERT_TRUE(game->TapObject("Day1"));
    const engine::Text* counter = gift->activeCounter.get();
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->text.rfind("Time left: 2:44:", 0), 0u) << counter->text;
}

// The whole claim is on disk when the stars start to fly; a visit that leaves before the tap keeps
// the gift waiting; a second visit the same day changes nothing.
TEST_F(DailyRewardTest, AClaimIsKeptFromTheTapAndOnlyOnce) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "moonpuffs-daily-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(tmpl.data()));
    const std::string dir = ownDir = tmpl;
    RunHub("2027-03-15T10:00:00Z", dir);
    EXPECT_TRUE(Log::Contains(kClaim));
    const User before = Saved();

    RunHub("2027-03-15T11:00:00Z", dir);  // the first run left without tapping
    ASSERT_TRUE(Log::Contains(kClaim));
    ASSERT_TRUE(game->TapObject("Day1"));
    EXPECT_TRUE(Log::Contains("150 STARS"));
    User atTap = Saved();
    EXPECT_EQ(atTap.currStreak, 1);
    EXPECT_EQ(atTap.cardsUnlocked, before.cardsUnlocked + 1);
    EXPECT_EQ(atTap.lastDayConected, 15);
    WaitUntilPaid();
    EXPECT_EQ(Saved().starsAmount, before.starsAmount + 150);

    const std::vector<uint8_t> claimed = SaveBytes();
    RunHub("2027-03-15T23:00:00Z", dir);
    EXPECT_FALSE(Gift());
    EXPECT_FALSE(Log::Contains(kClaim));
    EXPECT_EQ(SaveBytes(), claimed);

    RunHub("2027-03-16T08:00:00Z", dir);
    ASSERT_TRUE(game->TapObject("Day2"));
    EXPECT_TRUE(Log::Contains("250 STARS + POTATO"));
    const User next = Saved();
    auto total = [](const User& u) {
        int n = 0;
        for (const auto* list : {&u.bathConsumables, &u.lakeConsumables, &u.foodConsumables})
            for (int32_t c : *list) n += c;
        return n;
    };
    EXPECT_EQ(total(next), total(atTap) + 1);
    EXPECT_TRUE(Log::ContainsFragment("GOT "));
}

// Which button a visit opens, from the streak in the save; the fifth day pays 700 under its "+1000".
TEST_F(DailyRewardTest, TheCycleHasFiveDaysAndStartsAgain) {
    RunHub("2027-03-15T10:00:00Z");
    if (auto* open = Gift()) engine::Destroy(&open->gameObject());
    struct Row {
        int streak;
        int opens;
    };
    // Streaks no cycle holds (an edited save) start a new cycle rather than leave no day to tap.
    const Row rows[] = {{0, 1}, {1, 2}, {4, 5}, {5, 1}, {-3, 1}, {99, 1}};
    for (const Row& row : rows) {
        ManagerUser::UserInfo.currStreak = row.streak;
        ManagerUser::UserInfo.lastDate = {};
        OpenGift("2027-03-16T10:00:00Z");
        DailyRewards* gift = Gift();
        ASSERT_TRUE(gift) << row.streak;
        for (int d = 1; d <= 5; ++d)
            EXPECT_EQ(gift->day[size_t(d - 1)]->interactable, d == row.opens) << row.streak << " day " << d;
        engine::Destroy(&gift->gameObject());
        game->Step();
    }

    ManagerUser::UserInfo.currStreak = 4;
    ManagerUser::UserInfo.lastDate = {};
    const User before = ManagerUser::UserInfo;
    OpenGift("2027-03-16T10:00:00Z");
    ASSERT_TRUE(game->TapObject("Day5"));
    EXPECT_TRUE(Log::Contains("RNG BOX"));
    ASSERT_TRUE(engine::GameObject::Find("StarsAmmount"));
    EXPECT_EQ(engine::GameObject::Find("StarsAmmount")->GetComponent<engine::Text>()->text, "+1000");
    WaitUntilPaid();
    const User after = Saved();
    EXPECT_EQ(after.starsAmount, before.starsAmount + 700);
    EXPECT_EQ(after.cardsUnlocked, before.cardsUnlocked + 1);
    EXPECT_EQ(after.currStreak, 5);
}

// A claim made with the clock far ahead counts as today's once the clock is right again, so the gift
// comes back the next day; no jump of the clock pays one local date twice; and preparing the buttons
// again (Z) after a claim pays nothing more.
TEST_F(DailyRewardTest, AClockSetForwardOrBackNeverBlocksTheGiftNorPaysADateTwice) {
    RunHub("2027-03-15T10:00:00Z");
    if (auto* open = Gift()) engine::Destroy(&open->gameObject());
    game->Step();
    ManagerUser::UserInfo.lastDate = {};
    auto visit = [&](const char* now) {
        OpenGift(now);
        DailyRewards* gift = Gift();
        if (!gift) return false;
        const int stars = ManagerUser::UserInfo.starsAmount;
        EXPECT_TRUE(game->TapObject("Day" + std::to_string(gift->currStreak)));
        EXPECT_GT(ManagerUser::UserInfo.starsAmount, stars);
        game->PressKey(engine::Key::Z);
        const int paid = ManagerUser::UserInfo.starsAmount;
        if ((gift = Gift())) gift->GetReward();
        EXPECT_EQ(ManagerUser::UserInfo.starsAmount, paid) << "prepared again, nothing more is paid";
        EXPECT_TRUE(Log::Contains("Daily reward already claimed!"));
        EXPECT_TRUE(game->StepUntil([] { return !Gift(); }, 60 * 8));
        return true;
    };
    struct Step {
        const char* now;
        bool pays;
    };
    const Step steps[] = {
        {"2099-06-01T10:00:00Z", true},   // the clock far ahead
        {"2027-03-15T11:00:00Z", false},  // right again: counted as claimed today
        {"2027-03-16T10:00:00Z", true},   // the next day's gift
        {"2027-03-17T10:00:00Z", true},
        {"2027-03-16T12:00:00Z", false},  // put back a day
        {"2027-03-17T12:00:00Z", false},  // and forward: the 17th had its gift
        {"2027-03-18T10:00:00Z", true},   // the streak goes on
        {"2099-06-01T12:00:00Z", false},  // forward again to a date already paid
    };
    for (const Step& st : steps) EXPECT_EQ(visit(st.now), st.pays) << st.now;
}

}  // namespace
