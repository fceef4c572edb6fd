// What the game asked of its services, recorded in front of the real ones (typed by function).
#include "harness/RecordingServices.h"

#include "engine/audio/AudioClip.h"
#include "engine/object/Prefab.h"
#include "game/GameServices.h"

#include <algorithm>

namespace testing_support {
namespace {
// Gives the type's text for the records of PlaySound and StopType; tests compare against these
// exact words.
const char* TypeName(services::SoundType t) {
    switch (t) {
        case services::SoundType::Background: return "Background";
        case services::SoundType::Effect: return "Effect";
        case services::SoundType::Narration: return "Narration";
    }
    // Reached only by a value outside the cases; without it such a value would run off the end of
    // the function, which is undefined behaviour.
    return "";
}
}  // namespace

// The switch has no default, so a compiler with switch warnings on can point out an Fn without a
// case. Such an Fn would come out as an empty string.
const char* FnName(Fn fn) {
    switch (fn) {
        case Fn::EnsureRoot: return "EnsureRoot";
        case Fn::DataLoad: return "DataLoad";
        case Fn::DataSave: return "DataSave";
        case Fn::ClearAdvertisment: return "ClearAdvertisment";
        case Fn::IsMuted: return "IsMuted";
        case Fn::StarsAmount: return "StarsAmount";
        case Fn::SeedMoney: return "SeedMoney";
        case Fn::Collect: return "Collect";
        case Fn::PayStars: return "PayStars";
        case Fn::ShowCollected: return "ShowCollected";
        case Fn::JackpotCollect: return "JackpotCollect";
        case Fn::LoadClip: return "LoadClip";
        case Fn::SoundInit: return "SoundInit";
        case Fn::SoundMute: return "SoundMute";
        case Fn::PlayEffect: return "PlayEffect";
        case Fn::PlayNarration: return "PlayNarration";
        case Fn::PlayBackground: return "PlayBackground";
        case Fn::PlaySound: return "PlaySound";
        case Fn::StopSound: return "StopSound";
        case Fn::StopType: return "StopType";
        case Fn::ScenesInitialize: return "ScenesInitialize";
        case Fn::LoadAdditiveMerge: return "LoadAdditiveMerge";
        case Fn::TransitionLoad: return "TransitionLoad";
        case Fn::DropDownSetModeBack: return "DropDownSetModeBack";
        case Fn::DropDownHide: return "DropDownHide";
        case Fn::DropDownBack: return "DropDownBack";
        case Fn::DropDownPresent: return "DropDownPresent";
        case Fn::DropDownOnStartLevel: return "DropDownOnStartLevel";
        case Fn::SubscribeDropDown: return "SubscribeDropDown";
        case Fn::SetFinishScreenLevel: return "SetFinishScreenLevel";
        case Fn::FadeTo: return "FadeTo";
        case Fn::StarsExplosion: return "StarsExplosion";
        case Fn::StarsExplosionMiddle: return "StarsExplosionMiddle";
        case Fn::StarsExplosionBig: return "StarsExplosionBig";
        case Fn::StarsExplosionUI: return "StarsExplosionUI";
        case Fn::PointerWorldPosition: return "PointerWorldPosition";
        case Fn::SetLabelText: return "SetLabelText";
        case Fn::PlayAnimation: return "PlayAnimation";
    }
    return "";
}

// Built on first use and bound to the real services once, for the life of the process. Its address
// never changes, so the installed pointer stays valid from one harness to the next.
RecordingServices& Recorder() {
    static RecordingServices recorder(&game::RealServices());
    return recorder;
}
// Only puts the recorder in use: calls kept from an earlier game stay in the list until
// ClearCalls.
void InstallRecorder() { services::Install(&Recorder()); }
// This is the live list, not a copy. A further recorded call may reallocate it, so don't hold a
// reference to an element or an iterator across a Step.
const std::vector<Call>& Calls() { return Recorder().calls; }
void ClearCalls() { Recorder().calls.clear(); }
// Objects are matched by address, and null means any object. After PlayEffect with clips A, B and
// A, counting with A gives 2 and without an object 3. Calls that were recorded with no object
// can't be singled out this way.
int CountCalls(Fn fn, const void* object) {
    const auto& c = Calls();
    return int(std::count_if(c.begin(), c.end(), [&](const Call& k) { return k.fn == fn && (!object || k.object == object); }));
}

// Like the other recorded methods, this adds its entry before passing the call on. Should the
// inner service call back into the recorder, the outer call still comes first in the list. With no
// inner backend the call is only recorded.
void RecordingServices::EnsureRoot() {
    Add(Fn::EnsureRoot);
    if (inner_) inner_->EnsureRoot();
}
// Without an inner backend there is no profile to hand out, so the caller gets null.
User* RecordingServices::DataLoad() {
    Add(Fn::DataLoad);
    return inner_ ? inner_->DataLoad() : nullptr;
}
void RecordingServices::DataSave() {
    Add(Fn::DataSave);
    if (inner_) inner_->DataSave();
}
void RecordingServices::ClearAdvertisment(User* user) {
    Add(Fn::ClearAdvertisment, user);
    if (inner_) inner_->ClearAdvertisment(user);
}
// The fallback bool{} is false: with no inner backend nobody counts as muted.
bool RecordingServices::IsMuted(const User* user) {
    Add(Fn::IsMuted, user);
    return inner_ ? inner_->IsMuted(user) : bool{};
}
int RecordingServices::StarsAmount(const User* user) {
    Add(Fn::StarsAmount, user);
    return inner_ ? inner_->StarsAmount(user) : int{};
}
// The user is the object and the ceiling the text, so SeedMoney(user, 500) is kept as that address
// and "500".
void RecordingServices::SeedMoney(const User* user, int maximumMoney) {
    Add(Fn::SeedMoney, user, std::to_string(maximumMoney));
    if (inner_) inner_->SeedMoney(user, maximumMoney);
}
// The amount is kept as decimal text with no object, so a test that cares about the amount reads
// Calls() rather than CountCalls.
void RecordingServices::Collect(int amount) {
    Add(Fn::Collect, nullptr, std::to_string(amount));
    if (inner_) inner_->Collect(amount);
}
void RecordingServices::PayStars(int amount) {
    Add(Fn::PayStars, nullptr, std::to_string(amount));
    if (inner_) inner_->PayStars(amount);
}
void RecordingServices::ShowCollected(int amount) {
    Add(Fn::ShowCollected, nullptr, std::to_string(amount));
    if (inner_) inner_->ShowCollected(amount);
}
// The text is "25" for a normal collect of 25 and "25 fast" for a fast one, so a comparison must
// include the suffix. The address kept is that of the Behaviour base; under multiple inheritance
// it can differ from the derived object's, so compare with a Behaviour pointer.
void RecordingServices::JackpotCollect(engine::Behaviour* owner, int amount, bool fast) {
    Add(Fn::JackpotCollect, owner, std::to_string(amount) + (fast ? " fast" : ""));
    if (inner_) inner_->JackpotCollect(owner, amount, fast);
}
// Keyed by resource name, since the clip itself does not exist until the inner service returns it.
engine::AudioClipPtr RecordingServices::LoadClip(const std::string& resourceName) {
    Add(Fn::LoadClip, nullptr, resourceName);
    return inner_ ? inner_->LoadClip(resourceName) : engine::AudioClipPtr{};
}
// The four volumes are passed on but not recorded; only the prefab's address can be checked.
void RecordingServices::SoundInit(const engine::Prefab* soundSource, float background, float effect, float narration, float global) {
    Add(Fn::SoundInit, soundSource);
    if (inner_) inner_->SoundInit(soundSource, background, effect, narration, global);
}
bool RecordingServices::SoundMute() {
    Add(Fn::SoundMute);
    return inner_ ? inner_->SoundMute() : bool{};
}
// Keeps the clip's bare address, which does not keep the clip alive. A test counting by clip
// should hold on to it, as a freed address can be reused by another clip.
ManagerSoundSource* RecordingServices::PlayEffect(const engine::AudioClipPtr& clip) {
    Add(Fn::PlayEffect, clip.get());
    return inner_ ? inner_->PlayEffect(clip) : nullptr;
}
// The text joins looping and type, such as "looped Narration" or "once Effect"; channel and
// priority are not kept. The std::string wrapper is needed because two C strings cannot be added.
ManagerSoundSource* RecordingServices::PlaySound(const engine::AudioClipPtr& clip, bool looped,
                                                 services::SoundChannel channel, int priority,
                                                 services::SoundType type) {
    Add(Fn::PlaySound, clip.get(), std::string(looped ? "looped " : "once ") + TypeName(type));
    return inner_ ? inner_->PlaySound(clip, looped, channel, priority, type) : nullptr;
}
// The object is the player to stop, so a test can match it with the pointer PlaySound or
// PlayEffect returned.
void RecordingServices::StopSound(ManagerSoundSource* player) {
    Add(Fn::StopSound, player);
    if (inner_) inner_->StopSound(player);
}
void RecordingServices::PlayNarration(const engine::AudioClipPtr& clip) {
    Add(Fn::PlayNarration, clip.get());
    if (inner_) inner_->PlayNarration(clip);
}
// The text is just "looped" or "once", without the type that PlaySound adds.
void RecordingServices::PlayBackground(const engine::AudioClipPtr& clip, bool looped) {
    Add(Fn::PlayBackground, clip.get(), looped ? "looped" : "once");
    if (inner_) inner_->PlayBackground(clip, looped);
}
void RecordingServices::StopType(services::SoundType type) {
    Add(Fn::StopType, nullptr, TypeName(type));
    if (inner_) inner_->StopType(type);
}
void RecordingServices::ScenesInitialize() {
    Add(Fn::ScenesInitialize);
    if (inner_) inner_->ScenesInitialize();
}
void RecordingServices::LoadAdditiveMerge(const std::string& scene) {
    Add(Fn::LoadAdditiveMerge, nullptr, scene);
    if (inner_) inner_->LoadAdditiveMerge(scene);
}
// Only the scene name is recorded; the duration goes to the inner service alone.
void RecordingServices::TransitionLoad(const std::string& scene, float seconds) {
    Add(Fn::TransitionLoad, nullptr, scene);
    if (inner_) inner_->TransitionLoad(scene, seconds);
}
void RecordingServices::DropDownSetModeBack() {
    Add(Fn::DropDownSetModeBack);
    if (inner_) inner_->DropDownSetModeBack();
}
void RecordingServices::DropDownHide() {
    Add(Fn::DropDownHide);
    if (inner_) inner_->DropDownHide();
}
// The && also covers a missing inner backend: the answer is then false.
bool RecordingServices::DropDownBack() {
    Add(Fn::DropDownBack);
    return inner_ && inner_->DropDownBack();
}
bool RecordingServices::DropDownPresent() {
    Add(Fn::DropDownPresent);
    return inner_ && inner_->DropDownPresent();
}
void RecordingServices::DropDownOnStartLevel(Level* level) {
    Add(Fn::DropDownOnStartLevel, level);
    if (inner_) inner_->DropDownOnStartLevel(level);
}
// The callbacks are moved on, not copied, so the recorder holds no part of them. Without an inner
// backend they are destroyed on return and never run.
void RecordingServices::SubscribeDropDown(std::function<void()> onLanguage, std::function<void()> onBack) {
    Add(Fn::SubscribeDropDown);
    if (inner_) inner_->SubscribeDropDown(std::move(onLanguage), std::move(onBack));
}
void RecordingServices::SetFinishScreenLevel(Level* level) {
    Add(Fn::SetFinishScreenLevel, level);
    if (inner_) inner_->SetFinishScreenLevel(level);
}
// Colours and timings are not kept, so a test can tell that a fade was asked for, and when in the
// order, but not which.
void RecordingServices::FadeTo(engine::Color from, engine::Color to, float raise, float hold) {
    Add(Fn::FadeTo);
    if (inner_) inner_->FadeTo(from, to, raise, hold);
}
// Records the number of stars but neither the position nor whether it sounds.
void RecordingServices::StarsExplosion(int n, engine::Vec3 position, bool sound) {
    Add(Fn::StarsExplosion, nullptr, std::to_string(n));
    if (inner_) inner_->StarsExplosion(n, position, sound);
}
void RecordingServices::StarsExplosionMiddle(int n) {
    Add(Fn::StarsExplosionMiddle, nullptr, std::to_string(n));
    if (inner_) inner_->StarsExplosionMiddle(n);
}
void RecordingServices::StarsExplosionBig(int n) {
    Add(Fn::StarsExplosionBig, nullptr, std::to_string(n));
    if (inner_) inner_->StarsExplosionBig(n);
}
// Has its own Fn, so bursts placed by screen point are counted apart from those placed in the
// world.
void RecordingServices::StarsExplosionUI(int n, engine::Vec2 screen) {
    Add(Fn::StarsExplosionUI, nullptr, std::to_string(n));
    if (inner_) inner_->StarsExplosionUI(n, screen);
}
// CountCalls(Fn::PointerWorldPosition) therefore stays at zero however often the game asks.
// Without an inner backend the answer is a value-initialised Vec3.
engine::Vec3 RecordingServices::PointerWorldPosition() {
    // A question, not a request: not recorded.
    return inner_ ? inner_->PointerWorldPosition() : engine::Vec3{};
}
// Each request adds an entry, even when the text is the same as before, so CountCalls with a label
// counts writes, not changes.
void RecordingServices::SetLabelText(engine::GameObject* label, const std::string& text) {
    Add(Fn::SetLabelText, label, text);
    if (inner_) inner_->SetLabelText(label, text);
}
// CountCalls with the target counts its animations whatever their state; to check for one state,
// compare the text in Calls() as well.
void RecordingServices::PlayAnimation(engine::GameObject* target, const std::string& state) {
    Add(Fn::PlayAnimation, target, state);
    if (inner_) inner_->PlayAnimation(target, state);
}

}  // namespace testing_support
