#pragma once
// Names of the analytics events. Analytics are switched off in this build: nothing is sent.
namespace AnalyticsEvents {
inline constexpr const char* AD_IMPRESSION = "ad_impression_custom";
inline constexpr const char* AD_CLICK = "ad_click_custom";
inline constexpr const char* AD_REWARD = "ad_reward_custom";
inline constexpr const char* AD_CP_IMPRESSION = "ad_cp_impression";
inline constexpr const char* AD_CP_CLICK = "ad_cp_click";
inline constexpr const char* AD_CP_REWARD = "ad_cp_reward";
inline constexpr const char* AD_CP_MOREAPPS_CLICK = "ad_cp_moreappsclick";
inline constexpr const char* AD_CP_MOREAPPS_BANNER_CLICK = "ad_cp_moreappsbannerclick";
inline constexpr const char* GAME_START = "game_start";
inline constexpr const char* GAME_COMPLETED = "game_completed";
inline constexpr const char* CHEST_OPEN = "chest_open";
inline constexpr const char* LANGUAGE_CHANGE = "language_change";
}  // namespace AnalyticsEvents
