#include "shell/finish/FinishScreen.h"

#include <algorithm>

#include "core/activity/Activity.h"
#include "core/art/AnimationNames.h"
#include "core/level/Level.h"
#include "core/localisation/AutotranslatedText.h"
#include "core/localisation/Labels.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprites.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/hand/Hand.h"

namespace {
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Click() {
    if (auto* m = Main::Instance()) m->OnClickSound();
}
void SetInteractable(engine::GameObject* go, bool on) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->interactable = on;
}
/// Shows a label's text from the label table in the child's language (and keeps it there).
void ShowLabel(engine::Text* label, const std::string& key) {
    if (!label) return;
    auto* t = label->gameObject().GetComponent<AutotranslatedText>();
    if (!t) t = label->gameObject().AddComponent<AutotranslatedText>();
    t->translations = Labels::Translations(key);
    t->UpdateText();
    // A table without the key still leaves words on the panel.
    if (label->text.empty()) label->text = Labels::Text(key, "en");
}
}  // namespace

void FinishScreen::Awake() {
    // A second End while a screen is up must not open another one that pays again.
    if (FinishScreen* other = current_.get(); other && other != this && !other->IsMarkedForDestroy()) {
        engine::Log::Info("Finish screen already open");
        duplicate_ = true;
        engine::GameObject* root = subsceneParent ? subsceneParent.get() : &gameObject();
        engine::Destroy(root);
        return;
    }
    current_ = this;
    for (auto* m : moonpuff) Show(m, false);
    if (egg) Subscribe(egg->state().onEvent, &FinishScreen::OnEggEvent);
}

void FinishScreen::OnDestroy() {
    if (current_.get() == this) current_ = nullptr;
}

void FinishScreen::Start() {
    if (duplicate_) return;
    if (!subsceneParent) subsceneParent = &gameObject();
    if (confetis) confetis->gameObject().SetActive(false);
    StartRoutine(StartSequence());
    StartRoutine(PrepareArt());
    // The egg shows on the popup: its parts are made over the wait as well.
    if (egg) StartRoutine(PrepareFigure(engine::Ref<engine::GameObject>(&egg->gameObject())));
}

// The panels stay hidden until the popup; their pictures are made over the wait, one a frame, so that
// the frame the popup opens on does not make them all at once.
engine::Routine FinishScreen::PrepareArt() {
    std::vector<std::shared_ptr<engine::Texture>> art;
    for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true))
        if (image->sprite && image->sprite->texture) art.push_back(image->sprite->texture);
    for (const auto& texture : art) {
        co_await engine::NextFrame{};
        engine::RenderContext* ctx = engine::RenderContext::Primary();
        if (!ctx || !ctx->renderer()) co_return;
        texture->Upload(ctx->renderer());
    }
}

engine::Routine FinishScreen::PrepareFigure(engine::Ref<engine::GameObject> figure) {
    for (;;) {
        co_await engine::NextFrame{};
        engine::RenderContext* ctx = engine::RenderContext::Primary();
        engine::GameObject* go = figure.get();
        auto* graphic = go ? go->GetComponent<engine::SkeletonGraphic>() : nullptr;
        if (!graphic || !ctx || !ctx->renderer() || !graphic->PrepareNextPart(ctx->renderer())) co_return;
    }
}

engine::Routine FinishScreen::StartSequence() {
    co_await engine::WaitSeconds{1.f};
    Popup();
}

int FinishScreen::BaseReward() const {
    Level* l = level.get();
    return l ? l->winReward * BuildSwitches::starsMultiplier : 0;
}

int FinishScreen::BonusReward() const { return BaseReward() * BuildSwitches::bonus_multiplier; }

int FinishScreen::CardCount() const { return int(cards.size()); }

void FinishScreen::Popup() {
    Show(tint, true);
    Level* l = level.get();
    if (!l || !l->victory) {
        StartRoutine([](FinishScreen* self) -> engine::Routine {
            co_await engine::NextFrame{};
            self->StartLastPhase();
        }(this));
        return;
    }
    // No card is left to win: straight to the reward.
    if (ManagerUser::UserInfo.cardsUnlocked >= CardCount()) CoinPhase();
    services::StarsExplosionBig(142);
    Main* m = Main::Instance();
    if (m) m->WellDone(0);
    services::PlayEffect(moonpuffWin);
    if (confetis) {
        confetis->gameObject().SetActive(true);
        confetis->Stop(true, true);
        confetis->Play();
    }
    if (m) m->WellDone(0);
    const activity::Definition* game = activity::FindByGameName(l->gameName);
    if (game && game->finishConfetti) Show(puzzleConfetis, true);
    Show(eggCard, true);
    Show(winDecoration, true);
}

