/*
 * Gives the profile tests their input: bytes from fixture files by name, and one fixed User to
 * write, read back and compare.
 */
#pragma once
// Shared by the profile tests: fixture files and a profile with every member away from its default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/profile/User.h"
#include "engine/io/Files.h"

inline std::string FixturePath(const std::string& name) {
    // The path is joined by the compiler, so the macro must expand to a string literal.
    return engine::files::Join(MOONPUFFS_TEST_FIXTURES "/profile", name);
}

inline std::vector<uint8_t> Fixture(const std::string& name) {
    auto bytes = engine::files::ReadBytes(FixturePath(name));
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A missing file
    // fails the test but still yields empty bytes.
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or(std::vector<uint8_t>{});
}

inline User FullProfile() {
    User u;
    u.Name = "Ñandú 🦄";
    u.Language = "ko";
    u.Money = 77;
    // At 200 bytes the long string needs a two-byte length prefix, since one byte reaches only
    // 127.
    u.UnlockedGames = {"Maze", "ko", "Ñandú 🦄", std::string(200, 'x'), ""};  // shared strings, a long one
    u.unlockedGamesVersion = 9;
    u.slothPlayed = true;
    u.unicornPlayed = true;
    for (size_t i = 0; i < User::kItemCount; ++i) u.Items.push_back(static_cast<ItemState>(i % 4));
    for (int i = 0; i < 21; ++i) {
        u.bathConsumables.push_back(i);
        // Runs from 9 down to 0, then starts again at 9 when i is 10.
        u.lakeConsumables.push_back(9 - i % 10);
        u.foodConsumables.push_back(-i);
    }
    u.ninjaFruitAds = {true, false, true};
    u.cardsUnlocked = 33;
    u.puzzlesAvailable = -1;
    // Assigned by index because this list already has its full size in a new User.
    for (size_t i = 0; i < u.consumibleAds.size(); ++i) u.consumibleAds[i] = i % 3 == 0;
    u.starsAmount = 2'000'000'000;
    u.FirstTime = false;
    u.Muted = true;
    u.Advertisment = false;
    u.lastDayConected = 27;
    u.lastDate = engine::DateTime::FromParts(2026, 2, 28, 23, 59, 58, engine::DateTime::Kind::Local);
    u.currStreak = 4;
    return u;
}
