/*
 * Exercises the static Audio interface from Init to Shutdown, once headless and once with a real
 * device asked for. The headless run steps the game clock and Audio together and compares voices
 * and the list of played sounds with game time. Both runs end by checking that SDL's audio
 * subsystem is not left open.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
AudioClipPtr Tone(const char* name, float seconds) {
    return AudioClip::FromSamples(name, 1, 22050, std::vector<float>(size_t(seconds * 22050), 0.2f));
}
}  // namespace

TEST(AudioSystem, HeadlessMakesNoDeviceCallsAndKeepsGameTime) {
    Log::SetEcho(false);
    // The clock goes back to zero first, because the played list is checked against absolute times
    // and frame numbers.
    Time::Reset();
    Audio::Init(/*headless=*/true);
    EXPECT_TRUE(Audio::silent());
    auto shot = Tone("pop", 0.3f);
    auto music = Tone("music_hub", 1.f);
    Audio::Play(music, {.loop = true}, "Background");
    VoiceHandle h;
    for (int frame = 0; frame < 60; ++frame) {
        Time::Advance(1.f / 60);
        Audio::Update(1.0 / 60);
        // Comes after the tenth update, so the record shows frame 10 and 10/60 s although the loop
        // counter is 9.
        if (frame == 9) h = Audio::Play(shot, {}, "Effect");
        if (frame == 9 + 17) {
            EXPECT_TRUE(Audio::mixer().IsPlaying(h));  // 0.283 s in
        }
        // 18 updates would end exactly at 0.3 s, so the checks stand one frame to either side, at
        // 17 and 19.
        if (frame == 9 + 19) {
            EXPECT_FALSE(Audio::mixer().IsPlaying(h));  // 0.317 s in: played out
        }
    }
    EXPECT_EQ(Audio::mixer().ActiveVoices(), 1);

    const auto& played = Audio::Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "music_hub");
    EXPECT_EQ(played[0].source, "Background");
    EXPECT_EQ(played[0].time, 0);
    EXPECT_EQ(played[1].clip, "pop");
    EXPECT_EQ(played[1].source, "Effect");
    EXPECT_NEAR(played[1].time, 10.0 / 60, 1e-4);
    EXPECT_EQ(played[1].frame, 10);

    // Shut down before SDL is checked, so that closing is covered as well as playing.
    Audio::Shutdown();
    EXPECT_EQ(SdlAudioDevice::SdlCalls(), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(AudioSystem, WithADeviceRequestedItOpensOneOrFallsBackToSilence) {
    Log::SetEcho(false);
    Log::ClearCaptured();
    Audio::Init(/*headless=*/false);
    // Under the test environment SDL gets its dummy driver; on a machine without any it plays
    // silently. Either way the game goes on.
    EXPECT_GT(SdlAudioDevice::SdlCalls(), 0);
    EXPECT_TRUE(Log::ContainsFragment("Audio: "));
    VoiceHandle h = Audio::Play(Tone("click", 0.1f), {}, "Button");
    // The handle is valid with a device or without one, so callers need not know which they got.
    EXPECT_TRUE(h);
    Audio::Shutdown();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
