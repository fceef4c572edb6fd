// Narrations by language: the set follows the profile's language, and scenes name a clip once.
#include "SoundFixture.h"

#include "core/level/Level.h"
#include "core/main/Main.h"
#include "game/MainSetup.h"
#include "core/main/Services.h"
#include "core/main/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace {

using MS = ManagerSound;

// Checks that narrations come from the current language's set and queue on one channel. Speak
// changes the shared profile and reloads the set; FindNarration then finds a clip by name, or by
// another clip with that name, and PlayNarration plays the set's own clip. The fixture's language
// has no narrations, so a test calls Speak before it looks one up, or boots the root with
// MainSetup::Create, which loads a set itself.
class NarrationSetTest : public SoundWorld {
protected:
    void Speak(const std::string& code) {
        ManagerUser::UserInfo.Language = code;
        MS::ReloadNarrations();
    }
};

TEST_F(NarrationSetTest, TwoNarrationsInARowQueueAndTheSecondStartsWhenTheFirstEnds) {
    Speak("en");
    auto clip = MS::FindNarration("welldone_1");
    ASSERT_TRUE(clip);
    auto* first = MS::PlayNarration(clip);
    auto* second = MS::PlayNarration(MS::FindNarration("greetings_1"));
    ASSERT_TRUE(first && second);
    // The player is freed once its clip ends, so the raw pointer can't be tested afterwards; this
    // Ref turns false instead.
    engine::Ref<ManagerSoundSource> firstRef = first;
    // Narrations play on CH_EFFECT, despite the constant's name. The queued one is listed there
    // before it starts.
    EXPECT_EQ(Channel(MS::CH_EFFECT), (std::vector<ManagerSoundSource*>{first, second}));
    EXPECT_TRUE(Sounding(first));
    EXPECT_FALSE(second->started());
    // StepSeconds adds one frame. For a 2 second clip this runs 118 frames, about 1.97 s, just
    // short of the end; the next call adds 4 and passes it.
    StepSeconds(clip->length() - 0.05f);
    EXPECT_FALSE(second->started());
    StepSeconds(0.05f);
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(Sounding(second));
}

TEST_F(NarrationSetTest, ALanguageChangeSwapsTheSetAndTheSameNamePlaysInTheNewLanguage) {
    Speak("en");
    ManagerSound::Init(ManagerSoundSource::Template(), 1, 1, 1, 1);  // hooks the profile's reload
    auto english = MS::FindNarration("tictactoe_instruction");
    ASSERT_TRUE(english);
    const size_t count = MS::NarrationNames().size();

    // Speak isn't used here: the reload has to come from the profile's own language change.
    ManagerUser::ChangeLanguage("es");
    ASSERT_EQ(MS::NarrationNames().size(), count);
    auto spanish = MS::FindNarration(english);
    ASSERT_TRUE(spanish);
    EXPECT_NE(spanish, english);
    EXPECT_EQ(spanish->name(), english->name());
    // The English clip serves only as a name here; the player gets the Spanish one.
    auto* p = MS::PlayNarration(english);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->clip, spanish);
    // The English set is released; what still plays keeps its own clip.
    EXPECT_EQ(english.use_count(), 1);
}

TEST_F(NarrationSetTest, ANarrationMissingFromTheSetIsLoggedAsAMissingClip) {
    Speak("en");
    EXPECT_EQ(MS::PlayNarration(Clip("not_a_line")), nullptr);
    EXPECT_TRUE(engine::Log::Contains("ManagerSound error: clip is NULL."));
    // Cleared so that the count below covers the null call alone, which logs two errors.
    engine::Log::ClearCaptured();
    EXPECT_EQ(MS::PlayNarration(nullptr), nullptr);
    EXPECT_EQ(engine::Log::Captured().size(), 2u);
    EXPECT_TRUE(engine::Log::Contains("ManagerSound error: AudioClip is null"));
    EXPECT_TRUE(engine::Log::Contains("ManagerSound error: clip is NULL."));
    // A language with no folder (a damaged save) says so and speaks nothing.
    Speak("xx");
    EXPECT_TRUE(MS::NarrationNames().empty());
    EXPECT_TRUE(engine::Log::Contains("ManagerSound error: no narrations in Narrations/xx"));
}

TEST_F(NarrationSetTest, EveryLanguageFolderHoldsTheSameNames) {
    auto stems = [](const std::string& code) {
        std::vector<std::string> out;
        for (auto& p : engine::resources::ListFolder("Narrations/" + code))
            if (p.ends_with(".wav")) out.push_back(engine::files::Stem(p));
        return out;
    };
    // Vectors compare in order, so the folders must list the same names in the same sequence.
    const auto reference = stems("en");
    // An empty reference would let empty folders pass as equal.
    ASSERT_FALSE(reference.empty());
    for (const auto& code : Main::Languages()) EXPECT_EQ(stems(code), reference) << code;
}

TEST_F(NarrationSetTest, TheRootStartsTheManagerAndALevelsSoundsReallyPlay) {
    SingletonState::ResetForTests();
    world->BeginConstruction();
    Main* m = MainSetup::Create();
    world->EndConstruction();
    ASSERT_TRUE(m);
    // A new profile speaks the device's language, one of the nine.
    ASSERT_FALSE(MS::NarrationNames().empty());
    EXPECT_FALSE(MS::MUTED);

    // Adds nothing to Level, so the sounds below are started by Level's own code.
    struct Plain : Level {};
    auto* level = engine::GameObject::Create("Controller")->AddComponent<Plain>();
    level->backgroundSound = Clip("music");
    // A scene names the instruction by its line; any language's clip of that name will do.
    level->instructionSound = Clip("bath_instruction");
    Step();
    auto music = MS::ChannelPlayers(MS::CH_BACKGROUND);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]->clip, level->backgroundSound);
    EXPECT_TRUE(music[0]->loop);
    auto voice = MS::ChannelPlayers(MS::CH_EFFECT);
    ASSERT_EQ(voice.size(), 1u);
    // The made-up clip is swapped for the set's clip of that name, while the music above plays
    // exactly the clip it was given.
    EXPECT_EQ(voice[0]->clip, MS::FindNarration("bath_instruction"));
    EXPECT_TRUE(Sounding(voice[0]));

    // A restart plays the music afresh and stops the instruction.
    level->Restart();
    // Asked for again, since the list taken before the restart may point to players that are gone.
    music = MS::ChannelPlayers(MS::CH_BACKGROUND);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_TRUE(Sounding(music[0]));
    EXPECT_TRUE(MS::ChannelPlayers(MS::CH_EFFECT).empty());
}

TEST_F(NarrationSetTest, AProfileSavedMutedStartsWithTheMusicOff) {
    SingletonState::ResetForTests();
    ManagerUser::DataLoad();
    ManagerUser::UserInfo.Muted = true;
    ASSERT_TRUE(ManagerUser::DataSave());
    // Reset comes after the save, so the muted state checked below has to be read back from the
    // saved profile.
    ManagerUser::Reset();

    world->BeginConstruction();
    MainSetup::Create();
    world->EndConstruction();
    EXPECT_TRUE(ManagerUser::UserInfo.Muted);
    EXPECT_TRUE(MS::MUTED);
    EXPECT_FLOAT_EQ(MS::PlayBackground(Clip("music"))->volume(), 0);
    // Mute leaves effects at full volume.
    EXPECT_FLOAT_EQ(MS::PlayEffect(Clip("click"))->volume(), 1);
}

}  // namespace
