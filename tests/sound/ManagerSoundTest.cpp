// The sound manager's queues: channels, the three flags, the stops and what a stop starts next.
#include "SoundFixture.h"

#include "engine/object/SceneManager.h"

namespace {

using MS = ManagerSound;

class ManagerSoundTest : public SoundWorld {};

TEST_F(ManagerSoundTest, TwoEffectsPlayAtOnceAndTheSecondIsTheHead) {
    auto* a = MS::PlayEffect(Clip("a"));
    auto* b = MS::PlayEffect(Clip("b"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Channel(MS::CH_NARRATION), (std::vector<ManagerSoundSource*>{b, a}));
    EXPECT_TRUE(Sounding(a));
    EXPECT_TRUE(Sounding(b));
    EXPECT_EQ(MS::TypePlayers(MS::TYPE_EFFECT), (std::vector<ManagerSoundSource*>{a, b}));
    EXPECT_TRUE(a->gameObject().scene() == b->gameObject().scene());

    // Each removes itself once its clip has played out.
    StepSeconds(0.5f);
    EXPECT_TRUE(Channel(MS::CH_NARRATION).empty());
    EXPECT_TRUE(MS::TypePlayers(MS::TYPE_EFFECT).empty());
}

TEST_F(ManagerSoundTest, ALowPrioritySoundWaitsSilentlyForTheChannel) {
    // Ended by playing out, or by a stop: either way the waiting loop starts.
    for (bool stopEarly : {false, true}) {
        SCOPED_TRACE(stopEarly ? "stopped" : "played out");
        auto* voice = MS::PlaySound(Clip("voice"), false, 2, MS::FLAG_PRIORITY_LOW, MS::TYPE_NARRATION);
        auto* loop = MS::PlaySound(Clip("loop"), true, 2, MS::FLAG_PRIORITY_LOW, MS::TYPE_EFFECT);
        engine::Ref<ManagerSoundSource> voiceRef = voice;
        EXPECT_TRUE(Sounding(voice));
        EXPECT_FALSE(loop->started());
        EXPECT_FALSE(Sounding(loop));
        EXPECT_EQ(Channel(2), (std::vector<ManagerSoundSource*>{voice, loop}));

        if (stopEarly) {
            MS::StopSound(voice);
            EXPECT_TRUE(Sounding(loop));  // at once, not a frame later
            Step();
        } else {
            Step(15);
            EXPECT_FALSE(Sounding(loop));
            StepSeconds(0.25f);
        }
        EXPECT_FALSE(voiceRef);
        EXPECT_TRUE(Sounding(loop));
        EXPECT_TRUE(loop->source->loop());
        // A looping sound never ends by itself.
        StepSeconds(2.f);
        EXPECT_EQ(Channel(2), (std::vector<ManagerSoundSource*>{loop}));
        MS::StopChannel(2);
        Step();
    }
}

TEST_F(ManagerSoundTest, ABackgroundReplacesTheCurrentOneAtOnce) {
    auto* first = MS::PlayBackground(Clip("music1"));
    engine::Ref<ManagerSoundSource> firstRef = first;
    auto* second = MS::PlayBackground(Clip("music2"));
    EXPECT_EQ(Channel(MS::CH_BACKGROUND), (std::vector<ManagerSoundSource*>{second}));
    EXPECT_EQ(MS::TypePlayers(MS::TYPE_BACKGROUND), (std::vector<ManagerSoundSource*>{second}));
    EXPECT_TRUE(firstRef->IsMarkedForDestroy());
    EXPECT_TRUE(second->loop);
    Step();
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(Sounding(second));
}

TEST_F(ManagerSoundTest, AClearChannelStopsTheWaitingOnesWithoutPlayingThem) {
    auto* a = MS::PlaySound(Clip("a"), false, 5, MS::FLAG_PRIORITY_LOW, MS::TYPE_EFFECT);
    MS::PlaySound(Clip("b"), false, 5, MS::FLAG_PRIORITY_LOW, MS::TYPE_EFFECT);
    MS::PlaySound(Clip("c"), false, 5, MS::FLAG_PRIORITY_LOW, MS::TYPE_EFFECT);
    engine::Audio::ClearPlayed();
    auto* d = MS::PlaySound(Clip("d"), false, 5, MS::FLAG_CLEAR_CHANNEL | MS::FLAG_PRIORITY_HIGH, MS::TYPE_EFFECT);
    EXPECT_TRUE(a->IsMarkedForDestroy());
    EXPECT_EQ(Channel(5), (std::vector<ManagerSoundSource*>{d}));
    EXPECT_EQ(MS::TypePlayers(MS::TYPE_EFFECT), (std::vector<ManagerSoundSource*>{d}));
    // b and c became the head in turn as the channel emptied, but were never started on the way.
    std::vector<std::string> played;
    for (auto& p : engine::Audio::Played()) played.push_back(p.clip);
    EXPECT_EQ(played, (std::vector<std::string>{"d"}));
    EXPECT_FALSE(Sounding(a));
}

TEST_F(ManagerSoundTest, FlagsTakePrecedenceClearThenLowThenHigh) {
    // Low beats high: queued at the end, waiting.
    auto* first = MS::PlaySound(Clip("first"), true, 4, MS::FLAG_PRIORITY_LOW, MS::TYPE_EFFECT);
    auto* both = MS::PlaySound(Clip("both"), true, 4, MS::FLAG_PRIORITY_LOW | MS::FLAG_PRIORITY_HIGH, MS::TYPE_EFFECT);
    EXPECT_EQ(Channel(4), (std::vector<ManagerSoundSource*>{first, both}));
    EXPECT_FALSE(both->started());
    // No flag: neither queued nor played, only listed by type until stopped by type.
    auto* none = MS::PlaySound(Clip("none"), true, 4, 0, MS::TYPE_NARRATION);
    EXPECT_EQ(Channel(4).size(), 2u);
    EXPECT_FALSE(Sounding(none));
    EXPECT_EQ(MS::TypePlayers(MS::TYPE_NARRATION), (std::vector<ManagerSoundSource*>{none}));
    // Any type other than background or narration is listed as an effect.
    auto* odd = MS::PlaySound(Clip("odd"), true, 6, MS::FLAG_PRIORITY_HIGH, 3);
    EXPECT_EQ(MS::TypePlayers(MS::TYPE_EFFECT).back(), odd);
    MS::StopType(MS::TYPE_NARRATION);
    EXPECT_TRUE(MS::TypePlayers(MS::TYPE_NARRATION).empty());
}

TEST_F(ManagerSoundTest, StopTypeStartsTheNextInChannelAndStopsItTooWhenItIsOfThatType) {
    auto* effect = MS::PlaySound(Clip("e"), true, 3, MS::FLAG_PRIORITY_LOW, MS::TYPE_EFFECT);
    auto* narration = MS::PlaySound(Clip("n"), true, 3, MS::FLAG_PRIORITY_LOW, MS::TYPE_NARRATION);
    MS::PlaySound(Clip("e1"), true, 7, MS::FLAG_PRIORITY_LOW, MS::TYPE_EFFECT);
    MS::PlaySound(Clip("e2"), true, 7, MS::FLAG_PRIORITY_LOW, MS::TYPE_EFFECT);
    EXPECT_FALSE(narration->started());

    MS::StopType(9);  // not a type: nothing
    MS::StopType(0);
    EXPECT_EQ(MS::TypePlayers(MS::TYPE_EFFECT).size(), 3u);

    engine::Audio::ClearPlayed();
    MS::StopType(MS::TYPE_EFFECT);
    // Only the narration starts: e2 is passed over rather than started and stopped in one go.
    ASSERT_EQ(engine::Audio::Played().size(), 1u);
    EXPECT_EQ(engine::Audio::Played()[0].clip, "n");
    EXPECT_TRUE(effect->IsMarkedForDestroy());
    EXPECT_TRUE(MS::TypePlayers(MS::TYPE_EFFECT).empty());
    EXPECT_TRUE(Channel(7).empty());
    EXPECT_EQ(Channel(3), (std::vector<ManagerSoundSource*>{narration}));
    EXPECT_TRUE(Sounding(narration));

    MS::StopAll();
    Step();
    for (int ch = 0; ch < MS::MAX_CHANNELS; ++ch) EXPECT_TRUE(Channel(ch).empty()) << ch;
}

TEST_F(ManagerSoundTest, MissingClipsAndBadChannelsAreLoggedAndPlayNothing) {
    const int objects = world->objectCount();
    struct Case {
        engine::AudioClipPtr clip;
        int channel;
        const char* line;
    };
    for (const Case& c : {Case{Clip("x"), 12, "ManagerSound error: channel is (<0) or (>MAX_CHANNELS)."},
                          Case{Clip("x"), -1, "ManagerSound error: channel is (<0) or (>MAX_CHANNELS)."},
                          Case{nullptr, 1, "ManagerSound error: clip is NULL."},
                          Case{nullptr, 12, "ManagerSound error: clip is NULL."}}) {
        engine::Log::ClearCaptured();
        EXPECT_EQ(MS::PlaySound(c.clip, false, c.channel, 1, 2), nullptr);
        EXPECT_TRUE(engine::Log::Contains(c.line)) << c.channel;
        EXPECT_EQ(engine::Log::Captured().size(), 1u);
    }
    EXPECT_EQ(MS::PlayEffect(nullptr), nullptr);
    EXPECT_EQ(MS::PlayBackground(nullptr), nullptr);
    EXPECT_EQ(world->objectCount(), objects);
    // Stops and HitNext on a channel that does not exist do nothing.
    MS::StopChannel(12);
    MS::StopChannel(-3);
    MS::HitNext(40);
    MS::StopSound(nullptr);
}

TEST_F(ManagerSoundTest, AFadeOutStopsAndStartsTheChannelsNextPlayer) {
    MS::Init(ManagerSoundSource::Template(), 1, 0.8f, 1, 1);
    auto* fading = MS::PlaySound(Clip("fading"), true, 6, MS::FLAG_PRIORITY_LOW, MS::TYPE_EFFECT);
    auto* next = MS::PlaySound(Clip("next"), true, 6, MS::FLAG_PRIORITY_LOW, MS::TYPE_EFFECT);
    engine::Ref<ManagerSoundSource> fadingRef = fading;
    EXPECT_FLOAT_EQ(fading->volume(), 0.8f);

    fading->Stop(0.5f);
    fading->Stop(0.5f);  // a second request does not restart the fade
    Step(15);
    EXPECT_NEAR(fading->volume(), 0.4f, 0.01f);
    EXPECT_FALSE(next->started());
    Step(14);
    EXPECT_TRUE(fadingRef);
    EXPECT_NEAR(fading->volume(), 0.8f / 30, 0.01f);
    Step(2);
    EXPECT_FALSE(fadingRef);
    EXPECT_TRUE(Sounding(next));
    EXPECT_EQ(Channel(6), (std::vector<ManagerSoundSource*>{next}));

    // Zero or less stops at once.
    next->Stop(0);
    EXPECT_TRUE(Channel(6).empty());
}

TEST_F(ManagerSoundTest, FirstFreeChannelIsRecomputedWhenItsChannelIsAskedFor) {
    EXPECT_EQ(MS::CH_FIRST_FREE, 1);
    auto* one = MS::PlaySound(Clip("one"), true, 1, MS::FLAG_PRIORITY_HIGH, MS::TYPE_EFFECT);
    EXPECT_EQ(MS::CH_FIRST_FREE, 2);
    MS::PlaySound(Clip("two"), true, 2, MS::FLAG_PRIORITY_HIGH, MS::TYPE_EFFECT);
    EXPECT_EQ(MS::CH_FIRST_FREE, 3);
    MS::PlaySound(Clip("five"), true, 5, MS::FLAG_PRIORITY_HIGH, MS::TYPE_EFFECT);
    EXPECT_EQ(MS::CH_FIRST_FREE, 3);  // another channel: not recomputed
    MS::StopSound(one);
    EXPECT_EQ(MS::CH_FIRST_FREE, 3);  // stops do not recompute it either
    MS::PlaySound(Clip("three"), false, 3, MS::FLAG_PRIORITY_HIGH, MS::TYPE_EFFECT);
    EXPECT_EQ(MS::CH_FIRST_FREE, 1);  // channel 1 is empty again

    // Every channel from 1 up busy: back to 1.
    for (int ch = 1; ch < MS::MAX_CHANNELS; ++ch)
        MS::PlaySound(Clip("busy"), true, ch, MS::FLAG_PRIORITY_HIGH, MS::TYPE_EFFECT);
    EXPECT_EQ(MS::CH_FIRST_FREE, 1);
}

TEST_F(ManagerSoundTest, APausedSoundIsNotCutOffByItsTimer) {
    auto* p = MS::PlayEffect(Clip("paused", 0.5f));
    engine::Ref<ManagerSoundSource> ref = p;
    Step(12);  // 0.2 s played
    p->Pause(true);
    EXPECT_TRUE(p->source->isPaused());
    StepSeconds(1.f);
    ASSERT_TRUE(ref);
    // A paused head is not restarted by a stop in its channel.
    MS::StopSound(MS::PlayEffect(Clip("other")));
    EXPECT_TRUE(p->source->isPaused());
    p->Pause(false);
    Step(17);
    EXPECT_TRUE(ref);
    StepSeconds(0.05f);
    EXPECT_FALSE(ref);
}

TEST_F(ManagerSoundTest, ALowerPitchPlaysTheWholeClipBeforeTheStop) {
    auto* p = MS::PlayEffect(Clip("slow", 0.5f));
    p->SetPitch(0.5f);
    engine::Ref<ManagerSoundSource> ref = p;
    StepSeconds(0.9f);
    EXPECT_TRUE(ref);
    StepSeconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(ManagerSoundTest, APlayerDestroyedElsewhereLeavesNothingBehind) {
    auto* gone = MS::PlaySound(Clip("gone"), true, 8, MS::FLAG_PRIORITY_LOW, MS::TYPE_NARRATION);
    auto* waiting = MS::PlaySound(Clip("waiting"), true, 8, MS::FLAG_PRIORITY_LOW, MS::TYPE_NARRATION);
    engine::Destroy(&gone->gameObject());
    // Until the end of the frame it is still listed, and a stop on it is still fine.
    MS::HitNext(8);
    EXPECT_FALSE(waiting->started());
    Step();
    // Freed: dropped from its lists, and its channel moved on.
    EXPECT_EQ(Channel(8), (std::vector<ManagerSoundSource*>{waiting}));
    EXPECT_EQ(MS::TypePlayers(MS::TYPE_NARRATION), (std::vector<ManagerSoundSource*>{waiting}));
    EXPECT_TRUE(Sounding(waiting));
    MS::StopSound(gone);  // a stale pointer: not listed, not touched
    MS::SetNarrationVolume(0.5f);
    MS::StopType(MS::TYPE_NARRATION);
    MS::StopSound(waiting);  // stopped twice in one frame
    Step();
    EXPECT_TRUE(Channel(8).empty());
}

TEST_F(ManagerSoundTest, PlayersSurviveSceneChanges) {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("A", [](engine::Scene) { engine::GameObject::Create("a"); });
    engine::SceneManager::Register("B", [](engine::Scene) { engine::GameObject::Create("b"); });
    engine::SceneManager::LoadSceneAsync("A");
    Step(2);
    auto* music = MS::PlayBackground(Clip("music"));
    engine::Ref<ManagerSoundSource> ref = music;
    engine::SceneManager::LoadSceneAsync("B");
    Step(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "B");
    EXPECT_TRUE(ref);
    EXPECT_TRUE(Sounding(music));
}

}  // namespace
