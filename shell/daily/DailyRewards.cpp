/*
 * Runs the daily gift from the moment its scene opens until it removes itself. Start sets the
 * countdown and lets CheckStreak compare the stored date with today, which either opens the day
 * buttons or closes at once. A tap goes through GetReward to PayDay, which commits stars, item,
 * card and dates, and CloseAfter then shows the wait for the next gift before closing. currStreak
 * links these steps: PrepareButtons sets it to the day on offer, counted from 1, and GetReward
 * pays that day.
 */
#include "shell/daily/DailyRewards.h"

#include "core/localisation/Labels.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/jackpot/CollectJackpot.h"
#include "shell/daily/CareItemArt.h"
#include "shell/daily/DailyCalendar.h"
#include "shell/hub/MenuControler.h"

using engine::Log;

namespace {

// The count at which PayCard stops. The last card it can pay has index 84, which raises
// cardsUnlocked to 85.
constexpr int kLastCardToWin = 85;  // the album's last spot stays for the finish screen's egg

// "Time left: " in the child's language.
std::string TimeLeftText() { return Labels::Text("daily.time_left", ManagerUser::UserInfo.Language); }

CollectJackpot* Jackpot() {
    Main* m = Main::Instance();
    return m ? m->jackpot.get() : nullptr;
}

}  // namespace

bool DailyRewards::IsLastDayMonth() { return daily::IsLastDayOfMonth(engine::Device::LocalNow()); }

std::string DailyRewards::DaysText() const {
    const engine::DateTime last = daily::LocalOf(ManagerUser::UserInfo.lastDate);
    return "Actual Day: " + std::to_string(engine::Device::LocalNow().Day()) +
           " LastDayConected: " + std::to_string(last.Day());
}

// The countdown is set before CheckStreak because CloseAfter and Update read it once a gift is
// claimed. The true given to canClaimReward here is provisional: each outcome of CheckStreak sets
// it again.
void DailyRewards::Start() {
    const engine::DateTime now = engine::Device::LocalNow();
    hour = float(23 - now.Hour());
    minute = float(59 - now.Minute());
    second = float(60 - now.Second());
    totalSeconds = hour * 3600 + minute * 60 + second;
    time = totalSeconds;
    canClaimReward = true;
    Log::Info(DaysText());
    CheckStreak();
    Log::Info("After DailyReward " + DaysText());
    Log::Info("UTC TO LOCAL TIME = " + daily::DefaultText(engine::Device::ToLocal(engine::Device::UtcNow())));
}

// The two corrections come first and turn d into 0, so the decision below treats them as a visit
// on the day of the claim. With the default cooldowns, 2 or more breaks the streak, 1 opens the
// gift and 0 closes. The corrected date is saved at once, so the next visit starts from it.
void DailyRewards::CheckStreak() {
    Log::Info("Checking Streak");
    User& user = ManagerUser::UserInfo;
    const engine::DateTime now = engine::Device::LocalNow();
    int d = daily::DaysSince(user.lastDate, now);
    if (d < 0) {
        // A last date ahead of today (a clock that was set forward): counted as today, so the gift
        // comes again on the next local day instead of on that far date.
        Log::Info("Last gift dated after today: counted as today");
        // On a month's last day 0 is stored instead of, say, 31, so the 1st is again one higher
        // than the stored day.
        user.lastDayConected = IsLastDayMonth() ? 0 : now.Day();
        user.lastDate = now;
        services::DataSave();
        d = 0;
    } else if (d == claimCooldown && daily::PaidOn(daily::DayNumber(now))) {
        // A clock put back and forward again: this date has had its gift, as if claimed today.
        Log::Info("Daily reward already paid on this date");
        user.lastDayConected = IsLastDayMonth() ? 0 : now.Day();
        user.lastDate = now;
        services::DataSave();
        d = 0;
    }
    // Only the dates move here; user.currStreak is kept. With a last claim on the 10th and a visit
    // on the 13th, d is 3 and the 13th is saved, so on the 14th d is 1 and the cycle goes on with
    // the day that was missed.
    if (d >= claimDeadCooldown) {
        Log::Info("BROKE STREAK, RESET!");
        canClaimReward = false;
        user.lastDayConected = IsLastDayMonth() ? 0 : now.Day();
        user.lastDate = now;
        MenuControler::canMove = true;
        services::DataSave();
        Close();
    } else if (d == claimCooldown) {
        Log::Info("CAN CLAIM REWARD!");
        canClaimReward = true;
        // The profile keeps its streak until the tap: leaving now leaves today's gift waiting.
        currStreak = user.currStreak;
        // The canvas is built inactive, so it is shown before PrepareButtons starts the active
        // day's animation on it.
        if (auto* on = screen.get()) on->SetActive(true);
        PrepareButtons();
        services::PlayEffect(appear);
    } else {
        canClaimReward = false;
        for (size_t j = 0; j < day.size(); ++j) {
            if (auto* b = day[j].get()) b->interactable = false;
            // user.currStreak is the number of days claimed in the cycle: 3 marks the buttons with
            // index 0, 1 and 2.
            if (int(j) < user.currStreak && j < rewardAlreadyGotten.size())
                if (auto* marker = rewardAlreadyGotten[j].get()) marker->SetActive(true);
        }
        MenuControler::canMove = true;
        Close();
    }
}

