// The application root: its start-up, the singleton rules and its answers to the level events.
#include <vector>

#include "CoreFixture.h"
#include "game/MainSetup.h"
#include "core/sound/ManagerSound.h"
#include "core/sound/ManagerSoundSource.h"
#include "engine/device/Device.h"
#include "engine/object/SceneManager.h"

namespace {

// Checks the application root by comparing the ordered list of recorded service calls with the
// expected one. The root subscribes to the level's static events when it is set up, so a level
// that starts, scores, answers or ends reaches the root's handlers without knowing about it. Tests
// create the root first, then a level, and clear the recorded calls just before the action of
// interest. Some handlers are also called directly, to try a null level or to leave the level's
// own calls out of the list.
class PlainLevel : public Level {};

class MainTest : public CoreWorld {
protected:
    PlainLevel* MakeLevel() {
        auto* l = engine::GameObject::Create("Controller")->AddComponent<PlainLevel>();
        // The name and clips are set before the first Step, because the level's start event makes
        // the root read them.
        l->gameName = "Memory";
        l->backgroundSound = TestClip("music");
        l->instructionSound = TestClip("instruction");
        return l;
    }
};

TEST_F(MainTest, StartUpRunsInOrderAndSubscribesToTheLevelEvents) {
    // Switched off first, so that finding it on afterwards proves the root's start-up did it.
    engine::Device::SetKeepAwake(false);
    Main* m = MakeMain();
    EXPECT_EQ(Main::Instance(), m);
    EXPECT_TRUE(engine::Log::Contains("####### MAIN AWAKE #######"));
    // The list is compared in order: the profile is loaded before anything else, the sound manager
    // is set up before the mute state is asked for, and the star count is read before its label is
    // written.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{
                               "DataLoad", "ClearAdvertisment", "SeedMoney 99", "SoundInit", "IsMuted",
                               "ScenesInitialize", "StarsAmount", "SetLabelText 500", "LoadAdditiveMerge Desplegable",
                               "SubscribeDropDown"}));
    EXPECT_TRUE(engine::Device::KeepAwake());
    EXPECT_EQ(m->wrongColorStart, engine::Color(1, 0, 0, 0));
    // Exactly one subscriber per event. A second one would make each sound, payment or save happen
    // twice.
    for (auto* e : {&Level::OnStart, &Level::OnRestart, &Level::OnScore, &Level::OnCongrats, &Level::OnEnd,
                    &Level::OnAnswerGood, &Level::OnAnswerWrong})
        EXPECT_EQ(e->Count(), 1u);
    EXPECT_TRUE(Level::OnNext.Empty());
    EXPECT_EQ(Main::GameName, "Moonpuffs");
    EXPECT_EQ(Main::Languages().size(), 9u);
}

TEST_F(MainTest, ASecondMainDestroysItselfWithoutLoadingTheProfileAgain) {
    Main* first = MakeMain();
    Step();
    world->BeginConstruction();
    auto* go = engine::GameObject::Create("Main");
    go->AddComponent<Main>();
    // The reference is taken while the object still exists. It tests false once the object is
    // destroyed, which a raw pointer could not tell.
    engine::Ref<engine::GameObject> second(go);
    world->EndConstruction();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Main::Instance(), first);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::DataLoad), 1);
    EXPECT_EQ(engine::Log::Count("####### MAIN AWAKE #######"), 1);
    EXPECT_EQ(Level::OnEnd.Count(), 1u);  // only the first subscribed
}

TEST_F(MainTest, InstanceGivesNothingOnceQuittingAndNeverCreatesOne) {
    EXPECT_EQ(Main::Instance(), nullptr);
    // No profile load means that asking for the instance did not quietly build a root.
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::DataLoad), 0);
    MakeMain();
    ASSERT_NE(Main::Instance(), nullptr);
    engine::Application::Quit();
    // The root made above has not been removed by the test, yet Instance answers null as soon as
    // quitting has begun.
    EXPECT_EQ(Main::Instance(), nullptr);
    // Nothing new is set up while quitting either.
    world->BeginConstruction();
    engine::GameObject::Create("Main")->AddComponent<Main>();
    world->EndConstruction();
    // Still the single load from MakeMain: the root added during quitting did not run its set-up.
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::DataLoad), 1);
}

TEST_F(MainTest, StartAndRestartPlayTheLevelsSounds) {
    MakeMain();
    auto* l = MakeLevel();
    // Drops the root's start-up calls, so that the next list holds just what the level's start
    // causes.
    testing_support::ClearCalls();
    Step();  // the level starts
    const void* music = l->backgroundSound.get();
    // The first call comes from the level itself, and the rest from the root's answer to OnStart.
    // The old music is stopped before the new one begins.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"DropDownSetModeBack", "StopType Narration", "StopType Background",
                                                     "PlayBackground looped", "PlayNarration", "DropDownOnStartLevel"}));
    // Passing the clip's address narrows the count to calls made with that clip, which the names
    // alone do not show.
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayBackground, music), 1);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayNarration, l->instructionSound.get()), 1);

    testing_support::ClearCalls();
    l->Restart();
    // Compared with a start, a restart plays the music again but not the instruction, and leaves
    // the drop-down's back mode alone.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"StopType Narration", "StopType Background", "PlayBackground looped",
                                                     "DropDownOnStartLevel"}));

    // Without music or instruction the start stops only the narrations.
    testing_support::ClearCalls();
    l->backgroundSound = nullptr;
    l->playInstructionOnEnter = false;
    // Called directly, so only the root's handler runs and the level's own start adds nothing to
    // the list.
    Main::Instance()->OnStartLevel(l);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"StopType Narration", "DropDownOnStartLevel"}));
    testing_support::ClearCalls();
    // A null level is ignored completely: not even the narrations are stopped.
    Main::Instance()->OnStartLevel(nullptr);
    Main::Instance()->OnRestartLevel(nullptr);
    EXPECT_TRUE(testing_support::Calls().empty());
}

