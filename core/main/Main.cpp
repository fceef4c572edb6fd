/*
 * Brings the game up and then answers level and drop-down events with sounds, flashes, star
 * payments and scene loads. Start-up loads the profile first, since the money, mute and star-label
 * steps after it read that record, and subscribes to the level events near the end. From then on a
 * level raises an event, the matching handler picks the clip or scene, and the work itself goes
 * through the services functions. The clips and interface references are filled in from outside.
 */
#include "core/main/Main.h"

#include "core/level/Level.h"
#include "core/main/Services.h"
#include "core/utils/Ratios.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

using services::SoundType;

void Main::OnAwakeCallback() {
    engine::Log::Info("####### MAIN AWAKE #######");
    UserInfo = services::DataLoad();
    if (!ads_enabled) {
        services::ClearAdvertisment(UserInfo);
        GetStars(false);
    }
    services::SeedMoney(UserInfo, MaximumMoney);
    services::SoundInit(&SoundSource, backgroundMusic, effects, narrations, globalSound);
    // SoundMute flips the state instead of setting it, so it is called only when the profile says
    // muted.
    if (services::IsMuted(UserInfo)) services::SoundMute();
    Ratios::Initialize();
    services::ScenesInitialize();
    engine::Device::SetKeepAwake(true);
    services::SetLabelText(starsText.get(), std::to_string(services::StarsAmount(UserInfo)));

    // The same red, green and blue with alpha 0, so the flash changes opacity alone: {1, 0, 0, 1}
    // gives {1, 0, 0, 0}.
    wrongColorStart = wrongColor.WithAlpha(0);
    Level::OnStart.Add(this, &Main::OnStartLevel);
    Level::OnRestart.Add(this, &Main::OnRestartLevel);
    // OnScoreLevel is overloaded, as is OnAnswerGoodLevel below, so the cast picks the form that
    // takes just the level.
    Level::OnScore.Add(this, static_cast<void (Main::*)(Level*)>(&Main::OnScoreLevel));
    Level::OnCongrats.Add(this, &Main::OnCongratsLevel);
    Level::OnEnd.Add(this, &Main::OnEndLevel);
    Level::OnAnswerGood.Add(this, static_cast<void (Main::*)(Level*)>(&Main::OnAnswerGoodLevel));
    Level::OnAnswerWrong.Add(this, &Main::OnAnswerWrongLevel);
    subscribed_ = true;

    services::LoadAdditiveMerge("Desplegable");
    services::SubscribeDropDown([this] { OnClickLenguage(); }, [this] { OnClickBack(); });
}

void Main::OnDestroy() {
    // The root lives for the whole run; dropping its subscriptions when it is freed keeps a level
    // raised afterwards (in tests, or while quitting) from reaching a freed object.
    if (subscribed_) {
        // These must match the subscriptions made at start-up: an event added there also needs its
        // place here.
        for (auto* e : {&Level::OnStart, &Level::OnRestart, &Level::OnScore, &Level::OnCongrats, &Level::OnEnd,
                        &Level::OnAnswerGood, &Level::OnAnswerWrong})
            e->RemoveAll(this);
        subscribed_ = false;
    }
    Singleton<Main>::OnDestroy();
}

// The empty check comes first because the pick indexes the pool directly; a pool of 3 draws from
// Range(0, 3).
void Main::PlayRandom(const ClipList& pool) {
    if (pool.empty()) return;
    services::PlayEffect(pool[size_t(engine::Random::Range(0, int(pool.size())))]);
}

void Main::BurstAtPointer() { services::StarsExplosion(90, services::PointerWorldPosition(), true); }

void Main::OnAnswerGoodLevel(Level* level, int ammount) {
    OnAnswerGoodLevel(level);
    Collect(ammount);
}

void Main::OnAnswerGoodLevel(Level*) {
    services::PlayEffect(goodAnswer);
    BurstAtPointer();
}

// The flash reaches its full colour in 0.05 seconds and, with a hold of 0, starts back at once.
void Main::OnAnswerWrongLevel(Level*) {
    PlayRandom(wrongAnswer);
    services::FadeTo(wrongColorStart, wrongColor, 0.05f, 0.f);
}

void Main::OnAnswerGoodLevelVoice(Level*) {
    PlayRandom(gameWin);
    BurstAtPointer();
}

void Main::OnAnswerWrongLevelVoice(Level*) { PlayRandom(gameLost); }
void Main::OnScoreLevel() { PlayRandom(decorateSounds); }
void Main::OnClickSound() { services::PlayEffect(clickButtonMenu); }

void Main::Greetings() { PlayRandom(greetings); }
void Main::LetsGo() { PlayRandom(letsGo); }
void Main::Waw() { PlayRandom(waw); }
void Main::Interrogation() { PlayRandom(interrogation); }
void Main::Yeah() { PlayRandom(yeah); }
void Main::Scary() { PlayRandom(fear); }
void Main::Ohh() { PlayRandom(oh); }

void Main::Laugh(int collect) {
    PlayRandom(laughs);
    if (collect > 0) Collect(collect);
}

void Main::WellDone(int collect) {
    PlayRandom(welldone);
    if (collect > 0) Collect(collect);
}

void Main::StarsCoud(bool show) {
    if (auto* label = starsText.get())
        if (auto* panel = label->transform().parent()) panel->gameObject().SetActive(show);
}

void Main::GetStars(bool show) {
    if (auto* button = getStars.get()) button->SetActive(show);
}

void Main::OnClickCards(Desplegable*) { services::LoadAdditiveMerge("Cards"); }

void Main::Collect(int amount) { services::Collect(amount); }

// A level without music of its own leaves the current track playing, which is why the background
// is stopped inside the check.
void Main::OnStartLevel(Level* level) {
    if (!level) return;
    services::StopType(SoundType::Narration);
    if (level->backgroundSound) {
        services::StopType(SoundType::Background);
        services::PlayBackground(level->backgroundSound, true);
    }
    if (level->playInstructionOnEnter) services::PlayNarration(level->instructionSound);
    services::DropDownOnStartLevel(level);
}

// Unlike a start, this stops the music unconditionally and does not repeat the spoken instruction.
void Main::OnRestartLevel(Level* level) {
    if (!level) return;
    services::StopType(SoundType::Narration);
    services::StopType(SoundType::Background);
    services::PlayBackground(level->backgroundSound, true);
    services::DropDownOnStartLevel(level);
}

void Main::OnScoreLevel(Level*) { services::PlayEffect(scorePointsSound); }

void Main::OnCongratsLevel(Level*) {}

// Progress is saved here only after a victory. The level is handed over before the finish screen
// is loaded, so that the scene can find it.
void Main::OnEndLevel(Level* level) {
    engine::Log::Info("OnEndLevel");
    if (!level) return;
    engine::Log::Info("OnEndLevel 2");
    if (level->victory) services::DataSave();
    services::StopType(SoundType::Narration);
    services::StopType(SoundType::Effect);
    services::StopType(SoundType::Background);
    services::SetFinishScreenLevel(level);
    services::LoadAdditiveMerge("FinishScreen");
}

void Main::OnClickLenguage() { services::LoadAdditiveMerge("Lenguage"); }

// The click is played after the effects are stopped; the other way round it would be cut off at
// once.
void Main::OnClickBack() {
    services::StopType(SoundType::Narration);
    services::StopType(SoundType::Effect);
    services::PlayEffect(clickButtonMenu);
    services::TransitionLoad("Menu", 0.33f);
}
