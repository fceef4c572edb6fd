#include "core/ads/ManagerAds.h"

#include "engine/io/Log.h"

bool ManagerAds::IsRewardedVideoReady() { return false; }

bool ManagerAds::ShowRewardedVideo(std::function<void()> action) {
    rewardAction = std::move(action);
    engine::Log::Warning("Rewarded not loaded");
    LoadAds();
    return false;
}

void ManagerAds::LoadAds() {}
