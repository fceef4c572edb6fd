// Volumes: clamps, maxima, the global volume, mute, and the random volume of a sound descriptor.
#include "SoundFixture.h"

#include "core/sound/AnimationSoundEvent.h"
#include "core/sound/SkeletalEventSound.h"
#include "engine/core/Random.h"

namespace {

using MS = ManagerSound;

// Checks the volume a player ends up with: its type's maximum times the type's setting times the
// global volume, with mute forcing music to zero. The second to fourth arguments of Init are the
// maxima for background, effects and narrations, so tests that need particular levels start the
// manager again before playing. Descriptors and event components are then played to see that they
// follow the same volumes and channels.
class VolumeTest : public SoundWorld {};

TEST_F(VolumeTest, SettersClampAndScaleByTheirMaximum) {
    struct Case {
        float max, volume, expected;
    };
    // Numbers above 1 count as percentages, for maximum and volume alike: 50 gives 0.5, and a
    // maximum of 4 is 0.04, so 0.5 of it is 0.02. Results stay within 0 to 1.
    for (const Case& c : {Case{1, 50, 0.5f}, Case{1, 150, 1}, Case{1, -1, 0}, Case{1, 0.3f, 0.3f}, Case{1, 100, 1},
                          Case{0.5f, 1, 0.5f}, Case{4, 0.5f, 0.02f}, Case{200, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "max " << c.max << " volume " << c.volume);
        MS::Init(ManagerSoundSource::Template(), 1, c.max, 1, 1);
        auto* live = MS::PlayEffect(Clip("live"));
        MS::SetEffectVolume(c.volume);
        EXPECT_FLOAT_EQ(MS::VOLUME_EFFECTS, c.expected);
        EXPECT_FLOAT_EQ(live->volume(), c.expected);  // reaches a sound already playing
        EXPECT_FLOAT_EQ(MS::PlayEffect(Clip("new"))->volume(), c.expected);
        // Leaves no player behind for the next case.
        MS::StopAll();
    }
}

TEST_F(VolumeTest, TheGlobalVolumeScalesEveryTypeAndEachSetterOnlyItsOwn) {
    MS::Init(ManagerSoundSource::Template(), 0.5f, 1, 0.8f, 1);
    auto* music = MS::PlayBackground(Clip("music"));
    auto* effect = MS::PlayEffect(Clip("effect"));
    // Played by type because PlayNarration would look for the clip in the language's set, where it
    // isn't.
    auto* voice = MS::PlaySound(Clip("voice"), false, 2, MS::FLAG_PRIORITY_LOW, MS::TYPE_NARRATION);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_FLOAT_EQ(voice->volume(), 0.8f);

    MS::SetGlobalVolume(0.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    EXPECT_FLOAT_EQ(effect->volume(), 0.5f);
    EXPECT_FLOAT_EQ(voice->volume(), 0.4f);

    // A setter works from the maximum, not the current level: 0.8 x 0.5 x 0.5 global = 0.2.
    MS::SetNarrationVolume(0.5f);
    EXPECT_FLOAT_EQ(voice->volume(), 0.2f);
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    EXPECT_FLOAT_EQ(effect->volume(), 0.5f);
}

TEST_F(VolumeTest, MuteSilencesOnlyTheMusicAndTwiceRestoresIt) {
    MS::Init(ManagerSoundSource::Template(), 0.7f, 1, 1, 1);
    auto* music = MS::PlayBackground(Clip("music"));
    auto* effect = MS::PlayEffect(Clip("effect"));
    // Mute is a toggle that returns the new state.
    EXPECT_TRUE(MS::Mute());
    EXPECT_TRUE(MS::MUTED);
    EXPECT_FLOAT_EQ(music->volume(), 0);
    EXPECT_FLOAT_EQ(effect->volume(), 1);
    EXPECT_FLOAT_EQ(MS::PlayBackground(Clip("music2"))->volume(), 0);  // new music starts silent too
    EXPECT_FALSE(MS::Mute());
    EXPECT_FLOAT_EQ(MS::VOLUME_BACKGROUND, 0.7f);
    // The channel is asked for its player because music2 was played after the first pointer was
    // taken.
    EXPECT_FLOAT_EQ(MS::ChannelPlayers(MS::CH_BACKGROUND)[0]->volume(), 0.7f);
}

TEST_F(VolumeTest, ADescriptorDrawsItsVolumeAndPitchWithinTheTypesVolume) {
    // A fixed seed makes the draws the same on each run.
    engine::Random::Seed(7);
    MS::Init(ManagerSoundSource::Template(), 1, 0.5f, 1, 1);
    // The first range is pitch, the second volume. Volume is scaled by the effects maximum of 0.5,
    // so 0.5 to 1 becomes 0.25 to 0.5.
    MS::Setup effect{Clip("pop"), MS::Setup::Type::Effect, {0.8f, 1.2f}, {0.5f, 1.f}};
    for (int i = 0; i < 20; ++i) {
        auto* p = effect.Play();
        ASSERT_TRUE(p);
        // Effect descriptors go to CH_NARRATION, whatever the constant's name suggests.
        EXPECT_EQ(p->channel, MS::CH_NARRATION);
        EXPECT_GE(p->volume(), 0.25f);
        EXPECT_LE(p->volume(), 0.5f);
        EXPECT_GE(p->pitch(), 0.8f);
        EXPECT_LE(p->pitch(), 1.2f);
    }
    // A muted background stays muted when a descriptor plays one.
    MS::Mute();
    MS::Setup music{Clip("music"), MS::Setup::Type::Background};
    auto* m = music.Play();
    EXPECT_EQ(m->channel, MS::CH_BACKGROUND);
    EXPECT_FLOAT_EQ(m->volume(), 0);
    // A descriptor with no clip returns null and logs the error instead of playing.
    EXPECT_EQ(MS::Setup{}.Play(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("ManagerSound error: clip is NULL."));
}

TEST_F(VolumeTest, AnimationAndSkeletonEventsPlayTheirSounds) {
    auto* go = engine::GameObject::Create("Pet");
    auto* anim = go->AddComponent<AnimationSoundEvent>();
    anim->sound = Clip("step");
    anim->sound2 = Clip("hum");
    EXPECT_EQ(anim->PlaySound()->channel, MS::CH_NARRATION);
    // One type governs both sounds and is read at each play, so changing it between calls takes
    // effect at once.
    anim->type = AnimationSoundEvent::Type::Background;
    auto* hum = anim->PlaySound2();
    EXPECT_EQ(hum->clip, anim->sound2);
    EXPECT_TRUE(hum->loop);
    anim->type = AnimationSoundEvent::Type::Narration;
    // A narration is looked up in the language's set; this clip is not one.
    EXPECT_EQ(anim->PlaySound(), nullptr);

    auto* skel = go->AddComponent<SkeletalEventSound>();
    skel->events = {{"splash", Clip("splash")}, {"bubble", Clip("bubble1")}, {"bubble", Clip("bubble2")}};
    // The names are checked only after a frame has run.
    Step();
    // Names follow the events in order and keep duplicates.
    EXPECT_EQ(skel->names, (std::vector<std::string>{"splash", "bubble", "bubble"}));
    auto* bubble = skel->HandleEvent("bubble");
    ASSERT_TRUE(bubble);
    // With a repeated name, the first entry wins.
    EXPECT_EQ(bubble->clip->name(), "bubble1");
    EXPECT_EQ(skel->HandleEvent("jump"), nullptr);
    // Emptied with no frame in between, so the names may still list "splash"; the lookup has to
    // cope with the sound being gone.
    skel->events.clear();
    EXPECT_EQ(skel->HandleEvent("splash"), nullptr);
}

}  // namespace
