/*
 * Checks the narration data against itself: the line names in each language's JSON, the wav files
 * in its folder and the clips they load as. English is the reference the other languages are held
 * to. Names are gathered into sets, so order does not matter and both a missing and a surplus name
 * show up as a difference.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"

using namespace engine;

namespace {

const char* const kLanguages[] = {"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko"};

// Missing text gives an empty set, which then fails the comparison by name. Broken JSON or a
// document without "lines" throws instead.
std::set<std::string> Keys(const std::string& code) {
    auto text = resources::LoadText("narrations/" + code);
    std::set<std::string> out;
    if (!text) return out;
    const nlohmann::json doc = nlohmann::json::parse(*text);
    for (auto& [k, _] : doc.at("lines").items()) out.insert(k);
    return out;
}

// Reduces each path to its bare file name so it can be compared with the JSON keys. Files other
// than .wav are left out.
std::set<std::string> Stems(const std::string& folder) {
    std::set<std::string> out;
    for (auto& p : resources::ListFolder(folder))
        if (p.ends_with(".wav")) out.insert(files::Stem(p));
    return out;
}

}  // namespace

TEST(Narrations, KoreanSetHasTheSameClipNamesAsEnglish) {
    Log::SetEcho(false);
    auto en = AudioClip::LoadFolder("Narrations/en");
    auto ko = AudioClip::LoadFolder("Narrations/ko");
    ASSERT_FALSE(en.empty());
    // Has to stop the test on a mismatch, since the loop indexes both lists with one counter.
    ASSERT_EQ(en.size(), ko.size());
    for (size_t i = 0; i < en.size(); ++i) {
        // Pairs clips by position, which relies on LoadFolder returning both folders in the same
        // order.
        EXPECT_EQ(en[i]->name(), ko[i]->name());
        EXPECT_GT(ko[i]->length(), 0.1f) << ko[i]->name();
        EXPECT_LT(ko[i]->length(), 15.f) << ko[i]->name();
    }
}

TEST(Narrations, EveryLineExistsInAllNineFolders) {
    std::set<std::string> reference = Keys("en");
    // Without a minimum, an empty English list would match other empty sets and prove nothing.
    ASSERT_GE(reference.size(), 60u);
    // The scenes' instructions and the voice pools the game names.
    for (const char* line : {"lobby_welcome", "language_choose", "bath_instruction", "feeding_instruction",
                             "tictactoe_instruction", "wildsounds_instruction", "ninjafruit_instruction",
                             "number_1", "number_9", "plus", "welldone_1", "greetings_1", "letsgo_1",
                             "gamewin_1", "gamelost_1", "wrong_1", "interrogation_1", "yummy_1", "bath_slime_2"})
        EXPECT_TRUE(reference.count(line)) << line;
    for (const char* code : kLanguages) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Keys(code), reference);
        EXPECT_EQ(Stems(std::string("Narrations/") + code), reference);
    }
}

TEST(Narrations, ASpokenClipIsSpeechNotSilence) {
    Log::SetEcho(false);
    for (const char* code : kLanguages) {
        auto clip = AudioClip::Load(std::string("Narrations/") + code + "/welldone_1");
        // Ends the test at the first language without the clip, because the lines below
        // dereference it.
        ASSERT_TRUE(clip) << code;
        float peak = 0;
        // The peak is the largest distance from zero on either side, so one loud sample is enough
        // to tell speech from silence.
        for (float v : clip->samples()) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.5f) << code;
        EXPECT_LT(peak, 0.891f) << code;
        EXPECT_GT(clip->length(), 0.2f) << code;
    }
}
