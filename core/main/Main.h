#pragma once
// The application root: it lives in the first scene and survives every scene change, loads the
// profile, starts the services, holds the build switches and the shared sounds and interface
// references, and answers the events of every activity.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/main/BuildSwitches.h"
#include "core/main/Singleton.h"
#include "engine/core/Math.h"
#include "engine/io/Files.h"
#include "engine/object/Object.h"
#include "engine/object/Prefab.h"

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
class GameObject;
class Transform;
}  // namespace engine
struct User;
class Level;
class Desplegable;
class CollectJackpot;

class Main : public Singleton<Main>, public BuildSwitches {
public:
    using ClipList = std::vector<engine::AudioClipPtr>;

    // Maxima handed to the sound manager at start-up.
    float globalSound = 1, backgroundMusic = 1, narrations = 1, effects = 1;

    engine::AudioClipPtr scorePointsSound;  ///< effect on every score
    engine::AudioClipPtr goodAnswer;        ///< effect on a good answer
    ClipList decorateSounds;                ///< one plays when a decoration is placed
    // Voice reaction pools.
    ClipList gameWin, gameLost, wrongAnswer, greetings, interrogation, laughs, welldone, waw, yeah, oh, fear,
        letsGo;
    engine::AudioClipPtr clickButtonMenu;   ///< the common button click
    engine::AudioClipPtr starsUse;          ///< stars spent
    engine::AudioClipPtr starsGrowing;      ///< the star-amount animation

    /// The star balance label; its parent object is the star counter panel.
    engine::Ref<engine::GameObject> starsText;
    /// The star counter panel (its animator plays "ScaleStars").
    engine::Ref<engine::GameObject> starsCloud;
    /// The button that offers stars for an advert.
    engine::Ref<engine::GameObject> getStars;
    /// Parent of the row of star sprites of the star-amount animation.
    engine::Ref<engine::Transform> interactStars;
    /// The star collection and payment animator.
    engine::Ref<CollectJackpot> jackpot;
    /// The loaded profile; the same record as the profile service's.
    User* UserInfo = nullptr;
    /// The sound player template handed to the sound manager.
    engine::Prefab SoundSource;

    engine::Color wrongColor{1, 0, 0, 1};  ///< the wrong-answer flash colour
    engine::Color wrongColorStart{1, 0, 0, 0};

    // Answers to the activities.
    void OnAnswerGoodLevel(Level* level, int ammount);
    void OnAnswerGoodLevel(Level* level);
    void OnAnswerWrongLevel(Level* level);
    void OnAnswerGoodLevelVoice(Level* level);
    void OnAnswerWrongLevelVoice(Level* level);
    void OnScoreLevel();
    void OnClickSound();

    // Voices: one random clip of the pool, as an effect.
    void Greetings();
    void LetsGo();
    void Waw();
    void Interrogation();
    void Yeah();
    void Scary();
    void Ohh();
    /// A laugh; when collect is above 0 the stars are also collected.
    void Laugh(int collect);
    void WellDone(int collect);

    /// Shows or hides the star counter panel.
    void StarsCoud(bool show);
    /// Shows or hides the advert-for-stars button.
    void GetStars(bool show);
    void OnClickCards(Desplegable* desplegable);

    // The star balance (User::starsAmount). Every change is saved before the counter starts
    // counting; the counting itself only redraws the text, and runs on the root so that it carries on
    // across a scene change.
    /// Sets the balance, with the click sound and a 0.1 s count.
    void SetAmount(int amount);
    /// Adds amount (either sign; no cap, never below 0), counting over duration.
    void AddAmount(int amount, float duration);
    /// Spends amount if the balance allows it; otherwise the wrong-answer reaction and no change.
    void Substract(int amount, float duration);
    /// The same with the spending sound; true when spent.
    bool SubstractAmount(int amount, float duration);
    /// What a purchase buys: the profile's side (a unit more on a shelf) and any other file that
    /// changes with it (an item list), so that the stars and the item reach the disk as one change.
    struct Purchase {
        std::function<void(User&)> receive;
        /// Asked after receive: the files' new contents.
        std::function<std::vector<engine::files::FileWrite>()> files;
    };
    /// Buys for ammount stars: the price is checked, then taken together with what it buys in one
    /// save; then stars fly from the counter, which counts down as they leave. A balance too low is
    /// refused with the wrong-answer reaction and nothing changes. True when paid (nothing to pay
    /// counts as paid).
    bool PayItem(int ammount, const Purchase& what = {});
    /// Pays ammount stars together with what `receive` adds to the profile in one save (a daily gift);
    /// the flying stars then only count the counter up as they land.
    void CollectWith(int ammount, const std::function<void(User&)>& receive);
    /// Lets the counter count up by count of the stars already credited, over duration.
    void ShowStarsArriving(int count, float duration);
    /// Pays ammount stars through the flying stars, crediting the balance star by star.
    void Collect(int ammount);
    /// One more collection card (saved with the next save).
    void AddCard();
    /// Shows amount (1 .. the number of children of interactStars) star sprites around centralPos.
    void StarAmountAnimation(int amount, engine::Vec3 centralPos);

    /// The check and the whole debit of a purchase in one step, saved at once. The counter keeps
    /// showing the stars taken until ShowStarsLeaving lets them go. False (nothing taken, wrong-answer
    /// reaction) when the balance is short.
    bool ChargeStars(int amount, const Purchase& what = {});
    /// Lets the counter count down by count of the stars already taken, over duration.
    void ShowStarsLeaving(int count, float duration);
    /// What the counter is heading for: the balance plus the stars taken but not yet shown leaving.
    int ShownStars() const;

    // Level events, reached through the subscriptions made at start-up.
    void OnStartLevel(Level* level);
    void OnRestartLevel(Level* level);
    void OnScoreLevel(Level* level);
    void OnCongratsLevel(Level* level);
    void OnEndLevel(Level* level);
    // Drop-down events.
    void OnClickLenguage();
    void OnClickBack();

protected:
    void OnAwakeCallback() override;
    void OnDestroy() override;

private:
    void PlayRandom(const ClipList& pool);
    /// Redraws the counter from `from` towards the shown balance over duration.
    void StartCounting(int from, float duration);
    void SaveBalance(int value);
    int heldStars_ = 0;     // taken, not yet shown leaving
    int arrivingStars_ = 0; // credited, not yet shown arriving
    engine::RoutineHandle counting_;
    int shownNumber_ = 0;   // the number the running count last drew
    float countLeft_ = 0;   // seconds the running count still has
    void BurstAtPointer();
};
