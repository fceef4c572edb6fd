// The audio source on scene objects, driven by the real frame loop of a headless game.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/time/Time.h"
#include "harness/GameHarness.h"

using namespace engine;

namespace {

AudioClipPtr Tone(const char* name, float seconds) {
    return AudioClip::FromSamples(name, 1, 22050, std::vector<float>(size_t(seconds * 22050), 0.2f));
}

// Filled in by the scene's builder and null until it has run. The objects belong to the scene, so
// these pointers are of no use once an object is destroyed.
struct Sources {
    AudioSource* music = nullptr;
    AudioSource* pop = nullptr;
};

class AudioSourceTest : public ::testing::Test {
protected:
    void Boot() {
        SceneManager::ClearRegistry();
        // Registered before the harness is created, with registerGame off below, so Room is the
        // scene the test runs in.
        SceneManager::Register("Room", [this](Scene) {
            auto* speaker = GameObject::Create("Speaker");
            s.music = speaker->AddComponent<AudioSource>(Tone("music_room", 1.f));
            s.music->SetLoop(true);
            // Set after AddComponent has returned, so the source has to read it later than its
            // creation for the music to start by itself.
            s.music->playOnAwake = true;
            s.pop = GameObject::Create("Popper")->AddComponent<AudioSource>(Tone("pop", 0.25f));
        });
        testing_support::HarnessOptions o;
        o.registerGame = false;
        h = std::make_unique<testing_support::GameHarness>(o);
        h->Step();
    }
    // Declared before h and so destroyed after it, because the builder writes here through the
    // captured this.
    Sources s;
    std::unique_ptr<testing_support::GameHarness> h;
};

}  // namespace

TEST_F(AudioSourceTest, LoopingAndOneShotSourcesInGameTime) {
    Boot();
    // The builder may not have run yet, hence the null check before isPlaying.
    h->StepUntil([&] { return s.music && s.music->isPlaying(); }, 10);
    ASSERT_TRUE(s.music && s.music->isPlaying());

    s.pop->Play();
    const double started = Time::time();
    EXPECT_TRUE(s.pop->isPlaying());
    // A 60 Hz headless frame is 1/60 s: the 0.25 s clip sounds for 15 frames.
    h->Step(14);
    EXPECT_TRUE(s.pop->isPlaying());
    // 0.25 s at 22050 Hz is 5512.5 samples, which Tone cuts to 5512, so the clip is used up just
    // within the fifteenth frame.
    h->Step(1);
    EXPECT_FALSE(s.pop->isPlaying());
    EXPECT_NEAR(Time::time() - started, 0.25, 1e-4);

    h->StepSeconds(3);
    EXPECT_TRUE(s.music->isPlaying());  // still going round
    EXPECT_LT(s.music->time(), 1.f);

    const auto& played = Audio::Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "music_room");
    // No source name was set by hand: the record carries the name of the object that holds the
    // component.
    EXPECT_EQ(played[0].source, "Speaker");
    EXPECT_EQ(played[1].clip, "pop");
    EXPECT_EQ(played[1].source, "Popper");
    // The record is stamped with the game time at the moment of Play, the same clock read into
    // started.
    EXPECT_NEAR(played[1].time, started, 1e-6);

    // The headless game never touched the sound device.
    EXPECT_EQ(SdlAudioDevice::SdlCalls(), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(AudioSourceTest, DisabledOrDestroyedObjectsFallSilent) {
    Boot();
    h->Step(2);
    ASSERT_TRUE(s.music->isPlaying());
    s.music->gameObject().SetActive(false);
    // Checked without a step in between: deactivating silences the source at the call.
    EXPECT_FALSE(s.music->isPlaying());
    s.music->Play();  // inactive: no sound
    EXPECT_FALSE(s.music->isPlaying());
    s.music->gameObject().SetActive(true);
    s.music->Play();
    EXPECT_TRUE(s.music->isPlaying());

    Destroy(&s.music->gameObject());
    // The removal and the ramp down need frames to happen. The mixer is asked afterwards because
    // s.music no longer points to a live component.
    h->Step(2);
    EXPECT_EQ(Audio::mixer().ActiveVoices(), 0);
}
