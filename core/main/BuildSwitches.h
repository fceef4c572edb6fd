#pragma once
// Values fixed when the game is built. Main derives from this, so the game reads them as
// Main::InitialMoney, Main::GameName and so on.
#include <string>
#include <string_view>
#include <vector>

struct BuildSwitches {
    /// Analytics hooks stay silent.
    static constexpr bool AnalyticsEnabled = false;
    /// Cross-promotion stays off.
    static constexpr bool more_apps_enabled = false;
    /// Advert branches stay off; the profile's Advertisment flag is cleared at start-up.
    static constexpr bool ads_enabled = false;
    /// Goes into the save file's name: "UserInfo" + GameName + ".binary".
    static constexpr std::string_view GameName = "Moonpuffs";
    /// The star balance of a new profile.
    static constexpr int InitialMoney = 500;
    /// Cap of the secondary money counter.
    static constexpr int MaximumMoney = 99;
    /// Stars paid for a watched rewarded advert.
    static constexpr int starsRewarded = 300;
    /// Multiplier of the finish-screen reward.
    static constexpr int starsMultiplier = 1;
    /// Multiplier of the finish-screen bonus.
    static constexpr int bonus_multiplier = 1;

    /// The language codes the game accepts, in the order of the language screen.
    static const std::vector<std::string>& Languages() {
        static const std::vector<std::string> codes{"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko"};
        return codes;
    }
};
