/*
 * Answers level and drop-down events with sounds, scene loads and changes to the star balance.
 * OnAwakeCallback loads the profile before anything that reads it, then subscribes the handlers.
 * The saved balance changes at once, while the number on screen follows through ShownStars and
 * StartCounting. Two counters, heldStars_ and arrivingStars_, carry the difference between the two
 * until ShowStarsLeaving and ShowStarsArriving work it off.
 */
#include "core/main/Main.h"

#include "core/level/Level.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/profile/User.h"
#include "core/quobble/Routines.h"
#include "core/stars/StarCounting.h"
#include "core/utils/Ratios.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <algorithm>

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
    if (services::IsMuted(UserInfo)) services::SoundMute();
    Ratios::Initialize();
    services::ScenesInitialize();
    engine::Device::SetKeepAwake(true);
    // No stars are held or arriving yet, so the plain balance is also what ShownStars would give.
    services::SetLabelText(starsText.get(), std::to_string(services::StarsAmount(UserInfo)));

    // Derived from wrongColor, replacing the header's value, so that the flash changes only in
    // opacity whatever colour is set.
    wrongColorStart = wrongColor.WithAlpha(0);
    Subscribe(Level::OnStart, &Main::OnStartLevel);
    Subscribe(Level::OnRestart, &Main::OnRestartLevel);
    // OnScoreLevel and OnAnswerGoodLevel are overloaded, so the cast picks the version that takes
    // just a Level*; the bare name would be ambiguous.
    Subscribe(Level::OnScore, static_cast<void (Main::*)(Level*)>(&Main::OnScoreLevel));
    Subscribe(Level::OnCongrats, &Main::OnCongratsLevel);
    Subscribe(Level::OnEnd, &Main::OnEndLevel);
    Subscribe(Level::OnAnswerGood, static_cast<void (Main::*)(Level*)>(&Main::OnAnswerGoodLevel));
    Subscribe(Level::OnAnswerWrong, &Main::OnAnswerWrongLevel);

    services::LoadAdditiveMerge("Desplegable");
    auto dropDown = services::SubscribeDropDown([this] { OnClickLenguage(); }, [this] { OnClickBack(); });
    Hold(std::move(dropDown.language));
    Hold(std::move(dropDown.back));
}

void Main::OnDestroy() {
    Singleton<Main>::OnDestroy();
}

void Main::PlayRandom(const ClipList& pool) {
    // An empty pool stays silent; there is no index to draw from it. The draw below counts on
    // Range leaving out its upper bound: three clips give 0, 1 or 2.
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

// The level is not read, so the spending methods can pass nullptr to use this as their refusal
// reaction.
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
    // The panel is reached as the label's parent, so a label moved under another object would make
    // this switch that object instead.
    if (auto* label = starsText.get())
        if (auto* panel = label->transform().parent()) panel->gameObject().SetActive(show);
}

void Main::GetStars(bool show) {
    if (auto* button = getStars.get()) button->SetActive(show);
}

void Main::OnClickCards(Desplegable*) { services::LoadAdditiveMerge("Cards"); }

// ---- The star balance -----------------------------------------------------------------------------

void Main::SaveBalance(int value) {
    // Stores the value as given: callers have already checked UserInfo and clamped the number.
    UserInfo->starsAmount = value;
    services::DataSave();
}

int Main::ShownStars() const {
    // With 500 stars and a purchase of 120, the balance is 380 and 120 are held, so 500 still
    // shows; once 40 have left, 80 are held and 460 shows. Arriving stars work the other way,
    // credited but subtracted here. The sum is made in 64 bits so that it cannot overflow before
    // the clamp.
    return UserInfo ? stars::ClampBalance(int64_t(UserInfo->starsAmount) + heldStars_ - arrivingStars_) : 0;
}

