#include "core/main/Services.h"

#include <algorithm>

#include "core/profile/ManagerUser.h"
#include "core/scenes/ManagerScenes.h"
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
    return nullptr;
}
void SoundInit(const engine::Prefab* soundSource, float, float, float, float) { Record("SoundInit", soundSource); }
void SoundMute() { Record("SoundMute"); }
void PlayEffect(const engine::AudioClipPtr& clip) { Record("PlayEffect", clip.get()); }
void PlayNarration(const engine::AudioClipPtr& clip) { Record("PlayNarration", clip.get()); }
void PlayBackground(const engine::AudioClipPtr& clip, bool looped) {
    Record("PlayBackground", clip.get(), looped ? "looped" : "once");
}
void StopType(SoundType type) { Record("StopType", nullptr, TypeName(type)); }

void ScenesInitialize() {
    Record("ScenesInitialize");
    ManagerScenes::Initialize();
}
void LoadAdditiveMerge(const std::string& scene) {
    Record("LoadAdditiveMerge", nullptr, scene);
    ManagerScenes::LoadSceneAdditiveMerge(scene);
}
void TransitionLoad(const std::string& scene, float) { Record("TransitionLoad", nullptr, scene); }

void DropDownSetModeBack() { Record("DropDownSetModeBack"); }
void DropDownOnStartLevel(Level* level) { Record("DropDownOnStartLevel", level); }
void SubscribeDropDown(std::function<void()>, std::function<void()>) { Record("SubscribeDropDown"); }

void SetFinishScreenLevel(Level* level) {
    Record("SetFinishScreenLevel", level);
    FinishScreen::level = level;
}

void FadeTo(engine::Color, engine::Color, float, float) { Record("FadeTo"); }

void StarsExplosion(int n, engine::Vec3, bool) { Record("StarsExplosion", nullptr, std::to_string(n)); }
void StarsExplosionMiddle(int n) { Record("StarsExplosionMiddle", nullptr, std::to_string(n)); }
void StarsExplosionBig(int n) { Record("StarsExplosionBig", nullptr, std::to_string(n)); }
void StarsExplosionUI(int n, engine::Vec2) { Record("StarsExplosionUI", nullptr, std::to_string(n)); }
engine::Vec3 PointerWorldPosition() { return {}; }

void SetLabelText(engine::GameObject* label, const std::string& text) { Record("SetLabelText", label, text); }

}  // namespace services
