#pragma once
// The player profile: everything about the child's progress that survives a restart. The members
// and their order are those of the save file (see NrbfWriter.h); ManagerUser loads and saves it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/main/BuildSwitches.h"
#include "core/profile/ItemState.h"
#include "engine/device/DateTime.h"

struct User {
    /// How many entries the game indexes in each array; shorter arrays are padded to these.
    static constexpr size_t kItemCount = 90;
    static constexpr size_t kConsumableCount = 21;
    static constexpr size_t kFruitCount = 3;
    static constexpr size_t kConsumibleAdsCount = 63;

    std::string Name = " ";
    std::string Language = "en";
    int32_t Money = 0;
    std::vector<std::string> UnlockedGames;
    bool slothPlayed = false;
    bool catPlayed = false;
    bool unicornPlayed = false;
    std::vector<ItemState> Items;
    std::vector<int32_t> bathConsumables;
    std::vector<int32_t> lakeConsumables;
    std::vector<int32_t> foodConsumables;
    std::vector<bool> ninjaFruitAds;
    int32_t cardsUnlocked = 0;
    int32_t puzzlesAvailable = 0;
    std::vector<bool> consumibleAds = std::vector<bool>(kConsumibleAdsCount, false);
    int32_t starsAmount = BuildSwitches::InitialMoney;
    bool FirstTime = true;
    bool Muted = false;
    bool Advertisment = true;
    int32_t lastDayConected = 0;
    engine::DateTime lastDate;
    int32_t currStreak = 0;

    /// The change counter of the UnlockedGames list as the file carries it; kept so that a load and
    /// a save give the list back unchanged.
    int32_t unlockedGamesVersion = 0;

    /// Pads arrays that are shorter than the game indexes (an old or edited save) with defaults.
    void PadToGameSizes() {
        if (Items.size() < kItemCount) Items.resize(kItemCount, ItemState::Blocked);
        for (auto* counts : {&bathConsumables, &lakeConsumables, &foodConsumables})
            if (counts->size() < kConsumableCount) counts->resize(kConsumableCount, 0);
        if (ninjaFruitAds.size() < kFruitCount) ninjaFruitAds.resize(kFruitCount, false);
        if (consumibleAds.size() < kConsumibleAdsCount) consumibleAds.resize(kConsumibleAdsCount, false);
    }
};

inline bool operator==(const User& a, const User& b) {
    return a.Name == b.Name && a.Language == b.Language && a.Money == b.Money &&
           a.UnlockedGames == b.UnlockedGames && a.slothPlayed == b.slothPlayed && a.catPlayed == b.catPlayed &&
           a.unicornPlayed == b.unicornPlayed && a.Items == b.Items && a.bathConsumables == b.bathConsumables &&
           a.lakeConsumables == b.lakeConsumables && a.foodConsumables == b.foodConsumables &&
           a.ninjaFruitAds == b.ninjaFruitAds && a.cardsUnlocked == b.cardsUnlocked &&
           a.puzzlesAvailable == b.puzzlesAvailable && a.consumibleAds == b.consumibleAds &&
           a.starsAmount == b.starsAmount && a.FirstTime == b.FirstTime && a.Muted == b.Muted &&
           a.Advertisment == b.Advertisment && a.lastDayConected == b.lastDayConected &&
           a.lastDate.ticks == b.lastDate.ticks && a.lastDate.kind == b.lastDate.kind &&
           a.currStreak == b.currStreak && a.unlockedGamesVersion == b.unlockedGamesVersion;
}