void FinishScreen::RewardPhase() {
    Click();
    // Once every card is won the egg has nothing to reveal, even in the moment it is still shown.
    if (revealStarted_ || coinPhaseStarted_ || ManagerUser::UserInfo.cardsUnlocked >= CardCount()) return;
    revealStarted_ = true;
    Show(playAgain, false);
    Show(eggHint, false);
    SetInteractable(eggCard, false);
    // The egg shakes and cracks; its "crack" event reveals the card. An egg that cannot play its
    // opening (the rig did not load) reveals the card at once rather than never.
    bool opening = egg && egg->valid() && egg->gameObject().activeInHierarchy() &&
                   egg->state().SetAnimation(0, AnimationNames::EggOpen, false);
    if (!opening) Reveal();
}

void FinishScreen::OnEggEvent(const std::string& name, engine::TrackEntry&) {
    if (name == AnimationNames::EventCrack && revealStarted_) Reveal();
}

void FinishScreen::Reveal() {
    if (cracked_) return;
    cracked_ = true;
    StartRoutine(CardRoutine());
}

engine::Routine FinishScreen::CardRoutine() {
    services::PlayEffect(crack);
    co_await engine::WaitSeconds{0.6f};
    Main* m = Main::Instance();
    if (m) m->OnAnswerGoodLevel(nullptr);
    co_await engine::WaitSeconds{2.2f};

    if ((m = Main::Instance())) m->Waw();
    Show(rewardCard, true);
    auto* image = rewardCard ? rewardCard->GetComponentInChildren<engine::Image>() : nullptr;
    int index = ManagerUser::UserInfo.cardsUnlocked;
    if (index >= 0 && index < CardCount()) {
        if (image) image->sprite = engine::Sprites::Load(cards[size_t(index)], 200, 260);
        ManagerUser::UserInfo.cardsUnlocked = index + 1;
        // The card is the child's the moment it shows: save it now, not with the next payment.
        services::DataSave();
    }
    engine::Color startColour = image ? image->color : engine::Color::White();
    services::PlayEffect(crowd);
    services::PlayEffect(crowd);
    services::StarsExplosionMiddle(42);
    float t = 0;
    // A tap moves on from the moment the card shows in full colour, and the hand says so; a child
    // would otherwise wait on a screen that ignores it.
    while (t < 2.f && !coinPhaseStarted_) {
        if (image) image->color = engine::Color::Lerp(startColour, engine::Color::White(), std::clamp(t, 0.f, 1.f));
        if (t >= 1.f && !revealDone_) {
            revealDone_ = true;
            SetInteractable(rewardCard, true);
            PointAt(cardHandSpot);
        }
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    if (egg) egg->gameObject().SetActive(false);
    if (coinPhaseStarted_) co_return;  // the card is fading out already
    if (image) image->color = engine::Color::White();
    if (!revealDone_) {
        revealDone_ = true;
        SetInteractable(rewardCard, true);
        PointAt(cardHandSpot);
    }
}

void FinishScreen::PointAt(engine::GameObject* spot) {
    if (!hand) return;
    if (!spot) {
        hand->gameObject().SetActive(false);
        return;
    }
    hand->gameObject().SetActive(true);
    hand->Click(spot->transform().position());
}

void FinishScreen::CoinPhase() {
    Click();
    if (coinPhaseStarted_) return;
    coinPhaseStarted_ = true;
    PointAt(nullptr);
    if (egg) egg->gameObject().SetActive(false);
    SetInteractable(rewardCard, false);
    StartRoutine(CoinRoutine());
}

engine::Routine FinishScreen::CoinRoutine() {
    // The card fades away before the reward panel comes in.
    auto* image = rewardCard ? rewardCard->GetComponentInChildren<engine::Image>() : nullptr;
    float t = 0;
    while (t < 0.6f) {
        if (image && rewardCard->activeInHierarchy()) image->color = engine::Color::White().WithAlpha(1.f - t / 0.6f);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    Show(rewardCard, false);
    Show(eggCard, false);
    Show(coins, true);
    if (!BuildSwitches::ads_enabled && coins && coins->transform().childCount() > 1)
        coins->transform().GetChild(1)->gameObject().SetActive(false);
    int base = BaseReward(), bonus = BonusReward();
    if (reward) reward->text = std::to_string(base);
    engine::Log::Info("Base reward is = " + std::to_string(base));
    if (adreward) adreward->text = std::to_string(bonus);
    engine::Log::Info("Bonus reward is = " + std::to_string(bonus));
    if (!rewardPaid_) PointAt(collectHandSpot);
}

void FinishScreen::SetCoinsInteractable(bool on) {
    if (!coins) return;
    for (auto* b : coins->GetComponentsInChildren<engine::Button>(true)) b->interactable = on;
}

void FinishScreen::GetReward(bool ad) {
    Click();
    engine::Log::Info("GETTING REWARD");
    // Paid once per finish screen, however often the panel is armed again.
    if (rewardPaid_) return;
    rewardPaid_ = true;
    PointAt(nullptr);
    if (!ad) {
        if (auto* m = Main::Instance()) m->Collect(BaseReward());
        else services::Collect(BaseReward());
    }
    // Adverts are off in this build: the advert control is hidden and pays nothing.
    SetCoinsInteractable(false);
    // The cheering pet comes up with the last panel; its parts are made over the wait.
    if (Level* l = level.get(); l && l->gameID >= 0 && l->gameID < int(moonpuff.size()) && moonpuff[size_t(l->gameID)])
        StartRoutine(PrepareFigure(engine::Ref<engine::GameObject>(moonpuff[size_t(l->gameID)])));
    StartRoutine(AfterReward());
}

engine::Routine FinishScreen::AfterReward() {
    // Time for the stars to fly before the last panel comes up.
    co_await engine::WaitSeconds{1.5f};
    StartLastPhase();
}

void FinishScreen::ShowMoonpuff(bool show) {
    Level* l = level.get();
    if (!l) return;
    // A game id outside the pictures shows no pet.
    if (l->gameID < 0 || l->gameID >= int(moonpuff.size())) return;
    Show(moonpuff[size_t(l->gameID)], show);
    StepAside(show);
}

void FinishScreen::StepAside(bool aside) {
    if (!aside) {
        for (auto& r : steppedAside_)
            if (auto* g = r.get()) g->SetActive(true);
        steppedAside_.clear();
        return;
    }
    // The game's host and pets are world figures of a character or pet rig; the cheering pet is a
    // picture of the screen's own.
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (!root || root == subsceneParent.get()) continue;
        for (auto* figure : root->GetComponentsInChildren<engine::SkeletonAnimation>()) {
            const std::string& rig = figure->dataPath;
            if (rig.rfind("art/characters/", 0) != 0 && rig.rfind("art/pets/", 0) != 0) continue;
            engine::GameObject* g = &figure->gameObject();
            if (!g->activeSelf()) continue;
            g->SetActive(false);
            steppedAside_.emplace_back(g);
        }
    }
}

void FinishScreen::StartLastPhase() {
    Click();
    StartRoutine(LastPhaseRoutine());
}

engine::Routine FinishScreen::LastPhaseRoutine() {
    co_await engine::NextFrame{};
    Level* l = level.get();
    Main* m = Main::Instance();
    if (l && l->victory) {
        ShowMoonpuff(true);
        if (m && !m->gameWin.empty())
            services::PlayEffect(m->gameWin[size_t(engine::Random::Range(0, int(m->gameWin.size())))]);
        if (m) m->OnAnswerGoodLevelVoice(l);
        Show(eggCard, false);
        Show(coins, false);
        Show(playAgain, true);
        ShowLabel(lastPhase, "finish.play_again");
    } else {
        ShowMoonpuff(false);
        Show(eggCard, false);
        Show(coins, false);
        Show(playAgain, true);
        ShowLabel(lastPhase, "finish.try_again");
        services::PlayEffect(loseAudio);
        if (confetis) confetis->gameObject().SetActive(false);
    }
    SetCoinsInteractable(true);
}

void FinishScreen::RestartCallback() {
    Click();
    StepAside(false);
    if (Level* l = level.get()) l->Restart();
    engine::Destroy(subsceneParent ? subsceneParent.get() : &gameObject());
}

void FinishScreen::ReturnCallback() {
    Click();
    services::TransitionLoad("Menu", 0.33f);
}
