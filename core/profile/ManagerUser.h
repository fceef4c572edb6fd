#pragma once
// The profile in memory and its save file. One load at start-up; every change that must last
// rewrites the whole file (atomically: a crash during a save leaves the previous save intact).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/profile/ItemState.h"
#include "core/profile/Score.h"
#include "core/profile/User.h"
#include "engine/core/Event.h"
#include "engine/io/Files.h"

class ManagerUser {
public:
    /// The profile. The same object for the whole run; DataLoad fills it.
    static inline User UserInfo;
    /// Set once DataLoad has finished.
    static inline bool READY = false;

    static inline engine::Event<> OnDataSave;
    static inline engine::Event<> OnDataLoad;
    static inline engine::Event<> OnDataErase;
    /// After a language change is saved; the narration set and the drop-down's code follow it.
    static inline engine::Event<> OnChangeLenguage;
    /// Declared for listeners; no operation here raises these two.
    static inline engine::Event<Score> OnScoreLevel;
    static inline engine::Event<int> OnAddItem;

    /// Reads the save file, or builds a new profile (first run) and saves it. A change that a stopped
    /// run left in the journal is finished first. A file that cannot be read is kept beside the save
    /// with the suffix ".bad" and its last good copy is used (and saved again); only with neither
    /// readable does the game start as on a first run.
    static User& DataLoad();
    /// Raises OnDataSave, then writes the whole profile, then its last good copy. False if the write
    /// failed (said once until a save works again); the previous save is then untouched.
    static bool DataSave();
    /// DataSave together with other files, as one change: a stopped run leaves all of them changed or
    /// none (a purchase that pays from the profile for an entry of an item list).
    static bool DataSaveWith(const std::vector<engine::files::FileWrite>& others);
    /// The journal of changes that span the profile and other files.
    static std::string JournalPath();
    /// Deletes the files lying directly in the persistent data folder and the save file; the profile
    /// in memory stays as it is.
    static void DataErase();

    /// lastDayConected = yesterday's day of the month (UTC), or 0 on the 1st.
    static void SetLastDayConnected();
    /// The device's language as one of the game's codes; logs "Final language: " + code.
    static std::string GetUserLanguage();

    static void ChangeItemState(ItemState state, int index);
    /// Blocked for an index outside the collection.
    static ItemState GetItemState(int index);
    /// Whether one more unit of consumable id fits (below 9) in the list sc selects: 0 bath, 1 lake,
    /// 2 food; false for any other sc or id.
    static bool checkMax(int id, int sc);
    /// One more unit of consumable id in the list sc selects (0 bath, 1 lake, any other food); saves.
    static void BuyConsumable(int id, int sc);
    /// BuyConsumable without the save: for a purchase that saves the price and the unit together.
    /// False (nothing changed) for an id outside the list.
    static bool AddConsumable(int id, int sc);
    /// False for an index outside the fruits.
    static bool GetFruitAd(int index);
    /// Switches the language to one of the game's codes and saves; any other code is logged and ignored.
    static void ChangeLanguage(const std::string& leng);
    static void PrintUserInfo();

    /// persistent data folder/Saves and the save file in it.
    static std::string SavesFolder();
    static std::string SaveFilePath();

    /// The profile the next start would load, read without changing anything on the disk: an
    /// unfinished change in the journal, else the save, else its last good copy, else (no save at all)
    /// a new profile. None, with the reason, when there is a save but nothing of it can be read.
    static std::optional<User> ReadSaved(std::string* error = nullptr);
    /// ReadSaved as JSON (the profile in memory once loaded); none, with the reason, as ReadSaved.
    static std::optional<std::string> DumpJson(std::string* error = nullptr);

    /// Forgets the profile in memory (READY false, a default record). For tests and tools.
    static void Reset();

private:
    static void FirstRun(bool save = true);
    static std::string SetAside(const std::string& path);
    static inline bool saveFailing_ = false;
    static std::vector<int32_t>* Consumables(int sc);
};
