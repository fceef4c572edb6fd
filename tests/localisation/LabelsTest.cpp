/*
 * Checks the label table from its raw bytes up to the texts the game asks for: valid UTF-8,
 * drawable characters, one entry per language, lookups and the handling of bad input. The small
 * decoder below turns texts into code points for the character checks and is itself tried on good
 * and bad bytes first. Labels and the captured log are shared by all tests in the program, so
 * tests reset or clear them before relying on them, and the one that loads its own table resets it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/localisation/Labels.h"
#include "core/main/BuildSwitches.h"
#include "engine/io/Log.h"
#include "engine/text/Fonts.h"

namespace {

/// Decodes UTF-8 strictly (no overlong forms, no surrogates, nothing above U+10FFFF); false if invalid.
bool DecodeUtf8(const std::string& s, std::vector<char32_t>& out) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the number of bytes that follow: 0xC3 >> 5 is 6, so
        // one. A stray continuation byte such as 0x80 fits no pattern and gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + extra >= s.size()) return false;
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three extra bytes. For C3 A9 that leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9,
        // "é".
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Smallest code point that needs each length. C0 AF decodes to 0x2F, below 0x80, and is
        // refused as overlong; ED A0 80 decodes to 0xD800 and is refused as a surrogate.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        // Code points are appended and never cleared, so a failed call leaves those read before
        // the bad byte in out.
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

/// What the label fonts draw: Latin with its accents, Cyrillic, Hangul syllables and jamo, and a few
/// spaces and punctuation marks.
bool Drawable(char32_t c) {
    return (c >= 0x20 && c <= 0x7E) || c == 0xA0 || (c >= 0xC0 && c <= 0x17F) || (c >= 0x400 && c <= 0x4FF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x3131 && c <= 0x318E) || c == 0xA1 || c == 0xBF ||
           c == 0xAB || c == 0xBB;
}

// One code point inside the range, both ends included, is enough; a text that mixes scripts
// passes.
bool HasScript(const std::vector<char32_t>& cps, char32_t from, char32_t to) {
    for (char32_t c : cps)
        if (c >= from && c <= to) return true;
    return false;
}

}  // namespace

TEST(Labels, EveryLabelHasNineNonEmptyDrawableTexts) {
    std::vector<char32_t> probe;
    ASSERT_TRUE(DecodeUtf8("Pусский 한국어", probe));
    // One sample for each way to fail: cut short, overlong, surrogate, and a byte that can never
    // start a character.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "a\xFF" "b"}) ASSERT_FALSE(DecodeUtf8(bad, probe)) << bad;
    engine::Log::SetEcho(false);
    engine::Log::ClearCaptured();
    Labels::Reset();
    const auto keys = Labels::Keys();
    // Keeps the loop below from passing on an empty or nearly empty table.
    ASSERT_GT(keys.size(), 50u);
    EXPECT_TRUE(engine::Log::Captured().empty()) << engine::Log::Captured()[0].text;
    const auto& codes = BuildSwitches::Languages();
    for (const std::string& key : keys) {
        const auto entries = Labels::Translations(key);
        // Stops on a mismatch, because the loop below indexes entries by the position in codes.
        ASSERT_EQ(entries.size(), codes.size()) << key;
        for (size_t i = 0; i < codes.size(); ++i) {
            const auto& e = entries[i];
            EXPECT_EQ(e.Language, codes[i]) << key;
            EXPECT_FALSE(e.Text.empty()) << key << " " << e.Language;
            std::vector<char32_t> cps;
            ASSERT_TRUE(DecodeUtf8(e.Text, cps)) << key << " " << e.Language << " is not valid UTF-8";
            for (char32_t c : cps) EXPECT_TRUE(Drawable(c)) << key << " " << e.Language << " U+" << std::hex << unsigned(c);
            // A Russian or Korean text left in English is a copy that slipped through.
            if (e.Language == "ru") {
                EXPECT_TRUE(HasScript(cps, 0x400, 0x4FF)) << key;
            }
            if (e.Language == "ko") {
                // The range is wide and takes in more than Hangul, but Drawable above accepts only
                // jamo and syllables within it.
                EXPECT_TRUE(HasScript(cps, 0x3131, 0xD7A3)) << key;
            }
        }
    }
}

TEST(Labels, EveryCharacterHasAGlyphInTheGameFonts) {
    engine::Log::SetEcho(false);
    if (!engine::text::Fonts::Available()) GTEST_SKIP() << "no font of the chain is installed";
    Labels::Reset();
    for (const std::string& key : Labels::Keys())
        for (const auto& e : Labels::Translations(key)) {
            std::vector<char32_t> cps;
            ASSERT_TRUE(DecodeUtf8(e.Text, cps));
            for (char32_t c : cps)
                EXPECT_GE(engine::text::Fonts::FaceFor(c), 0) << key << " " << e.Language << " U+" << std::hex << unsigned(c);
        }
    engine::text::Fonts::Clear();
}

TEST(Labels, KeepsTheGamesOwnTextsAndLatinAmericanWords) {
    Labels::Reset();
    EXPECT_EQ(Labels::Text("finish.try_again", "en"), "TRY AGAIN");
    EXPECT_EQ(Labels::Text("finish.play_again", "en"), "PLAY AGAIN");
    EXPECT_EQ(Labels::Text("daily.time_left", "en"), "Time left: ");
    const std::vector<std::tuple<std::string, std::string, std::string>> words{
        {"word.computer", "Ordenador", "Computadora"}, {"word.juice", "Zumo", "Jugo"},
        {"word.car", "Coche", "Carro"}, {"word.peach", "Melocotón", "Durazno"},
    };
    for (const auto& [key, es, la] : words) {
        EXPECT_EQ(Labels::Text(key, "es"), es);
        EXPECT_EQ(Labels::Text(key, "la"), la);
    }
}

TEST(Labels, MissingKeyLogsOneErrorAndGivesNothing) {
    engine::Log::SetEcho(false);
    Labels::Reset();
    // Reads the table before the log is cleared, so messages from loading it do not count towards
    // the single error.
    Labels::Keys();
    engine::Log::ClearCaptured();
    EXPECT_TRUE(Labels::Translations("lobby.nothing").empty());
    ASSERT_EQ(engine::Log::Captured().size(), 1u);
    EXPECT_EQ(engine::Log::Captured()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(engine::Log::Captured()[0].text, "Label <lobby.nothing> not found.");
    // Asked last, so that anything this lookup logs stays out of the count above.
    EXPECT_EQ(Labels::Text("lobby.nothing", "en"), "");
}

TEST(Labels, BrokenTableIsLoggedAndBadEntriesLeftOut) {
    engine::Log::SetEcho(false);
    engine::Log::ClearCaptured();
    EXPECT_FALSE(Labels::LoadFrom("[1, 2", "i18n/test"));
    EXPECT_TRUE(engine::Log::Contains("File <i18n/test> is not a JSON object."));

    engine::Log::ClearCaptured();
    ASSERT_TRUE(Labels::LoadFrom(R"({"a": {"en": "A", "ko": 3}, "b": "B", "c": {"ko": "다", "en": "C"}})", "i18n/test"));
    // One bad value drops the whole label: "a" is gone although its "en" text was fine.
    EXPECT_EQ(Labels::Keys(), std::vector<std::string>{"c"});
    EXPECT_TRUE(engine::Log::Contains("File <i18n/test> has a malformed \"a\" label."));
    EXPECT_TRUE(engine::Log::Contains("File <i18n/test> has a malformed \"b\" label."));
    // Entries come in the order of the game's language list, whatever the file's order.
    const auto c = Labels::Translations("c");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Language, "en");
    EXPECT_EQ(c[1].Language, "ko");
    // "c" has no French, so the lookup falls back to the English text.
    EXPECT_EQ(Labels::Text("c", "fr"), "C");
    Labels::Reset();
}
