// The profile service: first run, save and load, the small operations, and what happens when the
// save file or a seed file is missing or broken.
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/profile/ManagerUser.h"
#include "core/profile/NrbfReader.h"
#include "core/profile/NrbfWriter.h"
#include "core/profile/SeedReaders.h"
#include "engine/device/Device.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "TestSupport.h"

namespace {

using engine::DateTime;
using engine::Log;
namespace files = engine::files;

class ManagerUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/moonpuffs-profile-XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        dir_ = tmpl;
        engine::paths::SetPersistentDataPath(dir_);
        engine::Prefs::Reload();
        engine::Device::SetLanguageOverride("en");
        engine::Device::SetClockOverride(DateTime::FromParts(2026, 3, 15, 12, 0, 0, DateTime::Kind::Utc));
        Log::SetEcho(false);
        Log::ClearCaptured();
        ManagerUser::Reset();
    }
    void TearDown() override {
        // A handler a test added may hold its locals: none outlives the test.
        for (auto* e : {&ManagerUser::OnDataLoad, &ManagerUser::OnDataSave, &ManagerUser::OnDataErase,
                        &ManagerUser::OnChangeLenguage})
            e->Clear();
        files::Remove(dir_);
        engine::Device::SetLanguageOverride(std::nullopt);
        engine::Device::SetClockOverride(std::nullopt);
    }

    // A save that does not exist reads as no bytes here.
    static std::vector<uint8_t> SaveBytes() { return files::ReadBytes(ManagerUser::SaveFilePath()).value_or(std::vector<uint8_t>{}); }
    // Reads the file afresh, apart from the profile in memory. A missing or refused save comes
    // back as a default User, so compare it with values that differ from the defaults.
    static User SavedUser() { return NrbfReader::ReadUser(SaveBytes()).value_or(User{}); }
    static void PutSave(const std::vector<uint8_t>& bytes) {
        files::CreateDirectories(ManagerUser::SavesFolder());
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(files::WriteAtomic(ManagerUser::SaveFilePath(), bytes));
    }

    // Index of the first captured line equal to text, or -1.
    static int LineIndex(const std::string& text) {
        // The whole line must match, and the first match wins. Comparing two indexes tells which
        // message was logged first.
        const auto& lines = Log::Captured();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text == text) return int(i);
        return -1;
    }

    std::string dir_;
};

TEST_F(ManagerUserTest, FirstRunBuildsTheProfileFromTheSeedsAndSavesIt) {
    engine::Device::SetLanguageOverride("ca-ES");
    int loads = 0;
    auto counting = ManagerUser::OnDataLoad.Subscribe([&] { ++loads; });
    User& u = ManagerUser::DataLoad();

    EXPECT_EQ(&u, &ManagerUser::UserInfo);
    EXPECT_TRUE(ManagerUser::READY);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(u.Language, "es");
    int final = LineIndex("Final language: es"), language = LineIndex("LANGUAGE: es");
    EXPECT_GE(final, 0);
    EXPECT_GT(language, final);
    EXPECT_EQ(u.lastDayConected, 14);  // the 15th
    EXPECT_EQ(u.starsAmount, 500);
    EXPECT_EQ(u.Name, " ");
    EXPECT_EQ(u.Items, std::vector<ItemState>(90, ItemState::Blocked));
    EXPECT_EQ(u.bathConsumables.size(), 21u);
    EXPECT_GT(u.bathConsumables[0], 0);  // the first bath and meal work at once
    EXPECT_GT(u.bathConsumables[7], 0);
    EXPECT_GT(u.foodConsumables[0], 0);
    EXPECT_EQ(u.ninjaFruitAds, std::vector<bool>(3, false));
    EXPECT_EQ(u.consumibleAds, std::vector<bool>(63, false));
    EXPECT_TRUE(Log::Contains("Loading: Collections"));
    EXPECT_EQ(Log::Count("Loading: Consumables"), 3);
    EXPECT_EQ(engine::Prefs::GetString("currentState"), "Collections");
    EXPECT_EQ(engine::Prefs::GetString("Fruits"), "FruitAd");
    EXPECT_TRUE(SavedUser() == u);
}

