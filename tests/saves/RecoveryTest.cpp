// Damaged files are recovered, not reset: the save falls back to its last good copy, an item list to
// its last good copy or to the bought entries still readable in it; the damaged file is kept aside.
#include <gtest/gtest.h>

#include <unistd.h>

#include "core/profile/ManagerUser.h"
#include "core/profile/NrbfReader.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "petcare/items/JsonItems.h"

namespace {

namespace files = engine::files;
using engine::Log;

// The tests here damage a save or an item list in a fresh temporary folder, then open it through
// the game's own loading code and compare the result with what was written before. The fixture
// fixes process-wide state (data path, preferences, language, clock, captured log), so SetUp has
// to run before ManagerUser or JsonItems is touched. ManagerUser::Reset plays the part of a
// restart: called between the damage and the load, it makes the profile come from disk instead of
// memory. The last test blocks the writing of a save rather than its reading.
class Recovery : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/moonpuffs-recovery-XXXXXX";
        // mkdtemp fills in the X's in place, so the template must be a writable array and dir_ can
        // be taken from it only after the call.
        ASSERT_TRUE(mkdtemp(tmpl));
        dir_ = tmpl;
        engine::paths::SetPersistentDataPath(dir_);
        // Follows the path change, so that the preferences are read from the new folder.
        engine::Prefs::Reload();
        engine::Device::SetLanguageOverride("en");
        engine::Device::SetClockOverride(engine::DateTime::FromParts(2026, 3, 15, 12, 0, 0, engine::DateTime::Kind::Utc));
        Log::SetEcho(false);
        // The captured log outlives a test; lines left by an earlier one would satisfy or spoil
        // the checks on messages and counts.
        Log::ClearCaptured();
        ManagerUser::Reset();
    }
    // The overrides are global and would carry over into whatever test runs next, so both are
    // lifted here.
    void TearDown() override {
        files::Remove(dir_);
        engine::Device::SetLanguageOverride(std::nullopt);
        engine::Device::SetClockOverride(std::nullopt);
    }
    std::string dir_;
};

// One byte changed, a few bytes cut off, nothing left.
enum class Damage { FlipByte, CutShort, Empty };
// Takes its input by value, which leaves the caller's whole bytes free for the later comparison.
// The input needs at least 5 bytes, or the unsigned subtraction in CutShort wraps around. With 300
// bytes, FlipByte changes byte 100 and CutShort keeps 295.
std::string Damaged(std::string bytes, Damage d) {
    switch (d) {
        // XOR with a non-zero mask changes the byte whatever its value was.
        case Damage::FlipByte: bytes[bytes.size() / 3] ^= 0x41; break;
        case Damage::CutShort: bytes.resize(bytes.size() - 5); break;
        case Damage::Empty: bytes.clear(); break;
    }
    return bytes;
}
const Damage kDamages[] = {Damage::FlipByte, Damage::CutShort, Damage::Empty};

TEST_F(Recovery, ADamagedSaveFallsBackToItsLastGoodCopy) {
    for (Damage d : kDamages) {
        SCOPED_TRACE(int(d));
        ManagerUser::Reset();
        // Each round starts from an empty folder; otherwise the copy and the .bad file of the
        // round before could answer for this one.
        files::Remove(ManagerUser::SavesFolder());
        ManagerUser::DataLoad();
        ManagerUser::UserInfo.starsAmount = 640;
        ManagerUser::UserInfo.bathConsumables[4] = 3;
        // This is the only save before the damage, so a single DataSave must already leave a last
        // good copy holding 640, not the state before it.
        ASSERT_TRUE(ManagerUser::DataSave());
        const std::string path = ManagerUser::SaveFilePath();
        std::string bytes = files::ReadText(path).value();
        std::string broken = Damaged(bytes, d);
        // A changed byte can land inside a value and still parse. The loader would then have no
        // reason to fall back, so this case is first proved unreadable.
        if (d == Damage::FlipByte) ASSERT_FALSE(NrbfReader::ReadUser({reinterpret_cast<const uint8_t*>(broken.data()), broken.size()}));
        ASSERT_TRUE(files::WriteAtomic(path, broken));

        // The read-only view says the same as the next start, before it.
        ASSERT_TRUE(ManagerUser::ReadSaved());
        EXPECT_EQ(ManagerUser::ReadSaved()->starsAmount, 640);

        ManagerUser::Reset();
        // ReadSaved has just met the same damage; clearing the log ties the message checked below
        // to DataLoad.
        Log::ClearCaptured();
        User& u = ManagerUser::DataLoad();
        EXPECT_EQ(u.starsAmount, 640);
        EXPECT_EQ(u.bathConsumables[4], 3);
        EXPECT_TRUE(Log::ContainsFragment("using its last good copy")) ;
        EXPECT_EQ(files::ReadText(path + ".bad"), broken) << "the damaged file is kept byte for byte";
        EXPECT_EQ(files::ReadText(path), bytes) << "and the save is whole again";
    }
}

