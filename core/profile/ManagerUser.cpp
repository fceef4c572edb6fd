/*
 * Keeps the one in-memory profile and its save file in step. DataLoad fills UserInfo from the save
 * through NrbfReader, or has FirstRun build a new profile and write it; after that the setters
 * alter UserInfo and call DataSave, which serialises the whole record again. The state is static
 * and the accessors do not look at READY, so DataLoad has to come before them; DumpJson does that
 * for itself. An index is checked against its list before use, and a bad one ends in a warning and
 * no change.
 */
#include "core/profile/ManagerUser.h"

#include <algorithm>

#include "core/main/BuildSwitches.h"
#include "core/profile/NrbfReader.h"
#include "core/profile/NrbfWriter.h"
#include "core/profile/ProfileDump.h"
#include "core/profile/SeedReaders.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"

namespace {
constexpr int kMaxUnits = 9;

// Works for the item, counter and flag lists alike. The index equal to the size is already
// outside, and an empty list rejects every index.
template <class V>
bool InRange(const V& v, int index) {
    return index >= 0 && static_cast<size_t>(index) < v.size();
}

void OutOfRange(const char* what, int index) {
    engine::Log::Warning(std::string(what) + ": index " + std::to_string(index) + " out of range");
}
}  // namespace

std::string ManagerUser::SavesFolder() { return engine::files::Join(engine::paths::PersistentDataPath(), "Saves"); }

std::string ManagerUser::SaveFilePath() {
    return engine::files::Join(SavesFolder(), "UserInfo" + std::string(BuildSwitches::GameName) + ".binary");
}

User& ManagerUser::DataLoad() {
    // Starting from a default record keeps values of an earlier load from surviving when the file
    // is absent or unreadable.
    UserInfo = User{};
    engine::files::CreateDirectories(SavesFolder());
    const std::string path = SaveFilePath();
    bool loaded = false;
    if (engine::files::Exists(path)) {
        // This reason stands when the bytes cannot be fetched; ReadUser replaces it when it
        // refuses the content.
        std::string error = "it cannot be opened";
        std::optional<User> read;
        if (auto bytes = engine::files::ReadBytes(path)) read = NrbfReader::ReadUser(*bytes, &error);
        if (read) {
            UserInfo = std::move(*read);
            UserInfo.PadToGameSizes();
            loaded = true;
        } else {
            // Has to happen before FirstRun, whose save goes to the same path and would replace
            // the unreadable file.
            SetAside(path, error);
        }
    }
    if (!loaded) FirstRun();
    engine::Log::Info("LANGUAGE: " + UserInfo.Language);
    // Set before the event, so a listener that calls DumpJson gets the loaded profile and does not
    // start a second load.
    READY = true;
    OnDataLoad.Raise();
    return UserInfo;
}

void ManagerUser::FirstRun() {
    UserInfo.UnlockedGames.clear();
    // A list that cannot be loaded falls back to that of a default holder, so a first run carries
    // on without it.
    UserInfo.Items = ItemStateClass::LoadItemStates("Collections").value_or(ItemStateClass{}).state;
    // Three loads: the three lists are separate arrays that merely start alike.
    UserInfo.bathConsumables = Consumable::Json::LoadConsumables("Consumables").value_or(Consumable::Json{}).consumables;
    UserInfo.lakeConsumables = Consumable::Json::LoadConsumables("Consumables").value_or(Consumable::Json{}).consumables;
    UserInfo.foodConsumables = Consumable::Json::LoadConsumables("Consumables").value_or(Consumable::Json{}).consumables;
    UserInfo.ninjaFruitAds = JsonFruit::LoadItemFruits("FruitAd").value_or(JsonFruit{}).fruits;
    UserInfo.consumibleAds.assign(User::kConsumibleAdsCount, false);
    UserInfo.PadToGameSizes();
    UserInfo.Language = GetUserLanguage();
    SetLastDayConnected();
    // Last, because it writes the record as it stands; a field set after it would wait for the
    // next save.
    DataSave();
}

// Keeps an unreadable save for a person to look at, under a name no earlier one has.
void ManagerUser::SetAside(const std::string& path, const std::string& reason) {
    std::string bad = path + ".bad";
    // The names tried are ".bad", then ".bad2", ".bad3" and so on.
    for (int n = 2; engine::files::Exists(bad); ++n) bad = path + ".bad" + std::to_string(n);
    bool kept = engine::files::Rename(path, bad);
    engine::Log::Error("Save file " + path + " could not be read (" + reason + "); " +
                       (kept ? "kept as " + bad : std::string("it could not be moved aside")) +
                       "; starting a new profile.");
}

// A listener of OnDataSave that calls this again raises the event again and recurses.
bool ManagerUser::DataSave() {
    const std::string path = SaveFilePath();
    OnDataSave.Raise();  // listeners may still change the record
    std::vector<uint8_t> bytes = NrbfWriter::WriteUser(UserInfo);
    if (!engine::files::WriteAtomic(path, bytes)) {
        engine::Log::Error("Could not write the save file " + path);
        return false;
    }
    return true;
}