void DailyRewards::Tint(size_t i, engine::Color c, bool interactive) {
    auto* b = i < day.size() ? day[i].get() : nullptr;
    if (!b) return;
    b->interactable = interactive;
    if (auto* img = b->gameObject().GetComponent<engine::Image>()) img->color = c;
    if (!interactive)
        if (auto* anim = b->gameObject().GetComponent<engine::Animator>()) {
            // Stopping the animation can leave the button at whatever size it had reached, so the
            // scale is put back to 1.
            anim->Stop();
            b->transform().SetLocalScale({1, 1, 1});
        }
}

// Turns the number of claimed days into the day on offer. With 2 days claimed, s is 2, currStreak
// becomes 3, the third button is active and the first two carry markers. After a full cycle 5
// becomes 0, so day 1 is on offer again. Each call moves currStreak one day further, so opening
// the gift must call it just once.
void DailyRewards::PrepareButtons() {
    if (!canClaimReward) return;
    // A streak outside the cycle (an edited save) starts a new cycle rather than leave no day to tap.
    if (currStreak >= maxStreakCount || currStreak < 0) currStreak = 0;
    const int s = currStreak;
    currStreak = s + 1;
    for (size_t i = 0; i < day.size(); ++i) {
        const int n = int(i);
        if (n == s) {
            Tint(i, rewardGet, true);
            if (auto* b = day[i].get()) services::PlayAnimation(&b->gameObject(), "DailyRewardActiveDay");
        } else {
            Tint(i, n > s ? rewardNo : rewardGotten, false);
        }
        if (i < rewardAlreadyGotten.size())
            if (auto* marker = rewardAlreadyGotten[i].get()) marker->SetActive(n < s);
    }
}

namespace {

// One row per day of the cycle, day n at index n - 1. log and label are only text; stars and card
// decide what is paid. The care item is not listed, since PayDay gives one from day 2 on.
struct Day {
    const char* log;
    const char* label;
    int stars;
    bool card;
};
// Day 5 promises more than it pays; the label is the game's own.
const Day kDays[] = {{"150 STARS", "+150", 150, true},
                     {"250 STARS + POTATO", "+250", 250, false},
                     {"400 STARS", "+400", 400, false},
                     {"500 STARS, PIZZA AND SHAMPOO", "+500", 500, false},
                     {"RNG BOX", "+1000", 700, true}};

}  // namespace

// n must be 1 to 5, as it indexes the table unchecked; GetReward tests it before calling.
void DailyRewards::PayDay(int n) {
    const Day& today = kDays[n - 1];
    Log::Info(today.log);
    if (auto* h = hint.get()) h->SetActive(false);
    if (auto* label = starsAmmount.get()) {
        label->text = today.label;
        label->gameObject().SetActive(true);
    }
    if (auto* g = gift.get()) {
        // The gift picture is a child of the star label and appears with it. Day 1 has no item and
        // hides it; days 3 to 5 leave it as the scene built it.
        if (n == 1) g->gameObject().SetActive(false);
        else if (n == 2) g->gameObject().SetActive(true);
    }
    // The whole claim lasts from here: stars, streak, dates, item and card in one save; the flying
    // stars only show them arriving.
    const engine::DateTime now = engine::Device::LocalNow();
    // The moment of the tap is captured once, so the saved lastDate and the day passed to
    // RecordPaid agree even if midnight falls between them.
    auto claim = [this, n, now, card = today.card](User& user) {
        user.currStreak = n;
        user.lastDayConected = IsLastDayMonth() ? 0 : now.Day();
        user.lastDate = now;
        if (n >= 2) PayRandomItem();
        if (card) PayCard();
    };
    if (Main* m = Main::Instance(); m && m->UserInfo) {
        m->CollectWith(today.stars, claim);
    } else {
        // Without Main there are no flying stars: the claim and the stars go straight into the
        // profile, and the save comes last so that it holds both.
        User& user = ManagerUser::UserInfo;
        claim(user);
        user.starsAmount += today.stars;
        services::DataSave();
    }
    // CheckStreak looks this day up, so the date is not paid again after the clock was moved away
    // and back.
    daily::RecordPaid(daily::DayNumber(now));
}

