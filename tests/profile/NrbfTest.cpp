// The save file's format: what a real .NET BinaryFormatter writes, what other builds and runtimes may
// write, and what the reader must refuse.
#include <gtest/gtest.h>

#include "core/profile/NrbfReader.h"
#include "core/profile/NrbfWriter.h"
#include "TestSupport.h"

namespace {

User MustRead(const std::vector<uint8_t>& bytes) {
    std::string error;
    auto u = NrbfReader::ReadUser(bytes, &error);
    EXPECT_TRUE(u) << error;
    return u.value_or(User{});
}

// formatter_written.binary was written by BinaryFormatter (dotnet/Moonpuffs.cs, "write"); our writer
// must give back the very same bytes, so the formatter reads ours exactly as it reads its own.
TEST(Nrbf, MatchesTheFormatterByteForByte) {
    std::vector<uint8_t> bytes = Fixture("formatter_written.binary");
    User u = MustRead(bytes);
    EXPECT_EQ(u.Name, "Lia");
    EXPECT_EQ(u.Language, "ca");
    EXPECT_EQ(u.Money, 7);
    EXPECT_EQ(u.UnlockedGames, (std::vector<std::string>{"Maze", "Lia"}));
    EXPECT_EQ(u.unlockedGamesVersion, 2);
    EXPECT_TRUE(u.catPlayed);
    ASSERT_EQ(u.Items.size(), 90u);
    EXPECT_EQ(u.Items[0], ItemState::Unblocked);
    EXPECT_EQ(u.Items[31], ItemState::GoldBlocked);
    EXPECT_EQ(u.Items[89], ItemState::ADBlocked);
    EXPECT_EQ(u.bathConsumables[3], 9);
    EXPECT_EQ(u.lakeConsumables[20], 1);
    EXPECT_EQ(u.foodConsumables[0], -2);
    EXPECT_EQ(u.ninjaFruitAds, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(u.consumibleAds[62]);
    EXPECT_EQ(u.cardsUnlocked, 12);
    EXPECT_EQ(u.puzzlesAvailable, 2);
    EXPECT_EQ(u.starsAmount, 1234);
    EXPECT_FALSE(u.FirstTime);
    EXPECT_TRUE(u.Muted);
    EXPECT_EQ(u.lastDayConected, 14);
    EXPECT_EQ(u.lastDate.ticks, 638460954000000000);  // 2024-03-15 10:30 local
    EXPECT_EQ(u.lastDate.kind, engine::DateTime::Kind::Local);
    EXPECT_EQ(u.currStreak, 3);
    EXPECT_EQ(NrbfWriter::WriteUser(u), bytes);
}

TEST(Nrbf, RoundTripKeepsEveryMember) {
    for (auto kind : {engine::DateTime::Kind::Unspecified, engine::DateTime::Kind::Utc, engine::DateTime::Kind::Local}) {
        User u = FullProfile();
        u.lastDate.kind = kind;
        EXPECT_TRUE(MustRead(NrbfWriter::WriteUser(u)) == u) << int(kind);
    }
    User empty;  // empty arrays and list, the zero date
    empty.consumibleAds.clear();
    EXPECT_TRUE(MustRead(NrbfWriter::WriteUser(empty)) == empty);
}

// Hand-assembled (make_fixtures.py) messages that the formatter also reads (checked with read-any).
TEST(Nrbf, ReadsOtherBuildsAndRuntimes) {
    User older = MustRead(Fixture("older_install.binary"));  // other library, 2.0 list, shared strings
    EXPECT_EQ(older.Name, "Ana");
    EXPECT_EQ(older.UnlockedGames, (std::vector<std::string>{"Maze", "es", "Ana"}));
    EXPECT_EQ(older.Items[4], ItemState::Unblocked);
    EXPECT_EQ(older.Items[31], ItemState::ADBlocked);
    EXPECT_EQ(older.lakeConsumables[20], 20);
    EXPECT_EQ(older.starsAmount, 880);
    EXPECT_EQ(older.lastDate.ticks, 638'000'000'000'000'000);
    EXPECT_EQ(older.lastDate.kind, engine::DateTime::Kind::Utc);

    User other = MustRead(Fixture("other_runtime.binary"));  // core runtime's list, full element records
    EXPECT_EQ(other.Name, "");                                // a null string
    EXPECT_EQ(other.Language, "fr");
    EXPECT_EQ(other.UnlockedGames, (std::vector<std::string>{"Puzzle"}));  // a run of 299 nulls
    EXPECT_EQ(other.Items, std::vector<ItemState>(60, ItemState::Unblocked));
    EXPECT_EQ(other.bathConsumables, std::vector<int32_t>(14, 4));  // objects out of order
    EXPECT_EQ(other.consumibleAds, std::vector<bool>(42, true));
    EXPECT_EQ(other.lastDate.kind, engine::DateTime::Kind::Local);  // the repeated-hour bit
    EXPECT_EQ(other.Money, -5);

    User untyped = MustRead(Fixture("untyped_members.binary"));  // members without types
    EXPECT_EQ(untyped.Name, " ");
    EXPECT_EQ(untyped.UnlockedGames, (std::vector<std::string>{"Memory", "de"}));
    EXPECT_TRUE(untyped.Items.empty());  // null
    EXPECT_TRUE(untyped.consumibleAds.empty());
    EXPECT_EQ(untyped.foodConsumables, std::vector<int32_t>(21, 3));
    EXPECT_EQ(untyped.starsAmount, 99999);
    EXPECT_EQ(untyped.cardsUnlocked, 90);
    EXPECT_EQ(untyped.lastDate.ticks, 630'822'816'000'000'000);
    EXPECT_EQ(untyped.lastDate.kind, engine::DateTime::Kind::Unspecified);
    EXPECT_EQ(untyped.currStreak, 5);
}

TEST(Nrbf, RefusesFaultyMessages) {
    ASSERT_TRUE(NrbfReader::ReadUser(Fixture("refusals/sound.binary")));  // what the others break
    const std::pair<const char*, const char*> cases[] = {
        {"root_is_a_string", "the root is not a User"},
        {"method_call_record", "unexpected record 21"},
        {"member_count_too_large", "member count does not fit"},
        {"array_longer_than_file", "array does not fit the file"},
        {"null_run_past_array_end", "null run past the end"},
        {"list_size_over_capacity", "counts more names than its array holds"},
        {"money_is_int64", "Money has the wrong type"},
        {"items_are_ints", "Items has the wrong element type"},
        {"items_two_dimensions", "not a single-dimension array"},
        {"reference_to_missing_object", "refers to a missing object"},
        {"object_id_used_twice", "used twice"},
        {"date_past_largest", "past the largest date"},
        {"no_message_end", "ends inside a record"},
        {"member_missing", "no member currStreak"},
    };
    for (auto [name, reason] : cases) {
        std::string error;
        EXPECT_FALSE(NrbfReader::ReadUser(Fixture(std::string("refusals/") + name + ".binary"), &error)) << name;
        EXPECT_NE(error.find(reason), std::string::npos) << name << ": " << error;
    }
}

// Every cut of a save, as a crash or a full disk could leave it, is refused, never read past its end
// (ASan watches the copy, which is exactly as long as the cut).
TEST(Nrbf, RefusesEveryTruncation) {
    std::vector<uint8_t> whole = NrbfWriter::WriteUser(FullProfile());
    for (size_t n = 0; n < whole.size(); ++n) {
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + n);
        EXPECT_FALSE(NrbfReader::ReadUser(cut)) << n;
    }
}

}  // namespace