void Main::StartCounting(int from, float duration) {
    // Written as a negation so that a NaN duration is turned away too.
    if (!(duration > 0)) return;  // no time to count: the text is left as it is
    // One count at a time, heading for the balance of the frame it draws. A change that comes while
    // the counter is counting carries on from the number on show, so the counter never jumps to the
    // end and back as separate counts would.
    if (counting_.IsRunning()) {
        from = shownNumber_;
        // The longer time wins: a 0.1 s change arriving with 0.4 s left still counts for 0.4 s, so
        // the earlier change is not rushed.
        duration = std::max(duration, countLeft_);
        StopRoutine(counting_);
    }
    shownNumber_ = from;
    countLeft_ = duration;
    counting_ = StartRoutine(Quobble::Routines::DoWhile(duration, [this, from, duration](float p) {
        // Kept up to date for the next call: a 2 s count at p = 0.25 has 1.5 s left.
        countLeft_ = duration * (1 - std::clamp(p, 0.f, 1.f));
        shownNumber_ = stars::CountingValue(from, ShownStars(), p);
        services::SetLabelText(starsText.get(), std::to_string(shownNumber_));
    }));
}

void Main::SetAmount(int amount) {
    if (!UserInfo) return;
    services::PlayEffect(clickButtonMenu);
    // Read before the balance changes; afterwards ShownStars would already give the new number and
    // there would be nothing to count.
    int from = ShownStars();
    SaveBalance(stars::ClampBalance(amount));
    StartCounting(from, 0.1f);
    services::PlayAnimation(starsText.get(), "StarsTextGet");
}

void Main::AddAmount(int amount, float duration) {
    if (!UserInfo) return;
    int from = ShownStars();
    SaveBalance(stars::ClampBalance(int64_t(UserInfo->starsAmount) + amount));
    StartCounting(from, duration);
    services::PlayAnimation(starsText.get(), "StarsTextGet");
}

void Main::Substract(int amount, float duration) {
    if (!UserInfo) return;
    // A balance equal to the price is enough and goes down to 0.
    if (UserInfo->starsAmount < amount) {
        OnAnswerWrongLevel(nullptr);
        return;
    }
    int from = ShownStars();
    SaveBalance(stars::ClampBalance(int64_t(UserInfo->starsAmount) - amount));
    StartCounting(from, duration);
}

bool Main::SubstractAmount(int amount, float duration) {
    if (!UserInfo) return false;
    // Widened to 64 bits before subtracting: 100 stars against a price of 150 gives -50 and is
    // refused, against 100 gives 0 and is paid.
    if (int64_t(UserInfo->starsAmount) - amount < 0) {
        OnAnswerWrongLevel(nullptr);
        return false;
    }
    int from = ShownStars();
    SaveBalance(stars::ClampBalance(int64_t(UserInfo->starsAmount) - amount));
    StartCounting(from, duration);
    services::PlayEffect(starsUse);
    return true;
}

bool Main::ChargeStars(int amount, const Purchase& what) {
    if (!UserInfo) return false;
    amount = std::max(amount, 0);
    // A negative price has become 0 by now. A free purchase that brings something still goes on,
    // since its receive and files must be applied and saved.
    if (amount == 0 && !what.receive && !what.files) return true;
    if (UserInfo->starsAmount < amount) {
        OnAnswerWrongLevel(nullptr);
        return false;
    }
    // Taken now, so that a second tap before the stars have flown already sees the lower balance;
    // the counter goes on showing them until they leave. The price and what it buys change together
    // and are saved once: a stop at any write leaves both or neither.
    heldStars_ += amount;
    UserInfo->starsAmount -= amount;
    // Must run before files is asked, because the new file contents may depend on what was
    // received.
    if (what.receive) what.receive(*UserInfo);
    if (what.files) ManagerUser::DataSaveWith(what.files());
    else services::DataSave();
    return true;
}

void Main::CollectWith(int ammount, const std::function<void(User&)>& receive) {
    if (!UserInfo) return;
    ammount = std::max(ammount, 0);
    UserInfo->starsAmount = stars::ClampBalance(int64_t(UserInfo->starsAmount) + ammount);
    if (receive) receive(*UserInfo);
    // Balances the credit just made, so ShownStars stays the same: 30 stars on 500 make the
    // balance 530 with 30 arriving, and 500 still shows.
    arrivingStars_ += ammount;
    services::DataSave();
    services::ShowCollected(ammount);
}

