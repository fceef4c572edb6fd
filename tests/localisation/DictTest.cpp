/*
 * Pins the table of language names: its spelling, its order and the answer for codes it does not
 * hold.
 */
#include <gtest/gtest.h>

#include "core/localisation/Dict.h"

using Quobble::Dict;

TEST(Dict, NamesInTheirOrderAndMissingForUnknownCodes) {
    const std::vector<std::pair<std::string, std::string>> expected{
        {"en", "ENGLISH"}, {"pt", "PORTUGUÊS"}, {"de", "DEUTSH"},
        {"fr", "FRANÇAIS"}, {"ru", "P\u0443\u0441\u0441\u043A\u0438\u0439"}, {"it", "ITALIANO"},
        {"es", "ESPAÑOL"}, {"la", "ESPAÑOL LATINO"}, {"ko", "한국어"},
    };
    EXPECT_EQ(Dict::lenguages(), expected);
    for (const auto& [code, name] : expected) EXPECT_EQ(Dict::FromCode(code), name) << code;
    // Lookup is exact: upper case and a regional code miss just as an empty one does.
    for (const char* code : {"xx", "", "EN", "es-419"}) EXPECT_EQ(Dict::FromCode(code), "Missing") << code;
}

TEST(Dict, RussianNameStartsWithALatinCapitalP) {
    const std::string ru = Dict::FromCode("ru");
    // Must stop here when empty, since substr(1) throws on an empty string.
    ASSERT_FALSE(ru.empty());
    EXPECT_EQ(ru[0], 'P');
    EXPECT_EQ(ru.substr(1), "\u0443\u0441\u0441\u043A\u0438\u0439");  // Cyrillic "усский"
}
