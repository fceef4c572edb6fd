#pragma once
// The end-of-game sequence, loaded on top of every finished activity. A lost game goes straight to
// the last panel ("TRY AGAIN"). A won game celebrates, offers an egg that hatches into the next
// collection card, pays the star reward and ends on the same panel ("PLAY AGAIN"). From there the
// child replays the activity or goes back to the hub.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/render/Sprite.h"

#include "core/level/Level.h"

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace engine
namespace widgets {
class SpriteView;
class TextLabel;
class RigFigure;
class Confetti;
}  // namespace widgets

class FinishScreen : public engine::Behaviour {
public:
    /// The activity that just ended.
    static inline engine::Ref<Level> level;

    /// One picture per collection card, by the profile's cardsUnlocked.
    std::vector<std::string> cards;
    engine::Ref<engine::GameObject> subsceneParent;
    engine::GameObject* eggCard = nullptr;
    /// The "tap the egg" caption, hidden once the egg opens. Optional.
    engine::GameObject* eggHint = nullptr;
    /// The revealed card: its picture is a SpriteView on this object.
    engine::GameObject* rewardCard = nullptr;
    /// The reward panel; child 0 collects, child 1 is the advert offer.
    engine::GameObject* coins = nullptr;
    engine::GameObject* playAgain = nullptr;
    engine::GameObject* tint = nullptr;
    engine::GameObject* winDecoration = nullptr;
    widgets::TextLabel* reward = nullptr;
    widgets::TextLabel* adreward = nullptr;
    widgets::TextLabel* lastPhase = nullptr;
    engine::AudioClipPtr loseAudio, crack, moonpuffWin, crowd;
    widgets::Confetti* confetis = nullptr;
    widgets::RigFigure* egg = nullptr;
    /// One pet per game id.
    std::vector<engine::GameObject*> moonpuff;
    /// The jigsaw's own confetti, shown as well after a won puzzle (when the scene has one).
    engine::GameObject* puzzleConfetis = nullptr;

    // Handlers of the screen's controls.
    void RewardPhase();
    void CoinPhase();
    void GetReward(bool ad);
    void StartLastPhase();
    void RestartCallback();
    void ReturnCallback();

    int BaseReward() const;
    int BonusReward() const;
    bool rewardPaid() const { return rewardPaid_; }
    bool revealDone() const { return revealDone_; }

    /// The screen showing now, if any: one at a time, so that a second End cannot pay again.
    static FinishScreen* Current() { return current_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartSequence();
    engine::Routine CardRoutine();
    engine::Routine CoinRoutine();
    engine::Routine LastPhaseRoutine();
    engine::Routine AfterReward();
    void Popup();
    void SetCoinsInteractable(bool on);
    void ShowMoonpuff(bool show);
    int CardCount() const;

    bool rewardPaid_ = false;
    bool revealStarted_ = false;
    bool revealDone_ = false;
    bool coinPhaseStarted_ = false;
    bool duplicate_ = false;
    static inline engine::Ref<FinishScreen> current_;
};

/// Registers the scene "FinishScreen".
void RegisterFinishScreen();