void Main::ShowStarsArriving(int count, float duration) {
    if (!UserInfo || count <= 0 || arrivingStars_ <= 0) return;
    int from = ShownStars();
    // Capped at what is still outstanding: a count of 8 with 5 arriving takes 5, so the counter
    // never goes below 0 and the shown number never passes the balance.
    arrivingStars_ -= std::min(count, arrivingStars_);
    StartCounting(from, duration);
    services::PlayAnimation(starsText.get(), "StarsTextGet");
}

void Main::ShowStarsLeaving(int count, float duration) {
    if (!UserInfo || count <= 0 || heldStars_ <= 0) return;
    int from = ShownStars();
    heldStars_ -= std::min(count, heldStars_);
    StartCounting(from, duration);
}

bool Main::PayItem(int ammount, const Purchase& what) {
    if (!ChargeStars(ammount, what)) return false;
    // The balance is already paid here; the flying stars are only for show, and a free item sends
    // none.
    if (ammount > 0) services::PayStars(ammount);
    return true;
}

void Main::Collect(int ammount) { services::Collect(ammount); }

void Main::AddCard() {
    // Changes the record in memory only; a later save, such as the one in OnEndLevel after a
    // victory, writes it.
    if (UserInfo) UserInfo->cardsUnlocked += 1;
}

void Main::StarAmountAnimation(int amount, engine::Vec3 centralPos) {
    auto* row = interactStars.get();
    if (!row) return;
    row->SetPosition(centralPos);
    int children = row->childCount();
    // Needed before the clamp, whose upper bound must not be below its lower bound of 1.
    if (children == 0) return;
    // With 5 children, an amount of 9 shows 5 and an amount of 0 shows 1.
    int n = std::clamp(amount, 1, children);
    services::PlayEffect(starsGrowing);
    for (int i = 0; i < n; ++i) row->GetChild(i)->gameObject().SetActive(true);
}

void Main::OnStartLevel(Level* level) {
    if (!level) return;
    services::StopType(SoundType::Narration);
    // A level without its own background sound leaves the music that is playing alone.
    if (level->backgroundSound) {
        services::StopType(SoundType::Background);
        services::PlayBackground(level->backgroundSound, true);
    }
    if (level->playInstructionOnEnter) services::PlayNarration(level->instructionSound);
    services::DropDownOnStartLevel(level);
}

void Main::OnRestartLevel(Level* level) {
    if (!level) return;
    services::StopType(SoundType::Narration);
    // Stopped first so that the level's music starts again; unlike OnStartLevel, the instruction
    // is not repeated.
    services::StopType(SoundType::Background);
    services::PlayBackground(level->backgroundSound, true);
    services::DropDownOnStartLevel(level);
}

void Main::OnScoreLevel(Level*) { services::PlayEffect(scorePointsSound); }

void Main::OnCongratsLevel(Level*) {}

void Main::OnEndLevel(Level* level) {
    engine::Log::Info("OnEndLevel");
    if (!level) return;
    engine::Log::Info("OnEndLevel 2");
    if (level->victory) services::DataSave();
    services::StopType(SoundType::Narration);
    services::StopType(SoundType::Effect);
    services::StopType(SoundType::Background);
    // Handed over before the load, so that the finish screen can find its level when it is built.
    services::SetFinishScreenLevel(level);
    services::LoadAdditiveMerge("FinishScreen");
}

void Main::OnClickLenguage() { services::LoadAdditiveMerge("Lenguage"); }

void Main::OnClickBack() {
    services::StopType(SoundType::Narration);
    services::StopType(SoundType::Effect);
    // Comes after the effects are stopped, or the click itself would be cut off.
    services::PlayEffect(clickButtonMenu);
    services::TransitionLoad("Menu", 0.33f);
}