void ManagerUser::DataErase() {
    const std::string& root = engine::paths::PersistentDataPath();
    for (const std::string& name : engine::files::List(root)) {
        std::string p = engine::files::Join(root, name);
        if (!engine::files::IsDirectory(p)) engine::files::Remove(p);
    }
    // The loop above skips directories, and the save lies inside one, so it needs its own removal.
    // The event is raised only when there was a save to remove.
    const std::string path = SaveFilePath();
    if (engine::files::IsDirectory(SavesFolder()) && engine::files::Exists(path)) {
        engine::files::Remove(path);
        OnDataErase.Raise();
    }
}

void ManagerUser::SetLastDayConnected() {
    int day = engine::Device::UtcNow().Day();
    // The 15th stores 14; the 1st stores 0, so the length of the previous month is not needed.
    UserInfo.lastDayConected = day == 1 ? 0 : day - 1;
}

std::string ManagerUser::GetUserLanguage() {
    std::string system = engine::Device::SystemLanguage();
    // "ca-ES", "pt_BR" and "RU" all name their language by the first part.
    std::string lang = system.substr(0, system.find_first_of("-_"));
    // The unsigned char parameter keeps std::tolower defined for bytes above 127.
    std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string code = "en";
    // Catalan and Basque fall back to Spanish, Belarusian and Ukrainian to Russian; a language in
    // none of these lists, such as "ja", keeps "en".
    if (lang == "es" || lang == "ca" || lang == "eu") code = "es";
    else if (lang == "ru" || lang == "be" || lang == "uk") code = "ru";
    else if (lang == "fr" || lang == "de" || lang == "it" || lang == "pt") code = lang;
    engine::Log::Info("Final language: " + code);
    return code;
}

void ManagerUser::ChangeItemState(ItemState state, int index) {
    if (!InRange(UserInfo.Items, index)) return OutOfRange("ChangeItemState", index);
    UserInfo.Items[index] = state;
    DataSave();
}

ItemState ManagerUser::GetItemState(int index) {
    if (!InRange(UserInfo.Items, index)) {
        OutOfRange("GetItemState", index);
        return ItemState::Blocked;
    }
    return UserInfo.Items[index];
}

std::vector<int32_t>* ManagerUser::Consumables(int sc) {
    switch (sc) {
        case 0: return &UserInfo.bathConsumables;
        case 1: return &UserInfo.lakeConsumables;
        default: return &UserInfo.foodConsumables;
    }
}

bool ManagerUser::checkMax(int id, int sc) {
    // Tested here because Consumables would answer any other selector with the food list.
    if (sc < 0 || sc > 2) return false;
    std::vector<int32_t>& counts = *Consumables(sc);
    if (!InRange(counts, id)) {
        OutOfRange("checkMax", id);
        return false;
    }
    // A count of 8 still has room and 9 does not.
    return counts[id] < kMaxUnits;
}

void ManagerUser::BuyConsumable(int id, int sc) {
    std::vector<int32_t>& counts = *Consumables(sc);
    if (!InRange(counts, id)) return OutOfRange("BuyConsumable", id);
    counts[id] += 1;
    DataSave();
}

bool ManagerUser::GetFruitAd(int index) {
    if (!InRange(UserInfo.ninjaFruitAds, index)) {
        OutOfRange("GetFruitAd", index);
        return false;
    }
    return UserInfo.ninjaFruitAds[index];
}

void ManagerUser::ChangeLanguage(const std::string& leng) {
    const auto& codes = BuildSwitches::Languages();
    if (std::find(codes.begin(), codes.end(), leng) == codes.end()) {
        engine::Log::Info("Not found!");
        return;
    }
    engine::Log::Info("From: " + UserInfo.Language);
    engine::Log::Info("To: " + leng);
    UserInfo.Language = leng;
    if (SetDropdownLanguage) SetDropdownLanguage(leng);
    // The new language is in memory and the save attempted before narrations reload and listeners
    // hear of it.
    DataSave();
    if (ReloadNarrations) ReloadNarrations();
    OnChangeLenguage.Raise();
}

void ManagerUser::PrintUserInfo() {
    engine::Log::Info("Name: " + UserInfo.Name);
    engine::Log::Info("Language: " + UserInfo.Language);
    engine::Log::Info("Dinero: " + std::to_string(UserInfo.Money));
    engine::Log::Info("Games: ");
}

std::string ManagerUser::DumpJson() {
    if (!READY) DataLoad();
    return ProfileToJson(UserInfo);
}

// Leaves the save file alone; with READY cleared, the next DumpJson reads it again.
void ManagerUser::Reset() {
    UserInfo = User{};
    READY = false;
}
