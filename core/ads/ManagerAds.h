#pragma once
// The advert service as this build has it: switched off, nothing is ever ready, a rewarded video
// never grants its reward. Activities ask it all the same, so that the calls are in place. Before a
// game, the advert gate may show the cross-promotion banner instead; the game loads when it closes.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/routine/Routine.h"

class MoreAppsButton;

class ManagerAds : public engine::Behaviour {
public:
    static inline const std::string PLACEMENT_MENU = "main_menu";
    static inline const std::string PLACEMENT_BEFORE_GAME = "before_game";
    static inline engine::Ref<ManagerAds> instance;
    /// Seconds between interstitial opportunities (a setting).
    static inline float interstitialTime = 0;
    static inline bool interstitialTimeOut = false;
    /// Chance in percent of the banner in place of an interstitial.
    static inline float crossPromotionProb = 0;
    static inline bool crossPromotionEnabled = true;
    static inline float lastAdTime = 0;

    bool adsEnabled = false;
    /// The advert service's application keys (settings; empty, nothing is attached).
    std::string androidAppKey, iosAppKey;
    engine::Ref<MoreAppsButton> moreApps;
    bool rewardEarned = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// False in this build.
    static bool IsRewardedVideoReady();
    /// Keeps the action as the pending reward, logs the warning "Rewarded not loaded", asks for a load
    /// and returns false.
    static bool ShowRewardedVideo(std::function<void()> action);
    static bool IsInterstitialReady();
    static bool ShowInterstitial(const std::string& placement);
    static void ShowCrossPromotion();
    /// Starts a game through the advert gate.
    static void LoadGame(const std::string& sceneName);
    static void OpenMenu();
    static void moreAppsButtonActive(bool b);
    /// Asks the advert network for adverts (nothing is attached in this build).
    static void LoadAds();
    engine::Routine InterstitialTimer();
    /// Restarts the interstitial timer on the live instance.
    static void RestartTimer();

    // What the advert service would report; they only log.
    void OnInterstitialLoaded();
    void OnInterstitialFailed();
    void OnInterstitialOpened();
    void OnInterstitialClicked();
    void OnInterstitialExpired();
    void OnInterstitialShowFailed();
    void OnInterstitialClosed();
    void OnVideoLoaded();
    void OnVideoFailed();
    void OnVideoShown();
    void OnVideoClosed(bool finished);
    void OnRewardedVideoFinished();
    void OnRewardedVideoExpired();
    void OnRewardedVideoClicked();
    void OnRewardedVideoShowFailed();

    /// Runs and clears what waits for the advert or banner before a game to close.
    static void RunAdCallback();
    /// A game waits for the advert or banner to close.
    static bool GameLoadPending() { return bool(adCallback_); }
    /// Forgets the waiting game, the pending reward and the timer's settings (a new run in the
    /// same process).
    static void Reset();

private:
    /// What to do when the advert or banner before a game closes; cleared when run.
    static inline std::function<void()> adCallback_;
    /// The reward of the last request; it never runs in this build.
    static inline std::function<void()> rewardAction_;
    engine::RoutineHandle timer_;
};
