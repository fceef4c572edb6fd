#pragma once
// The advert service as this build has it: switched off, nothing is ever ready, a rewarded video
// never grants its reward. Activities ask it all the same, so that the calls are in place.
#include <functional>

class ManagerAds {
public:
    /// The reward of the last request; it never runs in this build.
    static inline std::function<void()> rewardAction;

    /// False in this build.
    static bool IsRewardedVideoReady();
    /// Keeps the action as the pending reward, logs the warning "Rewarded not loaded", asks for a load
    /// and returns false.
    static bool ShowRewardedVideo(std::function<void()> action);
    /// Asks the advert network for adverts (nothing is attached in this build).
    static void LoadAds();
};
