// The language screen as its scene builds it, driven by taps as a child would.
#include <gtest/gtest.h>

#include "core/localisation/Dict.h"
#include "core/localisation/Lenguage.h"
#include "core/localisation/LenguageScene.h"
#include "core/main/BuildSwitches.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "engine/io/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Text.h"
#include "harness/GameHarness.h"

namespace {

// Runs the language scene alone inside the game harness. Each test calls Boot itself, because the
// profile language has to be chosen before the harness is made.
class LenguageScene : public ::testing::Test {
protected:
    // Empties the scene registry and registers just this scene, with registerGame off. The
    // recorded calls are cleared before the three frames, so a transition started merely by
    // showing the screen would be counted too.
    void Boot(const std::string& language) {
        engine::SceneManager::ClearRegistry();
        Menu::RegisterLenguage();
        testing_support::HarnessOptions o;
        o.registerGame = false;
        o.lang = language;
        h = std::make_unique<testing_support::GameHarness>(o);
        ManagerUser::Reset();
        ManagerUser::DataLoad();
        testing_support::ClearCalls();
        h->Step(3);
    }
    void TearDown() override {
        // The harness goes first, so the fonts are cleared when its scene is no longer there to
        // draw with them.
        h.reset();
        engine::text::Fonts::Clear();  // the engine keeps its fonts open for the next run
        ManagerUser::Reset();
    }
    std::unique_ptr<testing_support::GameHarness> h;
};

}  // namespace

TEST_F(LenguageScene, NineButtonsNamedInTheirLanguageTheOneInUseMarkedAndTheTitleInTheProfiles) {
    Boot("ru");
    for (const std::string& code : BuildSwitches::Languages()) {
        auto* button = engine::GameObject::Find("Language_" + code);
        // Buttons are found by object name, "Language_" plus the code, which the tap tests rely on
        // as well.
        ASSERT_TRUE(button) << code;
        auto* lb = button->GetComponent<Menu::LenguageButton>();
        ASSERT_TRUE(lb);
        EXPECT_EQ(lb->code, code);
        EXPECT_EQ(button->GetComponentInChildren<engine::Text>()->text, Quobble::Dict::FromCode(code));
        // Only the language in use wears the star.
        EXPECT_EQ(button->transform().Find("Chosen") != nullptr, code == "ru") << code;
    }
    EXPECT_EQ(engine::GameObject::Find("Title")->GetComponent<engine::Text>()->text, "Язык");
    EXPECT_TRUE(Menu::Lenguage::lenguageOpened);
    // Saves a picture only when the environment variable names a folder; the result of the test
    // does not depend on it.
    if (const char* dir = std::getenv("MOONPUFFS_REVIEW_DIR")) h->Screenshot(std::string(dir) + "/lenguage_ru.png");
}

TEST_F(LenguageScene, TappingKoreanChoosesIt) {
    Boot("en");
    EXPECT_EQ(engine::GameObject::Find("Choose")->GetComponent<engine::Text>()->text, "Choose your language");
    ASSERT_TRUE(h->TapObject("Language_ko"));
    EXPECT_EQ(ManagerUser::UserInfo.Language, "ko");
    // Exactly one transition: a tap, with its press and release, must not choose twice.
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::TransitionLoad), 1);
    EXPECT_TRUE(engine::Log::Contains("Language changed to: ko"));
}

TEST_F(LenguageScene, CloseButtonTakesTheScreenAway) {
    Boot("en");
    ASSERT_TRUE(h->TapObject("CloseButton"));
    // Gives the world a frame to remove the destroyed objects before Find looks for them.
    h->Step();
    EXPECT_EQ(engine::GameObject::Find("Language_ko"), nullptr);
    EXPECT_EQ(ManagerUser::UserInfo.Language, "en");
    EXPECT_FALSE(Menu::Lenguage::lenguageOpened);
}
