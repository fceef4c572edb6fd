/*
 * Plays clips through AudioPlayer on the shared headless Audio system, which each test starts and
 * shuts down for itself. Frames stands in for the game loop and moves the game clock and the sound
 * on together. The player's own state answers at once, but a voice leaves the mixer only after
 * more frames have passed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioPlayer.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

AudioClipPtr Tone(const char* name, float seconds) {
    return AudioClip::FromSamples(name, 1, 22050, std::vector<float>(size_t(seconds * 22050), 0.2f));
}

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Time::Reset();
        Audio::Init(true);
    }
    void TearDown() override { Audio::Shutdown(); }
    // One frame of a 60 Hz game.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Both clocks take the same step, so game time and sound positions stay in line.
            Time::Advance(1.f / 60);
            Audio::Update(1.0 / 60);
        }
    }
};

}  // namespace

TEST_F(AudioPlayerTest, PlayPauseUnPauseStopAndTime) {
    AudioPlayer p;
    p.SetSourceName("Narrator");
    p.SetClip(Tone("hello", 1.f));
    EXPECT_FALSE(p.isPlaying());
    p.Play();
    Frames(30);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_NEAR(p.time(), 0.5f, 0.01f);

    p.Pause();
    EXPECT_FALSE(p.isPlaying());
    Frames(120);  // paused time does not count
    EXPECT_NEAR(p.time(), 0.5f, 0.01f);
    p.UnPause();
    // 30 + 27 frames make 0.95 s of the 1 s clip, and the six after them 1.05 s. The 120 paused
    // frames must not count.
    Frames(27);
    EXPECT_TRUE(p.isPlaying());
    Frames(6);
    EXPECT_FALSE(p.isPlaying());  // played out after its length of playing time

    p.Play();  // again from the start
    Frames(6);
    EXPECT_NEAR(p.time(), 0.1f, 0.01f);
    p.Stop();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.time(), 0.f);

    // Two entries for two Play calls: UnPause goes on with the old sound and is not recorded as a
    // new one.
    ASSERT_EQ(Audio::Played().size(), 2u);
    EXPECT_EQ(Audio::Played()[1].clip, "hello");
    EXPECT_EQ(Audio::Played()[1].source, "Narrator");
}

TEST_F(AudioPlayerTest, ChangesReachAPlayingSound) {
    AudioPlayer p;
    p.SetClip(Tone("loop", 0.5f));
    p.Play();
    Frames(20);
    p.SetLoop(true);  // turned on while playing: it goes round instead of ending
    // 80 frames are 1.33 s, well past the 0.5 s clip, so only the loop can keep it playing.
    Frames(60);
    EXPECT_TRUE(p.isPlaying());
    p.SetPitch(2.f);
    float before = p.time();
    Frames(6);  // 0.1 s at double speed
    // The position may wrap in between, so half a second is added before the remainder is taken:
    // from 0.333 to 0.033 gives -0.3 + 0.5 = 0.2.
    EXPECT_NEAR(std::fmod(p.time() - before + 0.5f, 0.5f), 0.2f, 0.01f);
    p.SetVolume(5.f);
    EXPECT_EQ(p.volume(), 1.f);
    p.SetLoop(false);
    // At double pitch a whole round lasts 15 frames, so 30 are enough to reach the end from
    // anywhere in the clip.
    Frames(30);
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(AudioPlayerTest, DroppingThePlayerOrItsClipSilencesIt) {
    {
        AudioPlayer p;
        p.SetClip(Tone("music", 2.f));
        p.SetLoop(true);
        p.Play();
        Frames(2);
        EXPECT_EQ(Audio::mixer().ActiveVoices(), 1);
    }
    Frames(2);  // the ramp down
    EXPECT_EQ(Audio::mixer().ActiveVoices(), 0);

    AudioPlayer q;
    q.Play();  // no clip: nothing
    EXPECT_FALSE(q.isPlaying());
    q.SetClip(Tone("a", 1.f));
    q.Play();
    // A new clip ends the old sound and does not start by itself.
    q.SetClip(Tone("b", 1.f));
    EXPECT_FALSE(q.isPlaying());
    Frames(2);
    EXPECT_EQ(Audio::mixer().ActiveVoices(), 0);
}
