/*
 * Builds an ordered JSON object from a User, member by member, and returns it as indented text
 * ending in a newline; the ordered type keeps the keys in the order they are assigned here instead
 * of sorting them.
 */
#include "core/profile/ProfileDump.h"

#include <nlohmann/json.hpp>

std::string ProfileToJson(const User& u) {
    using nlohmann::ordered_json;
    ordered_json items = ordered_json::array();
    // States are written as their numbers, so a value without a name in the enum still shows up as
    // it is.
    for (ItemState s : u.Items) items.push_back(static_cast<int32_t>(s));
    auto bools = [](const std::vector<bool>& v) {
        ordered_json a = ordered_json::array();
        for (bool b : v) a.push_back(b);
        return a;
    };
    const char* kinds[] = {"Unspecified", "Utc", "Local"};
    ordered_json j;
    j["Name"] = u.Name;
    j["Language"] = u.Language;
    j["Money"] = u.Money;
    j["UnlockedGames"] = u.UnlockedGames;
    j["slothPlayed"] = u.slothPlayed;
    j["catPlayed"] = u.catPlayed;
    j["unicornPlayed"] = u.unicornPlayed;
    j["Items"] = items;
    j["bathConsumables"] = u.bathConsumables;
    j["lakeConsumables"] = u.lakeConsumables;
    j["foodConsumables"] = u.foodConsumables;
    j["ninjaFruitAds"] = bools(u.ninjaFruitAds);
    j["cardsUnlocked"] = u.cardsUnlocked;
    j["puzzlesAvailable"] = u.puzzlesAvailable;
    j["consumibleAds"] = bools(u.consumibleAds);
    j["starsAmount"] = u.starsAmount;
    j["FirstTime"] = u.FirstTime;
    j["Muted"] = u.Muted;
    j["Advertisment"] = u.Advertisment;
    j["lastDayConected"] = u.lastDayConected;
    // The remainder keeps the index inside the three names; a kind of 3 would print as
    // "Unspecified".
    j["lastDate"] = {{"ticks", u.lastDate.ticks}, {"kind", kinds[static_cast<int>(u.lastDate.kind) % 3]}};
    j["currStreak"] = u.currStreak;
    // Names come from a file a person may have edited: never fail on bad UTF-8.
    return j.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}
