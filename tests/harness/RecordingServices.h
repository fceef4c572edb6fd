#pragma once
// A recorder in front of the game's services: every call is kept (typed by function, with the object
// and the argument text it was given), then passed on to the real services.
#include <string>
#include <vector>

#include "core/main/Services.h"

namespace testing_support {

enum class Fn {
    EnsureRoot,
    DataLoad,
    DataSave,
    ClearAdvertisment,
    IsMuted,
    StarsAmount,
    SeedMoney,
    Collect,
    PayStars,
    ShowCollected,
    JackpotCollect,
    LoadClip,
    SoundInit,
    SoundMute,
    PlayEffect,
    PlayNarration,
    PlayBackground,
    PlaySound,
    StopSound,
    StopType,
    ScenesInitialize,
    LoadAdditiveMerge,
    TransitionLoad,
    DropDownSetModeBack,
    DropDownHide,
    DropDownBack,
    DropDownPresent,
    DropDownOnStartLevel,
    SubscribeDropDown,
    SetFinishScreenLevel,
    FadeTo,
    StarsExplosion,
    StarsExplosionMiddle,
    StarsExplosionBig,
    StarsExplosionUI,
    PointerWorldPosition,
    SetLabelText,
    PlayAnimation,
};

struct Call {
    Fn fn;
    const void* object = nullptr;  ///< the clip, level or user it was given, if any
    std::string text;              ///< a scene name, a number or a type
};

class RecordingServices final : public services::Backend {
public:
    explicit RecordingServices(services::Backend* inner) : inner_(inner) {}
    std::vector<Call> calls;

    void EnsureRoot() override;
    User* DataLoad() override;
    void DataSave() override;
    void ClearAdvertisment(User* user) override;
    bool IsMuted(const User* user) override;
    int StarsAmount(const User* user) override;
    void SeedMoney(const User* user, int maximumMoney) override;
    void Collect(int amount) override;
    void PayStars(int amount) override;
    void ShowCollected(int amount) override;
    void JackpotCollect(engine::Behaviour* owner, int amount, bool fast) override;
    engine::AudioClipPtr LoadClip(const std::string& resourceName) override;
    void SoundInit(const engine::Prefab* soundSource, float background, float effect, float narration, float global) override;
    bool SoundMute() override;
    ManagerSoundSource* PlayEffect(const engine::AudioClipPtr& clip) override;
    ManagerSoundSource* PlaySound(const engine::AudioClipPtr& clip, bool looped, services::SoundChannel channel,
                                  int priority, services::SoundType type) override;
    void StopSound(ManagerSoundSource* player) override;
    void PlayNarration(const engine::AudioClipPtr& clip) override;
    void PlayBackground(const engine::AudioClipPtr& clip, bool looped) override;
    void StopType(services::SoundType type) override;
    void ScenesInitialize() override;
    void LoadAdditiveMerge(const std::string& scene) override;
    void TransitionLoad(const std::string& scene, float seconds) override;
    void DropDownSetModeBack() override;
    void DropDownHide() override;
    bool DropDownBack() override;
    bool DropDownPresent() override;
    void DropDownOnStartLevel(Level* level) override;
    void SubscribeDropDown(std::function<void()> onLanguage, std::function<void()> onBack) override;
    void SetFinishScreenLevel(Level* level) override;
    void FadeTo(engine::Color from, engine::Color to, float raise, float hold) override;
    void StarsExplosion(int n, engine::Vec3 position, bool sound) override;
    void StarsExplosionMiddle(int n) override;
    void StarsExplosionBig(int n) override;
    void StarsExplosionUI(int n, engine::Vec2 screen) override;
    engine::Vec3 PointerWorldPosition() override;
    void SetLabelText(engine::GameObject* label, const std::string& text) override;
    void PlayAnimation(engine::GameObject* target, const std::string& state) override;

private:
    void Add(Fn fn, const void* object = nullptr, std::string text = {}) {
        calls.push_back({fn, object, std::move(text)});
    }
    services::Backend* inner_;
};

/// The function's name ("PlayEffect").
const char* FnName(Fn fn);

/// The one recorder of this test process, installed by every GameHarness.
RecordingServices& Recorder();
/// Puts the recorder (in front of the real services) in use; GameHarness does it on its own.
void InstallRecorder();
/// Calls made since the last ClearCalls, oldest first.
const std::vector<Call>& Calls();
void ClearCalls();
/// Number of recorded calls of this function (and, when given, with this object).
int CountCalls(Fn fn, const void* object = nullptr);

}  // namespace testing_support
