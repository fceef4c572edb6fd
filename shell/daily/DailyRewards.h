#pragma once
// The daily gift over the hub. On start it compares today's local date with the last visit's: the
// day after a claim the five day buttons open with today's one active; a later day breaks the streak
// (today brings nothing, tomorrow continues the cycle); the same day closes at once. The tap commits
// the whole claim (streak, dates, card, item) in one save before the stars fly, so a run that ends
// before the tap or mid-flight keeps what the child was owed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
class Button;
class Image;
class Text;
}  // namespace engine

class DailyRewards : public engine::Behaviour {
public:
    bool canClaimReward = false;
    int maxStreakCount = 5;
    /// Day difference that allows a claim.
    int claimCooldown = 1;
    /// Day difference from which the streak counts as broken.
    int claimDeadCooldown = 2;
    /// One per day of the cycle (index 0 = day 1).
    std::vector<engine::Ref<engine::Button>> day;
    /// One countdown label per day button.
    std::vector<engine::Ref<engine::Text>> timeCounter;
    engine::Color rewardGet = engine::Color::White();
    engine::Color rewardGotten{0.7f, 0.9f, 0.72f, 1};
    engine::Color rewardNo{0.62f, 0.62f, 0.7f, 1};
    /// Per day: the marker shown on days already claimed.
    std::vector<engine::Ref<engine::GameObject>> rewardAlreadyGotten;
    /// 63 item pictures: 21 bath items, 21 lake items, 21 foods, in the order of the profile's lists.
    std::vector<engine::SpritePtr> consumable;
    /// The day's star label ("+150").
    engine::Ref<engine::Text> starsAmmount;
    /// The gift picture, shown from day 2.
    engine::Ref<engine::Image> gift;
    /// Card pictures (art paths) by the profile's cardsUnlocked.
    std::vector<std::string> cards;
    /// Seconds left on the countdown.
    float time = 0;
    engine::Ref<engine::Text> activeCounter;
    float hour = 0, minute = 0, second = 0, totalSeconds = 0;
    /// Everything on screen; shown only when there is a gift to claim, so a visit that closes at once
    /// never covers the hub, not even for the frame it takes.
    engine::Ref<engine::GameObject> screen;
    /// The "open it" caption, hidden once the gift is open.
    engine::Ref<engine::GameObject> hint;
    /// Played when the panel opens with a gift to claim.
    engine::AudioClipPtr appear;
    /// The day the open claim pays (1 .. maxStreakCount); the profile takes it at the tap.
    int currStreak = 0;

    /// Handler of the day buttons (only today's is interactive).
    void GetReward();
    /// Closes the screen and sends the hub back to the jungle (no control calls it in this build).
    void GetRewardFromList();
    static bool IsLastDayMonth();

    void Start() override;
    void Update() override;

private:
    void CheckStreak();
    void PrepareButtons();
    /// Pays day n (1 to 5) of the streak: its stars, its item and card, in one save.
    void PayDay(int n);
    void PayRandomItem();
    void PayCard();
    void Close();
    engine::Routine CloseAfter(int n);
    engine::Routine CloseSoon();
    void Tint(size_t i, engine::Color c, bool interactive);
    std::string DaysText() const;
};

/// Registers the scene "DailyReward".
void RegisterDailyReward();