TEST_F(MainTest, EndSavesOnVictoryOnlyAndOpensTheFinishScreenEitherWay) {
    MakeMain();
    auto* l = MakeLevel();
    Step();
    // Both outcomes use the same level. The second End comes while the game is already finished,
    // and still raises the event.
    for (bool won : {true, false}) {
        testing_support::ClearCalls();
        engine::Log::ClearCaptured();
        l->End(won);
        std::vector<std::string> expected{"StopType Narration", "StopType Effect", "StopType Background",
                                          "SetFinishScreenLevel", "LoadAdditiveMerge FinishScreen"};
        // The save goes to the front because a won game is stored before the sounds stop and the
        // finish screen is loaded. A lost game differs only in lacking this call.
        if (won) expected.insert(expected.begin(), "DataSave");
        EXPECT_EQ(CallNames(), expected) << "victory " << won;
        EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::SetFinishScreenLevel, l), 1);
        EXPECT_TRUE(engine::Log::Contains("OnEndLevel"));
        EXPECT_TRUE(engine::Log::Contains("OnEndLevel 2"));
    }
    testing_support::ClearCalls();
    engine::Log::ClearCaptured();
    Main::Instance()->OnEndLevel(nullptr);
    EXPECT_TRUE(testing_support::Calls().empty());
    // The first line is logged before the level is checked for null and the second after it, so a
    // null level leaves just the first.
    EXPECT_TRUE(engine::Log::Contains("OnEndLevel"));
    EXPECT_FALSE(engine::Log::Contains("OnEndLevel 2"));
}

TEST_F(MainTest, AnswersScoreAndVoices) {
    Main* m = MakeMain();
    auto* l = MakeLevel();
    Step();
    testing_support::ClearCalls();
    l->Answer(true);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, m->goodAnswer.get()), 1);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"PlayEffect", "StarsExplosion 90"}));

    testing_support::ClearCalls();
    l->Answer(false);
    // An assertion that stops the test, since the next statement reads the first recorded call by
    // index.
    ASSERT_EQ(CallNames(), (std::vector<std::string>{"PlayEffect", "FadeTo"}));
    const void* played = testing_support::Calls()[0].object;
    // The clip is picked from a pool of two, so either one is right.
    EXPECT_TRUE(played == m->wrongAnswer[0].get() || played == m->wrongAnswer[1].get());

    testing_support::ClearCalls();
    l->AddScore(10);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, m->scorePointsSound.get()), 1);

    testing_support::ClearCalls();
    // Paying 3 adds three steps to a plain good answer: the stars are collected, the profile is
    // saved with them, and then the star text is animated.
    m->OnAnswerGoodLevel(l, 3);
    // Without flying stars on this bare root the stars are credited (and saved) at once.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"PlayEffect", "StarsExplosion 90", "Collect 3", "DataSave",
                                                     "PlayAnimation StarsTextGet"}));

    // Empty pools play nothing; a collect of 0 pays nothing.
    testing_support::ClearCalls();
    m->Greetings();
    m->OnAnswerWrongLevelVoice(l);
    m->WellDone(0);
    EXPECT_TRUE(testing_support::Calls().empty());
    // This pool has clips on the bare root, so a sound plays before the 5 stars are paid.
    m->Laugh(5);
    EXPECT_EQ(CallNames(),
              (std::vector<std::string>{"PlayEffect", "Collect 5", "DataSave", "PlayAnimation StarsTextGet"}));

    testing_support::ClearCalls();
    m->OnClickBack();
    // The background channel is missing from the stops: the music goes on while the menu is being
    // loaded.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"StopType Narration", "StopType Effect", "PlayEffect",
                                                     "TransitionLoad Menu"}));
}

TEST_F(MainTest, SetupLoadsEveryClipAndHandsTheSoundPlayerTemplateToTheSoundManager) {
    world->BeginConstruction();
    Main* m = MainSetup::Create();
    world->EndConstruction();
    EXPECT_EQ(Main::Instance(), m);
    EXPECT_EQ(m->gameObject().name, "Main");
    // Adds up the resource names over the whole clip table. A field with one clip counts 1 and a
    // pool counts each of its names, so the total must equal the number of load requests.
    size_t asked = 0;
    for (const auto& entry : MainSetup::Clips()) asked += entry.resources.size();
    EXPECT_EQ(size_t(testing_support::CountCalls(testing_support::Fn::LoadClip)), asked);
    EXPECT_EQ(MainSetup::Clips().size(), 18u);  // every clip field and pool of the root
    // The build renders every sound the root names, so every pool is full.
    EXPECT_EQ(m->laughs.size(), 2u);
    EXPECT_TRUE(m->clickButtonMenu);
    EXPECT_FALSE(engine::Log::ContainsFragment("AudioClip not found"));
    ASSERT_TRUE(m->SoundSource);
    // The recorded argument is the address of the root's field itself, not of the object it refers
    // to.
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::SoundInit, &m->SoundSource), 1);

    // A voice now really plays: one player on the effect channel, built from the root's template.
    m->Laugh(0);
    // The laugh is looked up on CH_NARRATION, where it must have created exactly one player.
    auto players = ManagerSound::ChannelPlayers(ManagerSound::CH_NARRATION);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->gameObject().name, "SoundSource");
    EXPECT_TRUE(players[0]->clip == m->laughs[0] || players[0]->clip == m->laughs[1]);
}

}  // namespace
