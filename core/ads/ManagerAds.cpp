/*
 * Decides what happens between choosing a game and loading it, with no real adverts behind it.
 * LoadGame stores the scene load as adCallback_, then either runs it at once or leaves it waiting
 * behind the cross-promotion banner; RunAdCallback releases it. The choice depends on the user's
 * Advertisment flag and on interstitialTimeOut, which a timer routine on the live instance raises
 * after interstitialTime seconds. The static functions share this state and reach the scene
 * through instance, which may be null.
 */
#include "core/ads/ManagerAds.h"

#include <sstream>

#include "core/ads/MoreAppsButton.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

using engine::Log;

void ManagerAds::Awake() {
    Log::Warning("ManagerAds: pre awake");
    // The first instance keeps the slot and a later duplicate destroys its own object.
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = engine::Ref<ManagerAds>(this);
    Log::Warning("ManagerAds: post awake");
}

void ManagerAds::Start() {
    // RestartTimer acts on the live instance, so a duplicate getting this far would start the
    // survivor's wait over.
    if (instance.get() != this) return;
    Log::Warning("ManagerAds: pre start");
    RestartTimer();
    Log::Warning("ManagerAds: post start");
}

void ManagerAds::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the live instance.
    if (instance.get() == this) instance = nullptr;
}

bool ManagerAds::IsRewardedVideoReady() { return false; }

bool ManagerAds::ShowRewardedVideo(std::function<void()> action) {
    rewardAction_ = std::move(action);
    Log::Warning("Rewarded not loaded");
    LoadAds();
    return false;
}

bool ManagerAds::IsInterstitialReady() { return false; }

bool ManagerAds::ShowInterstitial(const std::string&) {
    const User* user = &ManagerUser::UserInfo;
    if (user->Advertisment) {
        Log::Warning("Interstital not loaded");
        LoadAds();
        RestartTimer();
    }
    return false;
}

void ManagerAds::ShowCrossPromotion() {
    Log::Warning("SHOW CROSS PROMOTION");
    MoreAppsButton* more = instance ? instance->moreApps.get() : nullptr;
    if (more) more->ShowBanner();
    else RunAdCallback();  // no banner on this screen: nothing must hold the game back
    // Clears the time-out flag through the timer, so games started before the next wait ends load
    // without a banner.
    RestartTimer();
    services::StopType(services::SoundType::Narration);
}

void ManagerAds::RunAdCallback() {
    // The slot is emptied before the action runs: an action that stores a new one does not lose
    // it, and a second call finds nothing to repeat. The explicit null is needed because a
    // moved-from std::function has an unspecified value.
    auto action = std::move(adCallback_);
    adCallback_ = nullptr;
    if (action) action();
}

void ManagerAds::Reset() {
    adCallback_ = nullptr;
    rewardAction_ = nullptr;
    instance = nullptr;
    interstitialTime = 0;
    interstitialTimeOut = false;
    crossPromotionProb = 0;
    crossPromotionEnabled = true;
    lastAdTime = 0;
}

void ManagerAds::LoadGame(const std::string& sceneName) {
    // The scene name is captured by value, since the action may run after the caller's string is
    // gone.
    adCallback_ = [sceneName] {
        Log::Warning("Loading: " + sceneName);
        services::TransitionLoad(sceneName, 0.33f);
        services::DataSave();
    };
    Log::Warning("LoadGame: " + sceneName);
    moreAppsButtonActive(false);
    const User* user = &ManagerUser::UserInfo;
    // Without adverts for this user, or before the wait is over, the stored load runs immediately.
    if (!user->Advertisment || !interstitialTimeOut) {
        Log::Warning("ADTEST: F");
        RunAdCallback();
        return;
    }
    Log::Warning("ADTEST: A");
    const float r = engine::Random::Range(0.f, 1.f) * 100.f;
    std::ostringstream s;
    s << r;
    Log::Warning("ADTEST r=" + s.str());
    if (crossPromotionEnabled && r < crossPromotionProb) {
        Log::Warning("ADTEST: B");
        ShowCrossPromotion();
        return;
    }
    if (crossPromotionEnabled) {
        Log::Warning("ADTEST: D");
        ShowCrossPromotion();
    } else {
        Log::Warning("ADTEST: E");
        RunAdCallback();
    }
    LoadAds();
}

void ManagerAds::OpenMenu() {
    Log::Warning("ManagerAds: Open menu");
    moreAppsButtonActive(true);
}

void ManagerAds::moreAppsButtonActive(bool b) {
    MoreAppsButton* more = instance ? instance->moreApps.get() : nullptr;
    if (!more) return;
    auto& children = more->transform().children();
    // Switches the first child instead of the object that carries the component. A request to show
    // it has no effect until moreApsReady is set.
    if (!children.empty()) children.front()->gameObject().SetActive(b && MoreAppsButton::moreApsReady);
}

void ManagerAds::LoadAds() { Log::Warning("LoadAds..."); }

void ManagerAds::RestartTimer() {
    ManagerAds* self = instance.get();
    // Without a live, active instance no wait starts and interstitialTimeOut keeps its value.
    if (!self || !self->gameObject().activeInHierarchy()) return;
    // A wait left running would raise the flag early, in the middle of the new one.
    self->StopRoutine(self->timer_);
    self->timer_ = self->StartRoutine(self->InterstitialTimer());
}

engine::Routine ManagerAds::InterstitialTimer() {
    interstitialTimeOut = false;
    float t = 0;
    // With interstitialTime 1 and frames of 0.25 s the flag rises after four frames; with 0 the
    // loop is skipped and it rises straight away. The setting is read on each pass, so a change
    // affects a wait in progress.
    while (t < interstitialTime) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    interstitialTimeOut = true;
    Log::Warning("Interstitial READY!");
}

void ManagerAds::OnInterstitialLoaded() { Log::Warning("Interstitial loaded"); }
void ManagerAds::OnInterstitialFailed() { Log::Warning("Interstitial failed"); }
void ManagerAds::OnInterstitialOpened() { Log::Warning("Interstitial opened"); }
void ManagerAds::OnInterstitialClicked() { Log::Warning("Interstitial clicked"); }
void ManagerAds::OnInterstitialExpired() { Log::Warning("Interstitial expired"); }
void ManagerAds::OnInterstitialShowFailed() { Log::Warning("Interstitial show failed"); }
void ManagerAds::OnInterstitialClosed() {
    Log::Warning("Interstitial closed");
    // Unlike the other reports, this one also releases the waiting game.
    RunAdCallback();
}
void ManagerAds::OnVideoLoaded() { Log::Warning("Video loaded"); }
void ManagerAds::OnVideoFailed() { Log::Warning("Video failed"); }
void ManagerAds::OnVideoShown() { Log::Warning("Video shown"); }
void ManagerAds::OnVideoClosed(bool finished) { Log::Warning(std::string("Video closed, finished: ") + (finished ? "True" : "False")); }
void ManagerAds::OnRewardedVideoFinished() { Log::Warning("Rewarded video finished"); }
void ManagerAds::OnRewardedVideoExpired() { Log::Warning("Rewarded video expired"); }
void ManagerAds::OnRewardedVideoClicked() { Log::Warning("Rewarded video clicked"); }
void ManagerAds::OnRewardedVideoShowFailed() { Log::Warning("Rewarded video show failed"); }
