#pragma once
// The application root: it lives in the first scene and survives every scene change, loads the
// profile, starts the services, holds the build switches and the shared sounds and interface
// references, and answers the events of every activity.
#include <memory>
#include <string>
#include <vector>

#include "core/main/BuildSwitches.h"
#include "core/main/Singleton.h"
#include "engine/core/Math.h"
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

    /// Pays stars through the flying stars.
    void Collect(int amount);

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
    void BurstAtPointer();
    bool subscribed_ = false;
};