TEST_F(ManagerUserTest, LastDayConnectedIsYesterdayOrZeroOnTheFirst) {
    // The value is the day of the month minus one, so the 1st gives 0 and not the last day of the
    // month before: 1 January gives 0, not 31.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {15, 14}, {31, 30}};
    for (auto [day, expected] : cases) {
        engine::Device::SetClockOverride(DateTime::FromParts(2026, 1, day, 23, 0, 0, DateTime::Kind::Utc));
        ManagerUser::SetLastDayConnected();
        EXPECT_EQ(ManagerUser::UserInfo.lastDayConected, expected) << day;
    }
}

TEST_F(ManagerUserTest, UserLanguageFollowsTheDevice) {
    // Region and letter case do not matter, and both "-" and "_" separate the region. Catalan and
    // Basque fall to "es", Belarusian and Ukrainian to "ru". Anything else, even "ko", which
    // ChangeLanguage accepts, falls to "en", as does an empty code.
    const std::pair<const char*, const char*> cases[] = {
        {"ca", "es"}, {"eu-ES", "es"}, {"es_MX", "es"}, {"ru-RU", "ru"}, {"be", "ru"}, {"uk", "ru"},
        {"fr-CA", "fr"}, {"de", "de"}, {"it", "it"}, {"pt-BR", "pt"}, {"ko", "en"}, {"la", "en"},
        {"en-GB", "en"}, {"ja", "en"}, {"", "en"}, {"RU", "ru"},
    };
    for (auto [device, code] : cases) {
        engine::Device::SetLanguageOverride(device);
        EXPECT_EQ(ManagerUser::GetUserLanguage(), code) << device;
        EXPECT_TRUE(Log::Contains(std::string("Final language: ") + code));
    }
}

TEST_F(ManagerUserTest, SaveAndLoadKeepEveryMember) {
    ManagerUser::DataLoad();
    ManagerUser::UserInfo = FullProfile();
    ASSERT_TRUE(ManagerUser::DataSave());
    // Without this Reset the load could be answered from the profile still in memory, and the
    // comparison would prove nothing about the file.
    ManagerUser::Reset();
    Log::ClearCaptured();
    EXPECT_TRUE(ManagerUser::DataLoad() == FullProfile());
    EXPECT_TRUE(Log::Contains("LANGUAGE: ko"));
    // The seed readers log "Loading: " with the file's name, so its absence shows that the profile
    // came from the save.
    EXPECT_FALSE(Log::ContainsFragment("Loading: "));  // no first run
}

TEST_F(ManagerUserTest, ConsumablesGoToTheListTheSelectorNames) {
    ManagerUser::DataLoad();
    User& u = ManagerUser::UserInfo;
    // The seeds may give stock at the start, so the checks below compare with these amounts and
    // not with fixed numbers.
    int bath = u.bathConsumables[3], lake = u.lakeConsumables[3], food = u.foodConsumables[3];
    // The second argument picks the list: 0 is bath, 1 is lake. The purchase also saves, as the
    // read from disk below shows.
    ManagerUser::BuyConsumable(3, 0);
    EXPECT_EQ(u.bathConsumables[3], bath + 1);
    EXPECT_EQ(u.lakeConsumables[3], lake);
    EXPECT_EQ(u.foodConsumables[3], food);
    EXPECT_EQ(SavedUser().bathConsumables[3], bath + 1);
    ManagerUser::BuyConsumable(3, 7);  // any other selector buys food
    EXPECT_EQ(u.foodConsumables[3], food + 1);

    // One below the limit of 9: checkMax says yes at 8, the purchase makes it 9, and then it says
    // no. The limit is per list, so slot 5 of the bath list still has room.
    u.lakeConsumables[5] = 8;
    EXPECT_TRUE(ManagerUser::checkMax(5, 1));
    ManagerUser::BuyConsumable(5, 1);
    EXPECT_FALSE(ManagerUser::checkMax(5, 1));  // 9 held
    EXPECT_TRUE(ManagerUser::checkMax(5, 0));
    // checkMax is stricter than BuyConsumable: a selector outside 0 to 2 answers no instead of
    // meaning food.
    EXPECT_FALSE(ManagerUser::checkMax(5, 3));
    EXPECT_FALSE(ManagerUser::checkMax(5, -1));

    // Indexes outside the lists change nothing and answer no.
    User before = u;
    // Valid slots are 0 to 20 for consumables and 0 to 89 for items, so these calls try the first
    // index past each end and one below zero.
    ManagerUser::BuyConsumable(21, 0);
    ManagerUser::BuyConsumable(-1, 2);
    ManagerUser::ChangeItemState(ItemState::Unblocked, 90);
    EXPECT_TRUE(u == before);
    EXPECT_FALSE(ManagerUser::checkMax(21, 0));
    EXPECT_EQ(ManagerUser::GetItemState(-1), ItemState::Blocked);
    EXPECT_FALSE(ManagerUser::GetFruitAd(3));

    // 89 is the last valid item, next to the refused 90 above. The change reaches the disk with no
    // separate DataSave.
    ManagerUser::ChangeItemState(ItemState::GoldBlocked, 89);
    EXPECT_EQ(ManagerUser::GetItemState(89), ItemState::GoldBlocked);
    EXPECT_EQ(SavedUser().Items[89], ItemState::GoldBlocked);
}