TEST_F(Recovery, WithNeitherReadableANewProfileStarts) {
    ManagerUser::DataLoad();
    ManagerUser::UserInfo.starsAmount = 640;
    ManagerUser::DataSave();
    const std::string path = ManagerUser::SaveFilePath();
    ASSERT_TRUE(files::WriteAtomic(path, std::string("broken")));
    // Both files have to be spoiled, since a readable copy alone would bring the 640 back.
    ASSERT_TRUE(files::WriteAtomic(files::LastGood(path), std::string("broken too")));
    std::string error;
    EXPECT_FALSE(ManagerUser::ReadSaved(&error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    ManagerUser::Reset();
    // A new profile starts with 500 stars; the 640 set above tells it apart from the old one.
    EXPECT_EQ(ManagerUser::DataLoad().starsAmount, 500);
    EXPECT_TRUE(Log::ContainsFragment("no good copy either; starting a new profile"));
}

// A list with one item bought (item 2 of tab 2) and then damaged.
class ItemListRecovery : public Recovery, public ::testing::WithParamInterface<bool> {};

// With the parameter true the last good copy is there to fall back on; with false it is deleted,
// and the bought item has to be salvaged from the damaged text itself. Each case has its own list
// name, so their files never mix.
TEST_P(ItemListRecovery, KeepsTheBoughtItems) {
    const bool withLastCopy = GetParam();
    const std::string seed = "ItemsCook";
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> damage;
    } cases[] = {
        {"wrong_type", [](const std::string& t) {
             std::string s = t;
             // Finds the first digit after the coins key. A lone 0 there becomes the text "0"
             // where a number belongs; in a longer number only the first digit is replaced, which
             // breaks the syntax as well.
             size_t at = s.find_first_of("0123456789", s.find("\"coins\""));
             s.replace(at, 1, "\"0\"");
             return s;
         }},
        {"cut_short", [](const std::string& t) { return t.substr(0, t.size() - 9); }},
        {"empty", [](const std::string&) { return std::string(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("Kill") + c.name;
        JsonItems list = JsonItems::Open(name, seed);
        // A price of 0 means bought, so the item must cost something first or the purchase would
        // change nothing that can be checked.
        ASSERT_GT(list.Price(2, 2).value_or(0), 0) << "a priced item to buy";
        list.SetPrice(2, 2, 0);
        ASSERT_TRUE(list.Save(name));
        const std::string path = JsonItems::SavedPath(name);
        // Has to come after Save, which makes the copy.
        if (!withLastCopy) files::Remove(files::LastGood(path));
        std::string broken = c.damage(files::ReadText(path).value());
        ASSERT_FALSE(JsonItems::FromJson(broken));
        ASSERT_TRUE(files::WriteAtomic(path, broken));

        JsonItems opened = JsonItems::Open(name, seed);
        EXPECT_EQ(files::ReadText(path + ".bad"), broken);
        // An empty file without a copy holds nothing to salvage. That one combination skips the
        // price check and only has to end with a readable list on disk.
        const bool salvageable = std::string(c.name) != "empty";
        if (withLastCopy || salvageable) {
            EXPECT_EQ(opened.Price(2, 2), 0) << "bought stays bought";
        }
        EXPECT_TRUE(JsonItems::FromJson(files::ReadText(path).value_or(""))) << "a whole list on disk again";
        // Full equality is asked only of the copy; salvaging promises the bought entries, not the
        // rest of the list.
        if (withLastCopy) EXPECT_EQ(opened, list);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ItemListRecovery, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "with_last_copy" : "alone"; });

TEST_F(Recovery, AFailedSaveSaysSoOnce) {
    ManagerUser::DataLoad();
    const std::string tmp = ManagerUser::SaveFilePath() + ".tmp";
    ASSERT_TRUE(files::CreateDirectories(tmp));  // the temporary file cannot be created
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(ManagerUser::DataSave());
    // Five failed saves in a row give one line, not five.
    EXPECT_EQ(Log::Count("Could not write the save file " + ManagerUser::SaveFilePath()), 1);
    files::Remove(tmp);
    // With the blocking directory gone the next save succeeds, and that first success after a
    // failure is logged too.
    EXPECT_TRUE(ManagerUser::DataSave());
    EXPECT_TRUE(Log::Contains("The save file is written again"));
}

}  // namespace
