/*
 * Forwards the free calls of namespace services to the one installed Backend through a shared
 * pointer. Install sets that pointer, and each forwarding call tests it first, so a call made
 * before installation has no effect and hands back a default value: null, false, zero or an empty
 * object. Arguments pass through unaltered and results come straight back, so behaviour and
 * failures belong to the installed Backend.
 */
#include "core/main/Services.h"

#include "engine/audio/AudioClip.h"
#include "engine/object/Prefab.h"

namespace services {
namespace {
// Nothing here deletes the Backend, so whoever installs one keeps it alive until another, or null,
// takes its place.
Backend* gBackend = nullptr;
}  // namespace

// A wrapper can read Installed first, keep that pointer for passing calls on, and then install
// itself; installing null brings back the do-nothing state.
void Install(Backend* backend) { gBackend = backend; }
Backend* Installed() { return gBackend; }

void EnsureRoot() {
    if (gBackend) gBackend->EnsureRoot();
}
User* DataLoad() { return gBackend ? gBackend->DataLoad() : nullptr; }
void DataSave() {
    if (gBackend) gBackend->DataSave();
}
void ClearAdvertisment(User* user) {
    if (gBackend) gBackend->ClearAdvertisment(user);
}
bool IsMuted(const User* user) { return gBackend ? gBackend->IsMuted(user) : bool{}; }
// Zero also stands for no Backend, so a caller cannot tell that from an empty balance.
int StarsAmount(const User* user) { return gBackend ? gBackend->StarsAmount(user) : int{}; }
void SeedMoney(const User* user, int maximumMoney) {
    if (gBackend) gBackend->SeedMoney(user, maximumMoney);
}
void Collect(int amount) {
    if (gBackend) gBackend->Collect(amount);
}
void PayStars(int amount) {
    if (gBackend) gBackend->PayStars(amount);
}
void ShowCollected(int amount) {
    if (gBackend) gBackend->ShowCollected(amount);
}
void JackpotCollect(engine::Behaviour* owner, int amount, bool fast) {
    if (gBackend) gBackend->JackpotCollect(owner, amount, fast);
}
engine::AudioClipPtr LoadClip(const std::string& resourceName) { return gBackend ? gBackend->LoadClip(resourceName) : engine::AudioClipPtr{}; }
void SoundInit(const engine::Prefab* soundSource, float background, float effect, float narration, float global) {
    if (gBackend) gBackend->SoundInit(soundSource, background, effect, narration, global);
}
bool SoundMute() { return gBackend ? gBackend->SoundMute() : bool{}; }
ManagerSoundSource* PlayEffect(const engine::AudioClipPtr& clip) {
    // Null when there is no Backend to own a player, so test the result before using it.
    return gBackend ? gBackend->PlayEffect(clip) : nullptr;
}
ManagerSoundSource* PlaySound(const engine::AudioClipPtr& clip, bool looped, SoundChannel channel, int priority,
                              SoundType type) {
    return gBackend ? gBackend->PlaySound(clip, looped, channel, priority, type) : nullptr;
}
void StopSound(ManagerSoundSource* player) {
    // A null player ends here and is not passed on to the Backend.
    if (gBackend && player) gBackend->StopSound(player);
}
void PlayNarration(const engine::AudioClipPtr& clip) {
    if (gBackend) gBackend->PlayNarration(clip);
}
void PlayBackground(const engine::AudioClipPtr& clip, bool looped) {
    if (gBackend) gBackend->PlayBackground(clip, looped);
}
void StopType(SoundType type) {
    if (gBackend) gBackend->StopType(type);
}
void ScenesInitialize() {
    if (gBackend) gBackend->ScenesInitialize();
}
void LoadAdditiveMerge(const std::string& scene) {
    if (gBackend) gBackend->LoadAdditiveMerge(scene);
}
void TransitionLoad(const std::string& scene, float seconds) {
    if (gBackend) gBackend->TransitionLoad(scene, seconds);
}
void DropDownSetModeBack() {
    if (gBackend) gBackend->DropDownSetModeBack();
}
void DropDownHide() {
    if (gBackend) gBackend->DropDownHide();
}
// Without a Backend the && skips the call and gives false, the same answer as having no drop-down,
// so a caller can fall back to its own way out.
bool DropDownBack() { return gBackend && gBackend->DropDownBack(); }
bool DropDownPresent() { return gBackend && gBackend->DropDownPresent(); }
void DropDownOnStartLevel(Level* level) {
    if (gBackend) gBackend->DropDownOnStartLevel(level);
}
void SubscribeDropDown(std::function<void()> onLanguage, std::function<void()> onBack) {
    // Both callbacks are moved on to the Backend; with none installed they are dropped when the
    // call returns, and installing one later does not hook them.
    if (gBackend) gBackend->SubscribeDropDown(std::move(onLanguage), std::move(onBack));
}
void SetFinishScreenLevel(Level* level) {
    if (gBackend) gBackend->SetFinishScreenLevel(level);
}
void FadeTo(engine::Color from, engine::Color to, float raise, float hold) {
    if (gBackend) gBackend->FadeTo(from, to, raise, hold);
}
void StarsExplosion(int n, engine::Vec3 position, bool sound) {
    if (gBackend) gBackend->StarsExplosion(n, position, sound);
}
void StarsExplosionMiddle(int n) {
    if (gBackend) gBackend->StarsExplosionMiddle(n);
}
void StarsExplosionBig(int n) {
    if (gBackend) gBackend->StarsExplosionBig(n);
}
void StarsExplosionUI(int n, engine::Vec2 screen) {
    if (gBackend) gBackend->StarsExplosionUI(n, screen);
}
engine::Vec3 PointerWorldPosition() { return gBackend ? gBackend->PointerWorldPosition() : engine::Vec3{}; }
void SetLabelText(engine::GameObject* label, const std::string& text) {
    if (gBackend) gBackend->SetLabelText(label, text);
}
void PlayAnimation(engine::GameObject* target, const std::string& state) {
    if (gBackend) gBackend->PlayAnimation(target, state);
}

}  // namespace services