TEST_F(ManagerUserTest, ChangeLanguageAcceptsOnlyTheGamesCodes) {
    ManagerUser::DataLoad();
    int changes = 0;
    std::string heard;  // what a listener (the drop-down, the narrations) reads when told
    auto listening = ManagerUser::OnChangeLenguage.Subscribe([&] {
        ++changes;
        heard = ManagerUser::UserInfo.Language;
    });
    ManagerUser::ChangeLanguage("xx");
    EXPECT_TRUE(Log::Contains("Not found!"));
    EXPECT_EQ(changes, 0);
    ManagerUser::ChangeLanguage("ko");
    EXPECT_TRUE(Log::Contains("From: en"));
    EXPECT_TRUE(Log::Contains("To: ko"));
    EXPECT_EQ(heard, "ko");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SavedUser().Language, "ko");
}

// An old or edited save with short arrays loads with the game's sizes; what it held is kept.
TEST_F(ManagerUserTest, ShortArraysFromAnOldSaveArePadded) {
    // This fixture holds 60 items, 14 bath consumables and 42 ad flags, all short of the game's
    // 90, 21 and 63.
    PutSave(Fixture("other_runtime.binary"));
    User& u = ManagerUser::DataLoad();
    ASSERT_EQ(u.Items.size(), 90u);
    // Index 59 is the last item in the file and 60 the first one added, so the pair pins the seam
    // between kept and padded values. Slots 13 and 20 do the same for the bath list.
    EXPECT_EQ(u.Items[59], ItemState::Unblocked);
    EXPECT_EQ(u.Items[60], ItemState::Blocked);
    EXPECT_EQ(u.bathConsumables.size(), 21u);
    EXPECT_EQ(u.bathConsumables[13], 4);
    EXPECT_EQ(u.bathConsumables[20], 0);
    EXPECT_EQ(u.ninjaFruitAds, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(u.consumibleAds.size(), 63u);
    // checkMax answers no outside a list, so a yes for the last slot shows that the food list
    // reaches its full 21 as well.
    EXPECT_TRUE(ManagerUser::checkMax(20, 2));
    EXPECT_EQ(u.Language, "fr");
}

TEST_F(ManagerUserTest, UnreadableSaveIsKeptAsideAndANewProfileStarts) {
    const std::string path = ManagerUser::SaveFilePath();
    const std::vector<uint8_t> first = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    PutSave(first);
    User& u = ManagerUser::DataLoad();
    // 500 stars and FirstTime still set mark a profile built from the seeds, not one read from a
    // file.
    EXPECT_EQ(u.starsAmount, 500);
    EXPECT_TRUE(u.FirstTime);
    // The kept copy must equal the broken file byte for byte, so nothing the player had is lost
    // when the new profile takes its place.
    EXPECT_EQ(files::ReadBytes(path + ".bad"), first);
    EXPECT_TRUE(SavedUser() == u);  // saved at once
    int errors = 0;
    // Adds 1 for each line at error level. Exactly one is expected, so a single broken file is
    // reported once.
    for (const auto& line : Log::Captured()) errors += line.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Log::ContainsFragment("could not be read"));

    // A second broken save never replaces the first one kept.
    std::vector<uint8_t> second = Fixture("refusals/list_size_over_capacity.binary");
    // Puts a broken file over the good save just written; Reset then makes DataLoad read it.
    PutSave(second);
    ManagerUser::Reset();
    ManagerUser::DataLoad();
    EXPECT_EQ(files::ReadBytes(path + ".bad"), first);
    // With ".bad" taken, the next copy goes to ".bad2".
    EXPECT_EQ(files::ReadBytes(path + ".bad2"), second);
}

