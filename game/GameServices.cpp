/*
 * Adapts the services::Backend interface to the game's own managers and singletons. The free
 * functions in game::real hold the behaviour, GameServices forwards each virtual call to the
 * function of the same name, and RealServices hands out the one instance. The root, the drop-down,
 * the wallet and the fade are looked up again on each call, so a request that finds its target
 * absent is dropped, or takes a fallback where earned stars would otherwise be lost. Game state
 * stays with those owners; between calls this code keeps only the two drop-down subscription
 * tokens and the instance.
 */
#include "game/GameServices.h"

#include <algorithm>

#include "core/main/Main.h"
#include "game/MainSetup.h"
#include "core/profile/ManagerUser.h"
#include "core/stars/ManagerMoney.h"
#include "core/stars/StarCounting.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "core/scenes/Fade.h"
#include "rewards/jackpot/CollectJackpot.h"
#include "rewards/jackpot/Wallet.h"
#include "core/scenes/ManagerScenes.h"
#include "core/scenes/Transition.h"
#include "core/sound/ManagerSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Prefab.h"
#include "shell/dropdown/Desplegable.h"
#include "shell/finish/FinishScreen.h"

// The real services behind core/main/Services.h: each call reaches the service that owns it.
namespace game {
namespace real {
using namespace services;

// Builds a root only when Main::Instance() finds none, so every caller can ask without checking
// whether another scene already made one.
void EnsureRoot() {
    if (!Main::Instance()) MainSetup::Create();
}

// The manager returns a reference, so the pointer is never null; the record stays the manager's
// and callers must not delete it.
User* DataLoad() {
    return &ManagerUser::DataLoad();
}
void DataSave() {
    ManagerUser::DataSave();
}
// Changes the record in memory only; DataSave is a separate call that the caller has to make for
// the change to be written.
void ClearAdvertisment(User* user) {
    if (user) user->Advertisment = false;
}
// No user counts as not muted, so sound stays on when there is no profile to ask.
bool IsMuted(const User* user) {
    return user && user->Muted;
}
int StarsAmount(const User* user) {
    return user ? user->starsAmount : 0;
}

// Overwrites both statics whatever they held; without a user the money starts at 0 but the maximum
// is still set.
void SeedMoney(const User* user, int maximumMoney) {
    ManagerMoney::Money = user ? user->Money : 0;
    ManagerMoney::MaximumMoney = maximumMoney;
}
namespace {
// Flying stars on the root, or, without a root or its jackpot, the stars credited at once and saved:
// earned stars are never lost for want of a picture.
void FlyCollect(int amount, bool fast) {
    // What exists decides the path. With a jackpot, the root runs its Collect routine; with a root
    // alone, AddAmount gets any amount but 0, negative ones included; with no root, only a
    // positive amount is credited, straight to the profile.
    Main* main = Main::Instance();
    if (main && main->jackpot) {
        main->StartRoutine(main->jackpot->Collect(amount, fast));
    } else if (main) {
        if (amount != 0) main->AddAmount(amount, 0.1f);
    } else if (amount > 0) {
        // The sum is made in 64 bits so that it cannot overflow before the clamp: 2147483000 +
        // 1000 is 2147484000, above the int limit of 2147483647, and ClampBalance must see that
        // true value to limit it.
        ManagerUser::UserInfo.starsAmount = stars::ClampBalance(int64_t(ManagerUser::UserInfo.starsAmount) + amount);
        ManagerUser::DataSave();
    }
}
}  // namespace
void Collect(int amount) {
    FlyCollect(amount, false);
}
// The owner is kept by the recorder only: the flights run on the root whoever asked.
void JackpotCollect(engine::Behaviour* /*owner*/, int amount, bool fast) {
    FlyCollect(amount, fast);
}
// Changes no balance itself: the amount goes to the jackpot's payment routine, or to the root's
// simpler display when there is no jackpot. Without a root the call does nothing.
void PayStars(int amount) {
    Main* main = Main::Instance();
    if (!main) return;
    if (auto* jackpot = main->jackpot.get()) main->StartRoutine(jackpot->ShowPayment(amount));
    else main->ShowStarsLeaving(amount, 0.1f);
}

// Differs from FlyCollect in the third argument given to the jackpot's Collect, and in having no
// profile fallback: without a root nothing is credited or saved, so it must not be used to award
// stars.
void ShowCollected(int amount) {
    Main* main = Main::Instance();
    if (!main) return;
    if (auto* jackpot = main->jackpot.get()) main->StartRoutine(jackpot->Collect(amount, false, true));
    else main->ShowStarsArriving(amount, 0.1f);
}

engine::AudioClipPtr LoadClip(const std::string& resourceName) {
    return engine::AudioClip::Load(resourceName);
}
// Init needs a Prefab object, so a null source becomes an empty one. The conditional yields a
// temporary that lasts until Init returns.
void SoundInit(const engine::Prefab* soundSource, float background, float effect, float narration, float global) {
    ManagerSound::Init(soundSource ? *soundSource : engine::Prefab{}, background, effect, narration, global);
}
bool SoundMute() {
    return ManagerSound::Mute();
}
ManagerSoundSource* PlayEffect(const engine::AudioClipPtr& clip) {
    return ManagerSound::PlayEffect(clip);
}
// PlaySound casts the channel straight to the manager's int, so the two numberings must agree; a
// change on one side alone stops the build here instead of playing on the wrong channel.
static_assert(int(SoundChannel::Background) == ManagerSound::CH_BACKGROUND &&
              int(SoundChannel::Narration) == ManagerSound::CH_NARRATION &&
              int(SoundChannel::Effect) == ManagerSound::CH_EFFECT);
// Priorities are passed on as plain ints without conversion, so they need the same guarantee.
static_assert(sound_priority::Low == ManagerSound::FLAG_PRIORITY_LOW &&
              sound_priority::High == ManagerSound::FLAG_PRIORITY_HIGH &&
              sound_priority::ClearChannel == ManagerSound::FLAG_CLEAR_CHANNEL);
// The type is cast to int too, but the asserts above cover only channels and priorities; keep
// SoundType in step with the manager's TYPE_ values when changing either.
ManagerSoundSource* PlaySound(const engine::AudioClipPtr& clip, bool looped, SoundChannel channel, int priority,
                              SoundType type) {
    return ManagerSound::PlaySound(clip, looped, int(channel), priority, int(type));
}
void StopSound(ManagerSoundSource* player) {
    ManagerSound::StopSound(player);
}
void PlayNarration(const engine::AudioClipPtr& clip) {
    ManagerSound::PlayNarration(clip);
}
void PlayBackground(const engine::AudioClipPtr& clip, bool looped) {
    // The manager's PlayBackground takes no loop argument, so a clip to be played once goes
    // through the general call with looping off, naming the background channel, the clear-channel
    // flag and the background type itself.
    if (looped) ManagerSound::PlayBackground(clip);
    else ManagerSound::PlaySound(clip, false, ManagerSound::CH_BACKGROUND, ManagerSound::FLAG_CLEAR_CHANNEL,
                                 ManagerSound::TYPE_BACKGROUND);
}
void StopType(SoundType type) {
    ManagerSound::StopType(int(type));
}

void ScenesInitialize() {
    ManagerScenes::Initialize();
}
void LoadAdditiveMerge(const std::string& scene) {
    ManagerScenes::LoadSceneAdditiveMerge(scene);
}
void TransitionLoad(const std::string& scene, float seconds) {
    Transition::Load(scene, seconds);
}

void DropDownSetModeBack() {
    if (auto* d = Desplegable::Instance()) d->SetMode(DesplegableMode::BACK);
}
void DropDownHide() {
    if (auto* d = Desplegable::Instance()) d->SetMode(DesplegableMode::INVISIBLE);
}
// The result says whether a drop-down was there to receive the call, not what its callback did.
// After the callback the pointer is only compared with null, never followed.
bool DropDownBack() {
    auto* d = Desplegable::Instance();
    if (d) d->CallbackBack();
    return d != nullptr;
}
bool DropDownPresent() {
    return Desplegable::Instance() != nullptr;
}
void DropDownOnStartLevel(Level* level) {
    if (auto* d = Desplegable::Instance()) d->OnStartLevel(level);
}
void SubscribeDropDown(std::function<void()> onLanguage, std::function<void()> onBack) {
    // One root answers the drop-down; a later subscription replaces the earlier one.
    static engine::Event<Desplegable*>::Token language = 0, back = 0;
    // The tokens are static so that the next call can find this one's handlers; they start at 0,
    // before any subscription. Without the removal, handlers would pile up and one click would
    // also run the callbacks of earlier roots.
    Desplegable::ClickLanguage.Remove(language);
    Desplegable::ClickBack.Remove(back);
    // The callbacks are moved into the handlers and stay there until the next subscription, so
    // whatever they capture must remain valid that long. The test matters because calling an empty
    // std::function throws; passing two empty ones therefore silences both events.
    language = Desplegable::ClickLanguage.Add([f = std::move(onLanguage)](Desplegable*) { if (f) f(); });
    back = Desplegable::ClickBack.Add([f = std::move(onBack)](Desplegable*) { if (f) f(); });
}

void SetFinishScreenLevel(Level* level) {
    FinishScreen::level = level;
}

// The option is fixed to Standard here; callers choose only the colours and the two times.
void FadeTo(engine::Color from, engine::Color to, float raise, float hold) {
    if (auto* f = Fade::Instance()) f->FadeTo(from, to, Fade::Option::Standard, raise, hold);
}

void StarsExplosion(int n, engine::Vec3 position, bool sound) {
    if (auto* wallet = Wallet::instance.get()) wallet->StarsExplosion(n, position, sound);
}
// Uses the wallet's overload without a position, which leaves the placing to the wallet.
void StarsExplosionMiddle(int n) {
    if (auto* wallet = Wallet::instance.get()) wallet->StarsExplosion(n);
}
void StarsExplosionBig(int n) {
    if (auto* wallet = Wallet::instance.get()) wallet->StarsExplosionBig(n);
}
void StarsExplosionUI(int n, engine::Vec2 screen) {
    // Reference pixels (top-left origin) to the screen pixels the wallet converts.
    engine::Vec2 p = engine::ReferenceToScreen(screen);
    if (auto* wallet = Wallet::instance.get()) wallet->StarsExplosionUI(n, engine::Vec3{p.x, p.y, 0});
}
// Without a main camera the physics module's own pointer position is used. Otherwise the mouse is
// converted through the camera and z is set to 0, so that any depth from the conversion does not
// reach code working in the 2D plane.
engine::Vec3 PointerWorldPosition() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return engine::Physics2D::PointerWorldPosition();
    engine::Vec3 p = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    return {p.x, p.y, 0};
}

void SetLabelText(engine::GameObject* label, const std::string& text) {
    if (!label) return;
    if (auto* t = label->GetComponent<engine::Text>()) t->text = text;
}
// A null target, an object without an Animator and an unknown state are all passed over quietly,
// so callers may name a state that only some objects have.
void PlayAnimation(engine::GameObject* target, const std::string& state) {
    if (target)
        if (auto* a = target->GetComponent<engine::Animator>())
            if (a->HasState(state)) a->Play(state);
}

}  // namespace real