// The first call that may pay clears canClaimReward, so a further call pays nothing but still
// gives the hub back its movement and starts the closing wait. n counts from 1, the button and
// marker lists from 0.
void DailyRewards::GetReward() {
    const int n = currStreak;
    if (!canClaimReward) {
        Log::Info("Daily reward already claimed!");
    } else {
        if (Main* m = Main::Instance()) m->OnClickSound();
        if (n >= 1 && n <= 5) PayDay(n);
        if (n >= 1) {
            Tint(size_t(n - 1), rewardGotten, false);
            if (size_t(n - 1) < rewardAlreadyGotten.size())
                if (auto* marker = rewardAlreadyGotten[size_t(n - 1)].get()) marker->SetActive(true);
        }
        canClaimReward = false;
    }
    MenuControler::canMove = true;
    if (Main* m = Main::Instance()) m->OnAnswerGoodLevel(nullptr);
    StartRoutine(CloseAfter(n));
}

// The pictures lie in three blocks of 21, so g = 2 and k = 5 give index 2 - 1 times 21 plus 5 =
// 26, the lake item 5. The picture is only for show: the item is counted even when there is no
// jackpot or no sprite.
void DailyRewards::PayRandomItem() {
    const int g = engine::Random::Range(1, 4);   // 1 bath, 2 lake, 3 food
    const int k = engine::Random::Range(0, daily::kItemsPerShelf);
    const size_t index = size_t((g - 1) * daily::kItemsPerShelf + k);
    if (auto* jackpot = Jackpot(); jackpot && index < consumable.size() && consumable[index])
        jackpot->BonusItem(consumable[index]);
    User& user = ManagerUser::UserInfo;
    // The lists are padded before counts[k] is touched, because that index is not checked.
    user.PadToGameSizes();
    std::vector<int32_t>& counts = g == 1 ? user.bathConsumables : g == 2 ? user.lakeConsumables : user.foodConsumables;
    counts[size_t(k)] += 1;
    static const char* const shelves[] = {" for BATH", " for LAKE", " for FOOD"};
    Log::Info("GOT " + daily::CareItemName(daily::Shelf(g), k) + shelves[g - 1]);
}

// cardsUnlocked is both the number of cards owned and the index of the next one: 12 pays the card
// with index 12 and stores 13. A negative count is taken as 0. The count rises before the picture
// is looked up, so a missing picture does not cost the child the card.
void DailyRewards::PayCard() {
    User& user = ManagerUser::UserInfo;
    if (user.cardsUnlocked >= kLastCardToWin) return;
    const int index = std::max(0, user.cardsUnlocked);
    user.cardsUnlocked = index + 1;
    if (size_t(index) >= cards.size()) return;
    if (auto* jackpot = Jackpot()) jackpot->BonusCard(engine::Sprites::Load(cards[size_t(index)], 200, 260));
}

engine::Routine DailyRewards::CloseAfter(int n) {
    // n counts from 1, so as an index it already points to the following day: after day 2 the
    // countdown appears under button 3, and after day 5 it wraps to button 1.
    const size_t next = n >= 0 && n < maxStreakCount ? size_t(n) : 0;
    if (next < timeCounter.size()) activeCounter = timeCounter[next];
    if (auto* counter = activeCounter.get()) {
        counter->gameObject().SetActive(true);
        counter->SetEnabled(true);
        counter->text = TimeLeftText() + daily::PaddedTime(time);
    }
    co_await engine::WaitSeconds{5};
    Close();
}

void DailyRewards::GetRewardFromList() { StartRoutine(CloseSoon()); }

engine::Routine DailyRewards::CloseSoon() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    MenuControler::moonpuffWorld = MoonpuffWorld::Wild;
    Close();
}

// Several paths end here, so an object already marked for destruction is not destroyed a second
// time.
void DailyRewards::Close() {
    if (!gameObject().IsMarkedForDestroy()) engine::Destroy(&gameObject());
}

// The countdown runs from the start, but no text is written until CloseAfter has chosen
// activeCounter.
void DailyRewards::Update() {
    totalSeconds -= engine::Time::deltaTime();
    time = totalSeconds;
    if (auto* counter = activeCounter.get(); counter && counter->gameObject().activeInHierarchy() && counter->enabled())
        counter->text = TimeLeftText() + daily::PlainTime(time);
    // While a gift is open, each press of a dev key puts the next day on offer; the profile's
    // streak changes only when that day is tapped.
    if (engine::Input::GetDevKeyDown(engine::Key::Z) || engine::Input::GetDevKeyDown(engine::Key::X)) {
        PrepareButtons();
        Log::Info("CurrentStreak: " + std::to_string(currStreak));
    }
}
