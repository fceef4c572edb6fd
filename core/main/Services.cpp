#include "core/main/Services.h"

#include <algorithm>

#include "core/profile/ManagerUser.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "core/scenes/Fade.h"
#include "core/scenes/ManagerScenes.h"
#include "core/scenes/Transition.h"
#include "core/sound/ManagerSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Prefab.h"
#include "shell/dropdown/Desplegable.h"
#include "shell/finish/FinishScreen.h"

namespace services {
namespace {
std::vector<Call> gCalls;

void Record(std::string name, const void* object = nullptr, std::string text = {}) {
    // A long run only needs the recent past.
    if (gCalls.size() >= 4096) gCalls.erase(gCalls.begin(), gCalls.begin() + 2048);
    gCalls.push_back({std::move(name), object, std::move(text)});
}

const char* TypeName(SoundType t) {
    switch (t) {
        case SoundType::Background: return "Background";
        case SoundType::Effect: return "Effect";
        case SoundType::Narration: return "Narration";
    }
    return "";
}
}  // namespace

const std::vector<Call>& Recorded() { return gCalls; }
void ClearRecorded() { gCalls.clear(); }
int CountRecorded(const std::string& name, const void* object) {
    return int(std::count_if(gCalls.begin(), gCalls.end(), [&](const Call& c) {
        return c.name == name && (!object || c.object == object);
    }));
}

// The bodies below are the wiring points; each service fills its own as it lands.

User* DataLoad() {
    Record("DataLoad");
    return &ManagerUser::DataLoad();
}
void DataSave() {
    Record("DataSave");
    ManagerUser::DataSave();
}
void ClearAdvertisment(User* user) {
    Record("ClearAdvertisment", user);
    if (user) user->Advertisment = false;
}
bool IsMuted(const User* user) {
    Record("IsMuted", user);
    return user && user->Muted;
}
int StarsAmount(const User* user) {
    Record("StarsAmount", user);
    return user ? user->starsAmount : 0;
}

void SeedMoney(const User* user, int maximumMoney) { Record("SeedMoney", user, std::to_string(maximumMoney)); }
// Until the flying stars land, a payment credits the balance at once and saves it, so that nothing
// won is lost; the jackpot's animation replaces this body.
namespace {
void CreditNow(int amount) {
    if (amount <= 0) return;
    ManagerUser::UserInfo.starsAmount += amount;
    ManagerUser::DataSave();
}
}  // namespace
void Collect(int amount) {
    Record("Collect", nullptr, std::to_string(amount));
    CreditNow(amount);
}
void JackpotCollect(engine::Behaviour* owner, int amount, bool fast) {
    Record("JackpotCollect", owner, std::to_string(amount) + (fast ? " fast" : ""));
    CreditNow(amount);
}

engine::AudioClipPtr LoadClip(const std::string& resourceName) {
    Record("LoadClip", nullptr, resourceName);
    return engine::AudioClip::Load(resourceName);
}
void SoundInit(const engine::Prefab* soundSource, float background, float effect, float narration, float global) {
    Record("SoundInit", soundSource);
    ManagerSound::Init(soundSource ? *soundSource : engine::Prefab{}, background, effect, narration, global);
}
bool SoundMute() {
    Record("SoundMute");
    return ManagerSound::Mute();
}
void PlayEffect(const engine::AudioClipPtr& clip) {
    Record("PlayEffect", clip.get());
    ManagerSound::PlayEffect(clip);
}
void PlayNarration(const engine::AudioClipPtr& clip) {
    Record("PlayNarration", clip.get());
    ManagerSound::PlayNarration(clip);
}
void PlayBackground(const engine::AudioClipPtr& clip, bool looped) {
    Record("PlayBackground", clip.get(), looped ? "looped" : "once");
    if (looped) ManagerSound::PlayBackground(clip);
    else ManagerSound::PlaySound(clip, false, ManagerSound::CH_BACKGROUND, ManagerSound::FLAG_CLEAR_CHANNEL,
                                 ManagerSound::TYPE_BACKGROUND);
}
void StopType(SoundType type) {
    Record("StopType", nullptr, TypeName(type));
    ManagerSound::StopType(int(type));
}

void ScenesInitialize() {
    Record("ScenesInitialize");
    ManagerScenes::Initialize();
}
void LoadAdditiveMerge(const std::string& scene) {
    Record("LoadAdditiveMerge", nullptr, scene);
    ManagerScenes::LoadSceneAdditiveMerge(scene);
}
void TransitionLoad(const std::string& scene, float seconds) {
    Record("TransitionLoad", nullptr, scene);
    Transition::Load(scene, seconds);
}

void DropDownSetModeBack() {
    Record("DropDownSetModeBack");
    if (auto* d = Desplegable::Instance()) d->SetMode(DesplegableMode::BACK);
}
void DropDownOnStartLevel(Level* level) {
    Record("DropDownOnStartLevel", level);
    if (auto* d = Desplegable::Instance()) d->OnStartLevel(level);
}
void SubscribeDropDown(std::function<void()> onLanguage, std::function<void()> onBack) {
    Record("SubscribeDropDown");
    // One root answers the drop-down; a later subscription replaces the earlier one.
    static engine::Event<Desplegable*>::Token language = 0, back = 0;
    Desplegable::ClickLanguage.Remove(language);
    Desplegable::ClickBack.Remove(back);
    language = Desplegable::ClickLanguage.Add([f = std::move(onLanguage)](Desplegable*) { if (f) f(); });
    back = Desplegable::ClickBack.Add([f = std::move(onBack)](Desplegable*) { if (f) f(); });
}

void SetFinishScreenLevel(Level* level) {
    Record("SetFinishScreenLevel", level);
    FinishScreen::level = level;
}

void FadeTo(engine::Color from, engine::Color to, float raise, float hold) {
    Record("FadeTo");
    if (auto* f = Fade::Instance()) f->FadeTo(from, to, Fade::Option::Standard, raise, hold);
}

void StarsExplosion(int n, engine::Vec3, bool) { Record("StarsExplosion", nullptr, std::to_string(n)); }
void StarsExplosionMiddle(int n) { Record("StarsExplosionMiddle", nullptr, std::to_string(n)); }
void StarsExplosionBig(int n) { Record("StarsExplosionBig", nullptr, std::to_string(n)); }
void StarsExplosionUI(int n, engine::Vec2) { Record("StarsExplosionUI", nullptr, std::to_string(n)); }
engine::Vec3 PointerWorldPosition() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return engine::Physics2D::PointerWorldPosition();
    engine::Vec3 p = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    return {p.x, p.y, 0};
}

void SetLabelText(engine::GameObject* label, const std::string& text) {
    Record("SetLabelText", label, text);
    if (!label) return;
    if (auto* t = label->GetComponent<engine::Text>()) t->text = text;
}

}  // namespace services
