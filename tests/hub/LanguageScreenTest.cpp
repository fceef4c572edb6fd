// The language screen over the hub and the lobby, and a first run on a language the game lacks.
#include "HubFixture.h"

#include "core/localisation/Labels.h"
#include "engine/ui/Text.h"
#include "shell/dropdown/Desplegable.h"

namespace {
// Plays the language choice through taps and frame steps, then compares the saved language, the
// active scene and the captions with the label table. LabelText gives an empty string for a
// missing object or Text, so a lost caption shows up as a failed comparison, not a crash. The
// language screen comes up additively over the hub or from the lobby's button, and a test waits
// for one of its language buttons before tapping. After a choice, results are read only once the
// transition has ended.
std::string LabelText(const std::string& object) {
    auto* go = engine::GameObject::Find(object);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}
}  // namespace

TEST_F(HubTest, FirstRunOnAnUnknownLanguageFallsBackToSpanish) {
    Boot("Menu", "ca");
    game->Step(10);
    EXPECT_TRUE(engine::Log::Contains("Final language: es"));
    EXPECT_EQ(LabelText("PageWildTitle"), Labels::Text("menu.world.wild", "es"));
}

TEST_F(HubTest, ChoosingKoreanInTheHubSavesAndReloadsTheHubInKorean) {
    BootHub();
    services::LoadAdditiveMerge("Lenguage");
    ASSERT_TRUE(game->StepUntil([] { return engine::GameObject::Find("Language_ko") != nullptr; }, 30));
    game->Step(2);
    ASSERT_TRUE(game->TapObject("Language_ko"));
    ASSERT_TRUE(game->TapObject("Language_ru"));  // too late: the curtain is already on its way
    ASSERT_TRUE(game->StepUntil([] { return !Transition::IsRunning(); }, 60 * 4));
    EXPECT_EQ(ManagerUser::UserInfo.Language, "ko");
    // The hub was Menu before the choice as well, so this name alone proves no reload; the
    // vanished screen and the Korean captions below do.
    EXPECT_EQ(game->ActiveSceneName(), "Menu");
    EXPECT_EQ(engine::GameObject::Find("Lenguage"), nullptr);
    EXPECT_EQ(LabelText("PageWildTitle"), Labels::Text("menu.world.wild", "ko"));
    EXPECT_EQ(LabelText("Label_Tic-Tac-Toe"), Labels::Text("game.tictactoe", "ko"));
    EXPECT_TRUE(engine::Log::Contains("Language changed to: ko"));
}

TEST_F(HubTest, TheDropDownCannotBeReachedThroughTheLanguageScreen) {
    BootHub();
    auto* dropdown = engine::GameObject::Find("Desplegable");
    ASSERT_TRUE(dropdown);
    services::LoadAdditiveMerge("Lenguage");
    ASSERT_TRUE(game->StepUntil([] { return engine::GameObject::Find("Language_ko") != nullptr; }, 30));
    game->Step(2);
    // A true result here doesn't mean that the button reacted: the tap has to be made, and the
    // drop-down must still be closed 30 steps later.
    ASSERT_TRUE(game->TapObject("OptionsButton"));  // under the backdrop
    game->Step(30);
    EXPECT_FALSE(dropdown->GetComponentInChildren<Desplegable>()->isOpened());
    EXPECT_TRUE(engine::GameObject::Find("Lenguage"));
}

TEST_F(HubTest, ChoosingALanguageInTheLobbyReturnsToTheLobby) {
    Boot("Lobby");
    game->Step(5);
    ASSERT_TRUE(game->TapObject("LanguageButton"));
    ASSERT_TRUE(game->StepUntil([] { return engine::GameObject::Find("Language_ru") != nullptr; }, 30));
    game->Step(2);
    ASSERT_TRUE(game->TapObject("Language_ru"));
    ASSERT_TRUE(game->StepUntil([] { return !Transition::IsRunning(); }, 60 * 4));
    EXPECT_EQ(game->ActiveSceneName(), "Lobby");
    EXPECT_EQ(ManagerUser::UserInfo.Language, "ru");
    EXPECT_EQ(LabelText("PlayText"), Labels::Text("lobby.play", "ru"));

    // And the screen opens again for a second change of mind.
    game->Step(30);
    ASSERT_TRUE(game->TapObject("LanguageButton"));
    EXPECT_TRUE(game->StepUntil([] { return engine::GameObject::Find("Language_ko") != nullptr; }, 30));
}