// A save replaces the file only once the new one is whole on the disk.
TEST_F(ManagerUserTest, ASaveNeverLeavesHalfAFile) {
    ManagerUser::DataLoad();
    ManagerUser::UserInfo.starsAmount = 812;
    ASSERT_TRUE(ManagerUser::DataSave());
    const std::vector<uint8_t> good = SaveBytes();
    // DataSave writes its new bytes to this name first, so the cases below plant things here to
    // imitate a broken write.
    const std::string tmp = ManagerUser::SaveFilePath() + ".tmp";

    // A crash in the middle of a write leaves a half temporary file: the next start reads the save.
    std::vector<uint8_t> half(good.begin(), good.begin() + good.size() / 2);
    ASSERT_TRUE(files::WriteAtomic(tmp, half));
    ManagerUser::Reset();
    // 812 comes from the whole save: the half file beside it is neither read nor reported as an
    // error.
    EXPECT_EQ(ManagerUser::DataLoad().starsAmount, 812);
    EXPECT_FALSE(Log::ContainsFragment("could not be read"));
    ManagerUser::UserInfo.starsAmount = 813;
    ASSERT_TRUE(ManagerUser::DataSave());  // and the next save replaces the leftover
    EXPECT_EQ(SavedUser().starsAmount, 813);
    // No temporary file remains after a successful save.
    EXPECT_FALSE(files::Exists(tmp));

    // A write that fails leaves the previous save as it was, and says so.
    const std::vector<uint8_t> before = SaveBytes();
    // A directory with the temporary file's name blocks the write at its first step, before the
    // real save is touched.
    ASSERT_TRUE(files::CreateDirectories(tmp));  // the temporary file cannot be created
    ManagerUser::UserInfo.starsAmount = 1;
    EXPECT_FALSE(ManagerUser::DataSave());
    // Memory now holds 1 star, but the file must still have the bytes from the save with 813.
    EXPECT_EQ(SaveBytes(), before);
    EXPECT_TRUE(Log::ContainsFragment("Could not write the save file"));
}

TEST_F(ManagerUserTest, OnDataSaveComesBeforeTheWrite) {
    ManagerUser::DataLoad();
    auto streak = ManagerUser::OnDataSave.Subscribe([] { ManagerUser::UserInfo.currStreak = 5; });
    ManagerUser::DataSave();
    EXPECT_EQ(SavedUser().currStreak, 5);
}

TEST_F(ManagerUserTest, DataEraseDeletesTopFilesAndTheSaveOnly) {
    ManagerUser::DataLoad();
    ManagerUser::UserInfo.starsAmount = 42;
    files::WriteAtomic(files::Join(dir_, "ItemsCook.json"), std::string("{}"));
    files::WriteAtomic(files::Join(dir_, "Pictures/keep.png"), std::string("x"));
    int erased = 0;
    auto counting = ManagerUser::OnDataErase.Subscribe([&] { ++erased; });
    ManagerUser::DataErase();
    EXPECT_FALSE(files::Exists(files::Join(dir_, "ItemsCook.json")));
    EXPECT_TRUE(files::Exists(files::Join(dir_, "Pictures/keep.png")));
    EXPECT_FALSE(files::Exists(ManagerUser::SaveFilePath()));
    EXPECT_TRUE(files::IsDirectory(ManagerUser::SavesFolder()));
    EXPECT_EQ(erased, 1);
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, 42);
    ManagerUser::DataErase();  // nothing left: no second event
    EXPECT_EQ(erased, 1);
    ManagerUser::OnDataErase.Clear();
}

