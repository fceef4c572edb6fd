/*
 * Checks that AudioClip turns WAV and Ogg bytes into samples, refuses bad input with a logged
 * error and shares a clip that is in use. The WAV inputs are built in memory: U16 and U32 append
 * header fields, Pcm16 packs samples and Wav wraps them in chunks, so a case can bend a single
 * field. Those bytes go to Decode under a made-up path, while later tests reach real files through
 * Load and LoadFile. The captured log is shared state, so the fixture empties it before each test,
 * and the checks on line counts rely on that.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

#include <set>

using engine::AudioClip;
using engine::Log;

namespace {

// Lowest byte first, as RIFF wants whatever the host's byte order: 3 becomes 3, 0, 0, 0.
void U32(std::vector<uint8_t>& b, uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); }
void U16(std::vector<uint8_t>& b, uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); }

// A WAV file with the given format tag and raw sample bytes; `extensible` wraps the tag the way
// many editors write it.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                         const std::vector<uint8_t>& data, bool extensible = false, uint32_t dataSize = ~0u) {
    // The RIFF size stays 0 and the good cases still decode, so the decoder must not depend on it.
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    // An unrelated chunk first: readers must skip what they do not know.
    b.insert(b.end(), {'L', 'I', 'S', 'T'});
    // The size says 3 but four bytes follow, since RIFF pads chunks to an even length. A reader
    // that steps by 3 would land on the pad byte and miss the fmt chunk.
    U32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
    b.insert(b.end(), {'f', 'm', 't', ' '});
    // 40 is the plain 16 bytes, a 2-byte extension size and the 22 bytes of extension it
    // announces.
    U32(b, extensible ? 40 : 16);
    U16(b, extensible ? 0xFFFE : format);
    U16(b, channels);
    U32(b, rate);
    U32(b, rate * channels * bits / 8);
    U16(b, uint16_t(channels * bits / 8));
    U16(b, bits);
    if (extensible) {
        U16(b, 22);
        U16(b, bits);
        U32(b, 0);
        // The real format tag is the first two bytes of the 16-byte subformat id; the other 14 are
        // left zero here.
        U16(b, format);
        for (int i = 0; i < 14; ++i) b.push_back(0);
    }
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    // The default ~0u means the true size; another value goes into the header as given, whatever
    // the data holds.
    U32(b, dataSize == ~0u ? uint32_t(data.size()) : dataSize);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

std::vector<uint8_t> Pcm16(std::initializer_list<int16_t> v) {
    std::vector<uint8_t> b;
    for (int16_t s : v) U16(b, uint16_t(s));
    return b;
}

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCaptured();
    }
};

}  // namespace

TEST_F(AudioClipTest, DecodesEveryWavSampleFormat) {
    std::vector<uint8_t> f32;
    // Copies the float's bits unchanged: 0.5f goes in as 0x3F000000.
    for (float v : {0.5f, -0.25f}) { uint32_t u; std::memcpy(&u, &v, 4); U32(f32, u); }
    // Expected values are the sample over its full scale: 16384 / 32768 = 0.5. 8-bit WAV is
    // unsigned round 128, so 192 gives 64 / 128 = 0.5 and 0 gives -1. The 24-bit bytes 0, 0, 0xC0
    // are a negative number, -4194304 / 8388608 = -0.5.
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int channels, rate;
        std::vector<float> expect;
    } cases[] = {
        {"16-bit mono", Wav(1, 1, 22050, 16, Pcm16({16384, -32768})), 1, 22050, {0.5f, -1.f}},
        {"8-bit", Wav(1, 1, 8000, 8, {192, 0}), 1, 8000, {0.5f, -1.f}},
        {"24-bit stereo", Wav(1, 2, 48000, 24, {0, 0, 0x40, 0, 0, 0xC0}), 2, 48000, {0.5f, -0.5f}},
        {"32-bit float", Wav(3, 1, 44100, 32, f32), 1, 44100, {0.5f, -0.25f}},
        {"extensible 16-bit", Wav(1, 1, 44100, 16, Pcm16({16384, 0}), true), 1, 44100, {0.5f, 0.f}},
        // Streaming writers leave the data size unset or too large.
        {"data size too large", Wav(1, 1, 44100, 16, Pcm16({16384, 0}), false, 1000), 1, 44100, {0.5f, 0.f}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = AudioClip::Decode("dir/test.wav", c.file.data(), c.file.size());
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), "test");
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        ASSERT_EQ(clip->samples().size(), c.expect.size());
        // The tolerance leaves room for 16-bit storage, where one step is about 0.00003.
        for (size_t i = 0; i < c.expect.size(); ++i) EXPECT_NEAR(clip->samples()[i], c.expect[i], 1e-4);
    }
    // Even the oversized data chunk must pass without a log line.
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(AudioClipTest, SixteenBitSamplesAreHeldAsTheyAreAndOthersClampToFullScale) {
    auto wav = Wav(1, 1, 22050, 16, Pcm16({32767, -32768, 1, -1}));
    auto clip = AudioClip::Decode("exact.wav", wav.data(), wav.size());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->pcm(), (std::vector<int16_t>{32767, -32768, 1, -1}));
    // Made in code: beyond full scale is clamped, not wrapped round to the other sign.
    auto made = AudioClip::FromSamples("made", 1, 22050, {1.5f, -2.f, 0.5f});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->pcm(), (std::vector<int16_t>{32767, -32768, 16384}));
}

TEST_F(AudioClipTest, BadFilesLogOneErrorAndGiveNothing) {
    std::vector<uint8_t> good = Wav(1, 1, 22050, 16, Pcm16({1, 2, 3, 4}));
    // 12 bytes is just the RIFF header, with no chunk after it.
    std::vector<uint8_t> noData(good.begin(), good.begin() + 12);
    // The header and the LIST chunk take 24 bytes, so a cut at 30 falls within the size field of
    // fmt.
    std::vector<uint8_t> truncatedFmt(good.begin(), good.begin() + 30);
    std::vector<uint8_t> oggJunk = {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    } cases[] = {
        {"empty", {}},
        {"not audio", text},
        {"header only", noData},
        {"cut inside fmt", truncatedFmt},
        {"no samples", Wav(1, 1, 22050, 16, {})},
        {"200 channels", Wav(1, 200, 22050, 16, Pcm16({1, 2}))},
        {"rate 0", Wav(1, 1, 0, 16, Pcm16({1, 2}))},
        {"12-bit", Wav(1, 1, 22050, 12, Pcm16({1, 2}))},
        {"ADPCM", Wav(2, 1, 22050, 4, Pcm16({1, 2}))},
        {"corrupt Ogg", oggJunk},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case, so the count of one below belongs to this file alone.
        Log::ClearCaptured();
        EXPECT_FALSE(AudioClip::Decode("bad.wav", c.file.data(), c.file.size()));
        ASSERT_EQ(Log::Captured().size(), 1u);
        EXPECT_EQ(Log::Captured()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(Log::ContainsFragment("AudioClip error: bad.wav: "));
    }
}

TEST_F(AudioClipTest, LoadsOggVorbisFiles) {
    auto clip = AudioClip::LoadFile(std::string(MOONPUFFS_TEST_FIXTURES) + "/audio/tone_stereo.ogg");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tone_stereo");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    float peak = 0;
    // Goes over the samples of both channels; the lower bound then rules out a decode that yields
    // silence.
    for (float v : clip->samples()) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 1.f);
}

TEST_F(AudioClipTest, AClipInUseIsSharedNotDecodedAgain) {
    // Both pointers are held together, so equal addresses mean one shared clip and not memory used
    // again.
    auto a = AudioClip::Load("Sounds/click");
    auto b = AudioClip::Load("Sounds/click");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->name(), "click");
}

TEST_F(AudioClipTest, MissingClipsAreLoggedByName) {
    EXPECT_FALSE(AudioClip::Load("Sounds/no_such_sound"));
    EXPECT_TRUE(Log::Contains("AudioClip not found: Sounds/no_such_sound"));
    EXPECT_FALSE(AudioClip::Load("../secret"));
    EXPECT_FALSE(AudioClip::LoadFile("/nonexistent/x.wav"));
    EXPECT_TRUE(Log::Contains("AudioClip error: /nonexistent/x.wav: cannot read the file"));
    // A missing sound or a refused path must not count as a missing folder.
    EXPECT_FALSE(AudioClip::FoldersMissing());
}

// Sounds never built: one line names the folder, instead of one line per clip the game asks for.
TEST_F(AudioClipTest, AMissingFolderIsSaidOnce) {
    // Two different names and one repeat, so the single line must be kept per folder, not per
    // clip.
    for (const char* name : {"Unbuilt/click", "Unbuilt/pop", "Unbuilt/click"}) EXPECT_FALSE(AudioClip::Load(name));
    int lines = 0;
    for (const auto& line : Log::Captured()) lines += line.text.find("Unbuilt") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Log::ContainsFragment("the folder Unbuilt is missing"));
    EXPECT_FALSE(Log::ContainsFragment("AudioClip not found"));
    EXPECT_TRUE(AudioClip::FoldersMissing());
}

TEST_F(AudioClipTest, GeneratedSoundsAreSoftAndLoopsAreSeamless) {
    auto paths = engine::resources::ListFolder("Sounds");
    ASSERT_GE(paths.size(), 60u);
    std::set<std::string> names;
    for (const auto& path : paths) {
        if (!path.ends_with(".wav")) continue;
        auto clip = AudioClip::LoadFile(path);
        ASSERT_TRUE(clip) << path;
        SCOPED_TRACE(clip->name());
        names.insert(clip->name());
        const auto& s = clip->samples();
        float peak = 0, step = 0;
        double sum = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            peak = std::max(peak, std::abs(s[i]));
            sum += s[i];
            // The first sample has no predecessor; the largest step found here is the yardstick
            // for the loop seam.
            if (i) step = std::max(step, std::abs(s[i] - s[i - 1]));
        }
        // -1 dBFS is 10^(-1/20), about 0.891 of full scale.
        EXPECT_LT(peak, 0.891f);  // below -1 dBFS
        EXPECT_GT(peak, 0.05f);
        EXPECT_NEAR(sum / double(s.size()), 0.0, 0.002);  // no DC
        // Looping is judged by name alone, so a new looping sound needs one of these affixes or it
        // is held to the one-shot length limit.
        bool loop = clip->name().starts_with("music_") || clip->name().ends_with("_loop");
        if (loop) {
            // Played round and round, the jump from the last sample to the first is no bigger
            // than any step inside the clip.
            EXPECT_LE(std::abs(s.front() - s.back()), step);
            if (clip->name().starts_with("music_")) {
                EXPECT_GE(clip->length(), 8.f);
                EXPECT_LE(clip->length(), 20.f);
            }
        } else {
            EXPECT_LE(clip->length(), 3.5f);
        }
    }
    // Looked up after the scan, so every absent name is reported in one run.
    for (const char* needed : {"click", "pop", "good_answer", "wrong_buzz", "stars_burst", "stars_use", "stars_growing",
                               "score_points", "voice_laugh_1", "voice_yeah_1", "voice_oh_1", "voice_hello_1",
                               "water_splash", "eat_crunch_1", "music_hub", "music_games"})
        EXPECT_TRUE(names.count(needed)) << needed;
}
