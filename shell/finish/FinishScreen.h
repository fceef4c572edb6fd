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
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include "core/level/Level.h"

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace engine
namespace engine {
class Text;
class SkeletonGraphic;
class TrackEntry;
}  // namespace engine

/// A UI area that takes taps and draws nothing (the revealed card's button covers the whole panel).
class Hand;

class TapArea : public engine::Graphic {
public:
    void DrawUI(const engine::UiDrawContext&) override {}
};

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
    /// The revealed card: its picture is the first Image under this object.
    engine::GameObject* rewardCard = nullptr;
    /// The reward panel; child 0 collects, child 1 is the advert offer.
    engine::GameObject* coins = nullptr;
    engine::GameObject* playAgain = nullptr;
    engine::GameObject* tint = nullptr;
    engine::GameObject* winDecoration = nullptr;
    engine::Text* reward = nullptr;
    engine::Text* adreward = nullptr;
    /// The last panel's caption, "PLAY AGAIN" or "TRY AGAIN" in the child's language.
    engine::Text* lastPhase = nullptr;
    engine::AudioClipPtr loseAudio, crack, moonpuffWin, crowd;
    engine::ParticleSystem* confetis = nullptr;
    /// Opens on the tap; its "crack" event reveals the card.
    engine::SkeletonGraphic* egg = nullptr;
    /// One pet per game id (a SkeletonGraphic on each, showing the photographed pet when there is one).
    std::vector<engine::GameObject*> moonpuff;
    /// The jigsaw's own confetti, shown as well after a won puzzle (when the scene has one).
    engine::GameObject* puzzleConfetis = nullptr;
    /// Points at what to tap once the card has shown and at the collect control. Optional.
    Hand* hand = nullptr;
    /// Where the hand taps on the revealed card and on the reward panel. Optional.
    engine::GameObject* cardHandSpot = nullptr;
    engine::GameObject* collectHandSpot = nullptr;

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
    engine::Routine PrepareArt();
    /// Makes a hidden figure's parts ahead, one a frame, so that the frame it shows on does not.
    engine::Routine PrepareFigure(engine::Ref<engine::GameObject> figure);
    engine::Routine CardRoutine();
    void OnEggEvent(const std::string& name, engine::TrackEntry& entry);
    void Reveal();
    engine::Routine CoinRoutine();
    engine::Routine LastPhaseRoutine();
    engine::Routine AfterReward();
    void Popup();
    void SetCoinsInteractable(bool on);
    void ShowMoonpuff(bool show);
    /// The finished game's own figures leave the stage while the cheering pet stands there, and
    /// come back for a replay in the same scene.
    void StepAside(bool aside);
    void PointAt(engine::GameObject* spot);
    int CardCount() const;

    bool rewardPaid_ = false;
    bool revealStarted_ = false;
    bool cracked_ = false;
    bool revealDone_ = false;
    bool coinPhaseStarted_ = false;
    bool duplicate_ = false;
    std::vector<engine::Ref<engine::GameObject>> steppedAside_;
    static inline engine::Ref<FinishScreen> current_;
};

/// Registers the scene "FinishScreen".
void RegisterFinishScreen();
