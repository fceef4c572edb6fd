/*
 * Keeps the player's profile in one static record and moves it to and from disk. DataLoad settles
 * any pending journal, then takes the save, its last good copy or a newly seeded profile, in that
 * order, and only then sets READY and raises OnDataLoad. The item, consumable and language calls
 * change the record in memory and save it through DataSave, which serializes the whole record each
 * time. ReadSaved follows the same order of sources but leaves the disk and the loaded profile as
 * they were.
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
// Tested by checkMax alone; AddConsumable and BuyConsumable do not apply it, so a caller that
// wants the limit kept asks checkMax first.
constexpr int kMaxUnits = 9;

// The sign is tested before the cast because a negative int would turn into a huge size_t.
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

std::string ManagerUser::JournalPath() {
    return engine::files::Join(engine::paths::PersistentDataPath(), "pending.journal");
}

namespace {
// The error text is written only on failure, and a null error pointer is accepted for a file that
// cannot be opened.
std::optional<User> ReadUserFile(const std::string& path, std::string* error) {
    auto bytes = engine::files::ReadBytes(path);
    if (!bytes) {
        if (error) *error = "it cannot be opened";
        return std::nullopt;
    }
    return NrbfReader::ReadUser(*bytes, error);
}

// The profile an unfinished change in the journal holds, if there is one that reads.
std::optional<User> JournalUser(const std::string& journal, const std::string& save) {
    if (!engine::files::Exists(journal)) return std::nullopt;
    auto writes = engine::files::ReadJournal(journal);
    if (!writes) return std::nullopt;
    // Entries are matched by exact path text, so the save path must be built the same way as when
    // the journal was written, which SaveFilePath ensures.
    for (const auto& w : *writes)
        if (w.path == save)
            return NrbfReader::ReadUser({reinterpret_cast<const uint8_t*>(w.bytes.data()), w.bytes.size()});
    return std::nullopt;
}
}  // namespace

User& ManagerUser::DataLoad() {
    // Starts from defaults, so a repeated load carries nothing over; the object itself stays the
    // same and references to it remain valid.
    UserInfo = User{};
    engine::files::CreateDirectories(SavesFolder());
    // Must come before the save is looked at, since finishing the journal can replace that very
    // file.
    if (engine::files::Exists(JournalPath()) && engine::files::FinishJournal(JournalPath()))
        engine::Log::Info("A change cut short by the last run was finished");
    const std::string path = SaveFilePath();
    const std::string last = engine::files::LastGood(path);
    bool loaded = false;
    // Either file counts as an existing profile: a missing save with a good copy left is recovered
    // instead of starting a new game.
    if (engine::files::Exists(path) || engine::files::Exists(last)) {
        std::string error = "there is none";
        std::optional<User> read;
        if (engine::files::Exists(path)) read = ReadUserFile(path, &error);
        if (read) {
            UserInfo = std::move(*read);
            loaded = true;
        } else {
            // Moves the unreadable file away before the DataSave below, which would otherwise
            // write over it.
            std::string kept = engine::files::Exists(path) ? SetAside(path) : std::string("there was none");
            std::string lastError;
            std::optional<User> previous = ReadUserFile(last, &lastError);
            if (previous) {
                engine::Log::Error("Save file " + path + " could not be read (" + error + "); " + kept +
                                   "; using its last good copy " + last);
                UserInfo = std::move(*previous);
                // Padding comes before the save so that the rewritten file, and the OnDataSave
                // listeners, get the lists at full size.
                UserInfo.PadToGameSizes();
                loaded = true;
                DataSave();
            } else {
                engine::Log::Error("Save file " + path + " could not be read (" + error + "); " + kept +
                                   "; no good copy either; starting a new profile.");
            }
        }
    }
    if (loaded) UserInfo.PadToGameSizes();
    else FirstRun();
    engine::Log::Info("LANGUAGE: " + UserInfo.Language);
    // Set before the event so that OnDataLoad listeners already find the profile marked as loaded.
    READY = true;
    OnDataLoad.Raise();
    return UserInfo;
}

std::optional<User> ManagerUser::ReadSaved(std::string* error) {
    const std::string path = SaveFilePath();
    const std::string last = engine::files::LastGood(path);
    // The journal is read first because its change is newer than the save: DataLoad would finish
    // it and then load the result.
    std::optional<User> read = JournalUser(JournalPath(), path);
    std::string why = "there is none";
    if (!read && engine::files::Exists(path)) read = ReadUserFile(path, &why);
    if (!read && engine::files::Exists(last)) {
        std::string lastWhy;
        read = ReadUserFile(last, &lastWhy);
        // Joins both reasons, as the copy's failure alone would not tell why the save itself was
        // passed over.
        if (!read) why = path + ": " + why + "; " + last + ": " + lastWhy;
    }
    if (read) {
        read->PadToGameSizes();
        return read;
    }
    if (engine::files::Exists(path) || engine::files::Exists(last)) {
        if (error) *error = "the save cannot be read (" + why + ")";
        return std::nullopt;
    }
    // No save yet: the profile a first run would make, made in memory only.
    User saved = std::move(UserInfo);
    // FirstRun builds its result in UserInfo, so the loaded record and READY are put aside here
    // and restored once the new profile has been moved out.
    bool ready = READY;
    UserInfo = User{};
    const bool readOnly = engine::files::ReadOnly();
    engine::files::SetReadOnly(true);  // the seed readers note their files in the preferences
    FirstRun(false);
    engine::files::SetReadOnly(readOnly);
    User fresh = std::move(UserInfo);
    UserInfo = std::move(saved);
    READY = ready;
    return fresh;
}

void ManagerUser::FirstRun(bool save) {
    UserInfo.UnlockedGames.clear();
    // A seed that does not load gives an empty list here instead of stopping the first run;
    // PadToGameSizes runs after all the lists are set.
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
    if (save) DataSave();
}

// Keeps an unreadable save for a person to look at, under a name no earlier one has.
std::string ManagerUser::SetAside(const std::string& path) {
    std::string bad = path + ".bad";
    // With "x.bad" already there the next names tried are "x.bad2", then "x.bad3".
    for (int n = 2; engine::files::Exists(bad); ++n) bad = path + ".bad" + std::to_string(n);
    return engine::files::Rename(path, bad) ? "kept as " + bad : std::string("it could not be moved aside");
}

bool ManagerUser::DataSave() { return DataSaveWith({}); }

bool ManagerUser::DataSaveWith(const std::vector<engine::files::FileWrite>& others) {
    const std::string path = SaveFilePath();
    OnDataSave.Raise();  // listeners may still change the record
    // Serialized only after the event, so changes made by listeners are in the bytes written.
    std::vector<uint8_t> bytes = NrbfWriter::WriteUser(UserInfo);
    std::string data(bytes.begin(), bytes.end());
    bool ok;
    if (others.empty()) {
        ok = engine::files::WriteKeepingLast(path, data);
    } else {
        std::vector<engine::files::FileWrite> all = others;
        // The profile goes in as the first entry, beside the caller's files, so one journal covers
        // them all.
        all.insert(all.begin(), {path, std::move(data)});
        ok = engine::files::WriteTogether(JournalPath(), all);
    }
    // Said once: a full disk fails every save until it is not full, and the log must not fill it more.
    if (!ok && !saveFailing_) engine::Log::Error("Could not write the save file " + path);
    if (ok && saveFailing_) engine::Log::Info("The save file is written again");
    // Remembers the last outcome: the results fail, fail, success log one error and then one
    // notice of recovery.
    saveFailing_ = !ok;
    return ok;
}

void ManagerUser::DataErase() {
    const std::string& root = engine::paths::PersistentDataPath();
    // The journal lies directly in this folder and goes with the rest; if it stayed, the next
    // DataLoad would finish it and could bring the profile back.
    for (const std::string& name : engine::files::List(root)) {
        std::string p = engine::files::Join(root, name);
        if (!engine::files::IsDirectory(p)) engine::files::Remove(p);
    }
    const std::string path = SaveFilePath();
    // The last good copy goes too, or the next start would bring the erased profile back.
    engine::files::Remove(engine::files::LastGood(path));
    // OnDataErase is raised only if a save file was there. UserInfo is untouched, so a later
    // DataSave writes the old profile out again.
    if (engine::files::IsDirectory(SavesFolder()) && engine::files::Exists(path)) {
        engine::files::Remove(path);
        OnDataErase.Raise();
    }
}

void ManagerUser::SetLastDayConnected() {
    int day = engine::Device::UtcNow().Day();
    // On the 15th this stores 14. Only memory changes; the caller saves.
    UserInfo.lastDayConected = day == 1 ? 0 : day - 1;
}

std::string ManagerUser::GetUserLanguage() {
    std::string system = engine::Device::SystemLanguage();
    // "ca-ES", "pt_BR" and "RU" all name their language by the first part.
    std::string lang = system.substr(0, system.find_first_of("-_"));
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string code = "en";
    // Related languages share a translation: "ca-ES" gives "es" and "uk" gives "ru", while "pt_BR"
    // gives "pt" and an unlisted "ja" stays "en".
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

// Any selector other than 0 or 1 lands on the food list, so the result is never null; checkMax
// rejects bad selectors before calling this.
std::vector<int32_t>* ManagerUser::Consumables(int sc) {
    switch (sc) {
        case 0: return &UserInfo.bathConsumables;
        case 1: return &UserInfo.lakeConsumables;
        default: return &UserInfo.foodConsumables;
    }
}

bool ManagerUser::checkMax(int id, int sc) {
    if (sc < 0 || sc > 2) return false;
    std::vector<int32_t>& counts = *Consumables(sc);
    if (!InRange(counts, id)) {
        OutOfRange("checkMax", id);
        return false;
    }
    // A count of 8 still has room; 9 does not.
    return counts[id] < kMaxUnits;
}

bool ManagerUser::AddConsumable(int id, int sc) {
    std::vector<int32_t>& counts = *Consumables(sc);
    if (!InRange(counts, id)) {
        OutOfRange("BuyConsumable", id);
        return false;
    }
    counts[id] += 1;
    return true;
}

void ManagerUser::BuyConsumable(int id, int sc) {
    // An id outside the list changes nothing, so no save is made for it.
    if (AddConsumable(id, sc)) DataSave();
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
    // The match is exact and case-sensitive.
    if (std::find(codes.begin(), codes.end(), leng) == codes.end()) {
        engine::Log::Info("Not found!");
        return;
    }
    engine::Log::Info("From: " + UserInfo.Language);
    engine::Log::Info("To: " + leng);
    UserInfo.Language = leng;
    DataSave();
    // Raised last, so listeners read the new language from UserInfo; it is raised even if the save
    // failed or the code was already in use.
    OnChangeLenguage.Raise();
}

void ManagerUser::PrintUserInfo() {
    engine::Log::Info("Name: " + UserInfo.Name);
    engine::Log::Info("Language: " + UserInfo.Language);
    engine::Log::Info("Dinero: " + std::to_string(UserInfo.Money));
    engine::Log::Info("Games: ");
}

std::optional<std::string> ManagerUser::DumpJson(std::string* error) {
    // Once loaded, the record in memory is dumped, including changes not yet saved; before that
    // the disk is read without loading.
    if (READY) return ProfileToJson(UserInfo);
    auto user = ReadSaved(error);
    if (!user) return std::nullopt;
    return ProfileToJson(*user);
}

// Event subscriptions and saveFailing_ survive a reset, and nothing on disk is touched.
void ManagerUser::Reset() {
    UserInfo = User{};
    READY = false;
}