TEST_F(ManagerUserTest, SeedReadersLogMissingFiles) {
    // A missing seed gives a false result and a log line with the name asked for, so the caller
    // can fall back to the defaults checked below.
    EXPECT_FALSE(ItemStateClass::LoadItemStates("NoSuchCollections"));
    EXPECT_TRUE(Log::Contains("Loading: NoSuchCollections"));
    EXPECT_TRUE(Log::Contains("File <NoSuchCollections> not found."));
    EXPECT_FALSE(Consumable::Json::LoadConsumables("NoSuchConsumables"));
    EXPECT_FALSE(JsonFruit::LoadItemFruits("NoSuchFruits"));
    EXPECT_TRUE(Log::Contains("File <NoSuchFruits> not found."));
    // The defaults that stand in for a missing file.
    EXPECT_EQ(ItemStateClass{}.state, std::vector<ItemState>(90, ItemState::Blocked));
    EXPECT_EQ(Consumable::Json{}.consumables, std::vector<int32_t>(21, 0));
    EXPECT_EQ(JsonFruit{}.fruits, std::vector<bool>(3, false));
}

// With no seed files at all (an empty data folder), the first run still gives a playable profile.
// The data folder is read once per process, so this runs in a fresh child process.
TEST_F(ManagerUserTest, MissingSeedFilesFallBackToDefaults) {
    // In this style the child starts the test program again and runs this test from the top, SetUp
    // included. It therefore has its own dir_ and has not yet read the data folder when setenv
    // changes it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 only if every condition held. std::exit skips
    // TearDown, which is why the child removes its folder itself.
    EXPECT_EXIT(
        {
            std::string empty = files::Join(dir_, "no-data");
            files::CreateDirectories(empty);
            setenv("MOONPUFFS_DATA", empty.c_str(), 1);
            User& u = ManagerUser::DataLoad();
            bool ok = Log::Contains("File <Collections> not found.") && Log::Contains("File <Consumables> not found.") &&
                      Log::Contains("File <FruitAd> not found.") &&
                      u.Items == std::vector<ItemState>(90, ItemState::Blocked) &&
                      u.foodConsumables == std::vector<int32_t>(21, 0) && u.ninjaFruitAds.size() == 3 &&
                      files::Exists(ManagerUser::SaveFilePath());
            files::Remove(dir_);  // this child's own folder
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The dump reads what the next start would load and never changes a byte: not on an empty folder,
// not on a damaged save (it says why and fails instead).
TEST_F(ManagerUserTest, DumpJsonReadsWithoutWriting) {
    auto text = ManagerUser::DumpJson();
    ASSERT_TRUE(text);
    EXPECT_TRUE(files::List(dir_).empty()) << "nothing written for an empty folder";
    nlohmann::json j = nlohmann::json::parse(*text);
    EXPECT_EQ(j.size(), 22u);
    EXPECT_EQ(j["starsAmount"], 500);
    EXPECT_EQ(j["Items"].size(), 90u);
    EXPECT_EQ(j["lastDayConected"], 14);

    ManagerUser::Reset();
    PutSave(Fixture("formatter_written.binary"));
    j = nlohmann::json::parse(ManagerUser::DumpJson().value());
    EXPECT_EQ(j["Name"], "Lia");
    EXPECT_EQ(j["lastDate"]["ticks"], 638460954000000000);
    EXPECT_EQ(j["lastDate"]["kind"], "Local");

    // Damaged by one byte, with no good copy: a reason, no profile, and the file stays as it was.
    std::vector<uint8_t> bytes = SaveBytes();
    bytes[bytes.size() / 2] ^= 0x5a;
    bytes.resize(bytes.size() - 3);
    PutSave(bytes);
    std::string error;
    EXPECT_FALSE(ManagerUser::DumpJson(&error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    EXPECT_EQ(SaveBytes(), bytes);
    EXPECT_EQ(files::List(ManagerUser::SavesFolder()), std::vector<std::string>{"UserInfoMoonpuffs.binary"});
}

TEST_F(ManagerUserTest, PrintUserInfoWritesFourLines) {
    // Nothing is loaded here, so the lines show the state after Reset plus this one change. The
    // default name is a single space, hence two spaces after "Name:".
    ManagerUser::UserInfo.Money = 3;
    ManagerUser::PrintUserInfo();
    EXPECT_TRUE(Log::Contains("Name:  "));
    EXPECT_TRUE(Log::Contains("Language: en"));
    EXPECT_TRUE(Log::Contains("Dinero: 3"));
    EXPECT_TRUE(Log::Contains("Games: "));
}

}  // namespace