namespace {
// Holds no state and only forwards. The real:: prefix is essential: inside the class an
// unqualified DataSave() would find the member itself and recurse without end. A new service needs
// its function above and its override here.
class GameServices final : public services::Backend {
public:
    void EnsureRoot() override { real::EnsureRoot(); }
    User* DataLoad() override { return real::DataLoad(); }
    void DataSave() override { real::DataSave(); }
    void ClearAdvertisment(User* user) override { real::ClearAdvertisment(user); }
    bool IsMuted(const User* user) override { return real::IsMuted(user); }
    int StarsAmount(const User* user) override { return real::StarsAmount(user); }
    void SeedMoney(const User* user, int maximumMoney) override { real::SeedMoney(user, maximumMoney); }
    void Collect(int amount) override { real::Collect(amount); }
    void PayStars(int amount) override { real::PayStars(amount); }
    void ShowCollected(int amount) override { real::ShowCollected(amount); }
    void JackpotCollect(engine::Behaviour* owner, int amount, bool fast) override { real::JackpotCollect(owner, amount, fast); }
    engine::AudioClipPtr LoadClip(const std::string& resourceName) override { return real::LoadClip(resourceName); }
    void SoundInit(const engine::Prefab* soundSource, float background, float effect, float narration, float global) override { real::SoundInit(soundSource, background, effect, narration, global); }
    bool SoundMute() override { return real::SoundMute(); }
    ManagerSoundSource* PlayEffect(const engine::AudioClipPtr& clip) override { return real::PlayEffect(clip); }
    ManagerSoundSource* PlaySound(const engine::AudioClipPtr& clip, bool looped, services::SoundChannel channel,
                                  int priority, services::SoundType type) override {
        return real::PlaySound(clip, looped, channel, priority, type);
    }
    void StopSound(ManagerSoundSource* player) override { real::StopSound(player); }
    void PlayNarration(const engine::AudioClipPtr& clip) override { real::PlayNarration(clip); }
    void PlayBackground(const engine::AudioClipPtr& clip, bool looped) override { real::PlayBackground(clip, looped); }
    void StopType(services::SoundType type) override { real::StopType(type); }
    void ScenesInitialize() override { real::ScenesInitialize(); }
    void LoadAdditiveMerge(const std::string& scene) override { real::LoadAdditiveMerge(scene); }
    void TransitionLoad(const std::string& scene, float seconds) override { real::TransitionLoad(scene, seconds); }
    void DropDownSetModeBack() override { real::DropDownSetModeBack(); }
    void DropDownHide() override { real::DropDownHide(); }
    bool DropDownBack() override { return real::DropDownBack(); }
    bool DropDownPresent() override { return real::DropDownPresent(); }
    void DropDownOnStartLevel(Level* level) override { real::DropDownOnStartLevel(level); }
    void SubscribeDropDown(std::function<void()> onLanguage, std::function<void()> onBack) override { real::SubscribeDropDown(std::move(onLanguage), std::move(onBack)); }
    void SetFinishScreenLevel(Level* level) override { real::SetFinishScreenLevel(level); }
    void FadeTo(engine::Color from, engine::Color to, float raise, float hold) override { real::FadeTo(from, to, raise, hold); }
    void StarsExplosion(int n, engine::Vec3 position, bool sound) override { real::StarsExplosion(n, position, sound); }
    void StarsExplosionMiddle(int n) override { real::StarsExplosionMiddle(n); }
    void StarsExplosionBig(int n) override { real::StarsExplosionBig(n); }
    void StarsExplosionUI(int n, engine::Vec2 screen) override { real::StarsExplosionUI(n, screen); }
    engine::Vec3 PointerWorldPosition() override { return real::PointerWorldPosition(); }
    void SetLabelText(engine::GameObject* label, const std::string& text) override { real::SetLabelText(label, text); }
    void PlayAnimation(engine::GameObject* target, const std::string& state) override { real::PlayAnimation(target, state); }
};
}  // namespace

// The instance is built on the first call and lasts until the program ends, so the reference can
// be kept. RegisterScenes installs it only when no backend is installed yet, which lets one
// installed earlier stay in place.
services::Backend& RealServices() {
    static GameServices services;
    return services;
}

}  // namespace game
