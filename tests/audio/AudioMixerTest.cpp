/*
 * Runs an AudioMixer without hardware and checks the samples it writes and the state of its
 * voices. Sound moves on only when frames are mixed, either by advancing the silent device in
 * seconds or by pulling a buffer with MixFrames. Handles report a pause or stop at once, while the
 * matching ramp is heard in the next mix, so tests mix before they look at levels or count voices.
 * Clips of one constant value let a level be read straight off a sample.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/io/Log.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;

AudioClipPtr Constant(float value, float seconds, int rate = kRate, const char* name = "constant") {
    return AudioClip::FromSamples(name, 1, rate, std::vector<float>(size_t(seconds * rate), value));
}

std::vector<float> MixFrames(AudioMixer& m, int frames) {
    // Mix writes interleaved stereo, two floats a frame, so even indices are left and back() is
    // the right side of the last frame.
    std::vector<float> out(size_t(frames) * 2);
    m.Mix(out.data(), frames);
    return out;
}

// Largest jump between neighbouring left samples: a click shows as a big one.
float MaxStep(const std::vector<float>& stereo) {
    float step = 0;
    // Steps by two to stay on the left channel. The first sample has no neighbour in the buffer,
    // so the start of a sound is checked separately through start[0].
    for (size_t i = 2; i < stereo.size(); i += 2) step = std::max(step, std::abs(stereo[i] - stereo[i - 2]));
    return step;
}

class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCaptured();
    }
    AudioMixer mixer{kRate};
    // Built from the mixer, so it has to be declared after it: members are constructed in order of
    // declaration.
    SilentAudioDevice device{mixer};
};

}  // namespace

TEST_F(AudioMixerTest, OneShotPlaysOutAfterItsLengthAndALoopGoesOn) {
    auto oneShot = Constant(0.1f, 0.5f);
    auto loop = Constant(0.1f, 0.25f);
    VoiceHandle a = mixer.Play(oneShot, {});
    VoiceHandle b = mixer.Play(loop, {.loop = true});
    // Frames of a 60 Hz game, as the frame loop would advance the silent device.
    for (int frame = 0; frame < 29; ++frame) device.Advance(1.0 / 60);  // 0.483 s
    EXPECT_TRUE(mixer.IsPlaying(a));
    EXPECT_NEAR(mixer.Time(a), 29.0 / 60, 1e-3);
    // A frame is 735 samples, so frame 30 would land exactly on the clip's end at 22050. Checking
    // after 29 and 31 frames keeps clear of that edge.
    for (int frame = 0; frame < 2; ++frame) device.Advance(1.0 / 60);  // 0.517 s
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_FALSE(mixer.IsAlive(a));
    // A handle whose voice is gone reads 0, not the last position.
    EXPECT_EQ(mixer.Time(a), 0);
    for (int frame = 0; frame < 60; ++frame) device.Advance(1.0 / 60);
    EXPECT_TRUE(mixer.IsPlaying(b));
    // 91 frames are 1.517 s, six full rounds of 0.25 s and about 0.017 s into the seventh.
    EXPECT_LT(mixer.Time(b), 0.25);  // wrapped round
    EXPECT_EQ(mixer.ActiveVoices(), 1);
}

TEST_F(AudioMixerTest, VolumePitchAndMasterShapeTheOutput) {
    struct Case {
        const char* what;
        float volume, pitch, master;
        int clipRate;
        float expectLevel;
        double expectTimeAfterOneSecond;  // seconds into the clip
    } cases[] = {
        {"plain", 1.f, 1.f, 1.f, kRate, 0.5f, 1.0},
        {"half volume", 0.5f, 1.f, 1.f, kRate, 0.25f, 1.0},
        {"master", 1.f, 1.f, 0.5f, kRate, 0.25f, 1.0},
        {"double pitch", 1.f, 2.f, 1.f, kRate, 0.5f, 2.0},
        {"half pitch", 1.f, 0.5f, 1.f, kRate, 0.5f, 0.5},
        {"clip at 22050 Hz", 1.f, 1.f, 1.f, 22050, 0.5f, 1.0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        AudioMixer m(kRate);
        m.SetMasterVolume(c.master);
        // Four seconds outlast even the double pitch case, which uses up two. A voice that had
        // ended would report time 0.
        auto clip = Constant(0.5f, 4.f, c.clipRate);
        VoiceHandle h = m.Play(clip, {.volume = c.volume, .pitch = c.pitch, .loop = false});
        auto out = MixFrames(m, kRate);
        // The last frame is read because the start ramp is long over by then.
        EXPECT_NEAR(out[out.size() - 2], c.expectLevel, 1e-4);
        EXPECT_NEAR(out[out.size() - 1], c.expectLevel, 1e-4);  // mono goes to both sides
        // Time counts seconds of the clip, not of listening: pitch 2 gives 2.0 after one second,
        // while a clip at 22050 Hz still gives 1.0 because its own rate is made up for.
        EXPECT_NEAR(m.Time(h), c.expectTimeAfterOneSecond, 1e-3);
    }
}

TEST_F(AudioMixerTest, PitchIsAppliedByResampling) {
    // A 441 Hz sine played at pitch 2 crosses zero twice as often.
    std::vector<float> sine(kRate);
    for (int i = 0; i < kRate; ++i) sine[size_t(i)] = std::sin(2 * 3.14159265 * 441 * i / kRate);
    auto clip = AudioClip::FromSamples("sine", 1, kRate, sine);
    for (float pitch : {1.f, 2.f}) {
        AudioMixer m(kRate);
        m.Play(clip, {.pitch = pitch});
        auto out = MixFrames(m, kRate / 4);
        int crossings = 0;
        // Leaves out the first 400 frames, and the expected count covers the same shorter span:
        // 882 * 10625 / 44100 is about 212 crossings at pitch 1 and 425 at pitch 2. Comparing
        // signs with < 0 counts a crossing once even if a sample is exactly zero.
        for (size_t i = 2 * 400; i + 2 < out.size(); i += 2) crossings += (out[i] < 0) != (out[i + 2] < 0);
        EXPECT_NEAR(crossings, 2 * 441 * pitch * (kRate / 4 - 400) / kRate, 3) << pitch;
    }
}

TEST_F(AudioMixerTest, StartStopAndPauseAreRampedWithoutClicks) {
    auto clip = Constant(0.8f, 2.f);
    VoiceHandle h = mixer.Play(clip, {});
    auto start = MixFrames(mixer, 1024);
    EXPECT_LT(start[0], 0.01f);
    EXPECT_NEAR(start.back(), 0.8f, 1e-4);
    // With steps below 0.01 the rise to 0.8 has to spread over more than 80 frames, yet be done
    // within the 1024 mixed.
    EXPECT_LT(MaxStep(start), 0.01f);

    mixer.SetPaused(h, true);
    EXPECT_TRUE(mixer.IsPaused(h));
    // The state changes at the call, before any frame of the ramp down has been mixed.
    EXPECT_FALSE(mixer.IsPlaying(h));
    auto pausing = MixFrames(mixer, 1024);
    EXPECT_LT(MaxStep(pausing), 0.01f);
    EXPECT_EQ(pausing.back(), 0.f);
    // Read after the ramp has been mixed, so that the place compared below is the one where the
    // voice came to rest.
    double at = mixer.Time(h);
    MixFrames(mixer, 4096);
    EXPECT_EQ(mixer.Time(h), at);  // a paused voice keeps its place

    mixer.SetPaused(h, false);
    EXPECT_TRUE(mixer.IsPlaying(h));
    auto resumed = MixFrames(mixer, 1024);
    EXPECT_LT(MaxStep(resumed), 0.01f);
    EXPECT_NEAR(resumed.back(), 0.8f, 1e-4);

    mixer.Stop(h);
    EXPECT_FALSE(mixer.IsPlaying(h));
    auto stopping = MixFrames(mixer, 1024);
    EXPECT_LT(MaxStep(stopping), 0.01f);
    EXPECT_EQ(stopping.back(), 0.f);
    // Counted after the mix that carried the ramp down, since Stop alone does not end the sound.
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST_F(AudioMixerTest, ManyVoicesAtOnceAndHandlesNeverAlias) {
    auto clip = Constant(0.01f, 1.f);
    std::vector<VoiceHandle> voices;
    for (int i = 0; i < mixer.maxVoices(); ++i) voices.push_back(mixer.Play(clip, {}));
    EXPECT_GE(mixer.maxVoices(), 32);
    for (auto h : voices) EXPECT_TRUE(mixer.IsPlaying(h));
    auto out = MixFrames(mixer, 2048);
    // The voices add up, 0.32 for 32 of them. The low level keeps the sum under the clamp at 1.
    EXPECT_NEAR(out.back(), 0.01f * mixer.maxVoices(), 1e-3);

    // With all slots taken the new sound is refused with an empty handle; no running voice is cut
    // off for it.
    EXPECT_FALSE(mixer.Play(clip, {}));
    EXPECT_TRUE(Log::Contains("AudioMixer: every voice is busy, not playing constant"));

    // A freed slot taken by a new voice is not reachable through the old handle.
    mixer.Stop(voices[0]);
    // Lets the stopped voice ramp out, which frees its slot for the next Play.
    MixFrames(mixer, 1024);
    VoiceHandle fresh = mixer.Play(clip, {});
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, voices[0]);
    // Both calls go through the stale handle. If a handle named only a slot, they would mute and
    // stop the fresh voice.
    mixer.SetVolume(voices[0], 0);
    mixer.Stop(voices[0]);
    EXPECT_TRUE(mixer.IsPlaying(fresh));
}

TEST_F(AudioMixerTest, NonsenseParametersAreTamed) {
    auto clip = Constant(0.5f, 1.f);
    EXPECT_FALSE(mixer.Play(nullptr, {}));
    // Bad values do not make Play fail: it still hands out a live handle, and the voice ends in
    // the first mix.
    VoiceHandle h = mixer.Play(clip, {.volume = NAN, .pitch = -3.f, .loop = false, .startTime = 1e9});
    ASSERT_TRUE(h);
    auto out = MixFrames(mixer, 256);
    // A single NaN voice would spoil the whole sum, since NaN plus anything stays NaN.
    for (float v : out) EXPECT_TRUE(std::isfinite(v));
    EXPECT_FALSE(mixer.IsAlive(h));  // started past the end: played out at once
    // Loud voices together are clamped, not wrapped.
    for (int i = 0; i < 8; ++i) mixer.Play(clip, {.volume = 4.f});
    out = MixFrames(mixer, 2048);
    // Even at volume 1 the eight voices would add up to 4.0, so the limit must come from clamping
    // the mix.
    for (float v : out) EXPECT_LE(std::abs(v), 1.f);
}
