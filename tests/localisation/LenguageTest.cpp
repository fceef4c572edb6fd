/*
 * Drives the language screen through its button callback and the back key, and checks what a
 * choice sets off. A known code goes into the saved profile and raises the profile's change event;
 * the screen then raises its own event and reloads the scene that was active when it opened. The
 * fixture listens to both events separately, because an unknown code stops at the first and still
 * passes through the second.
 */
#include "LocalisationFixture.h"

#include "core/localisation/Lenguage.h"
#include "core/scenes/ManagerScenes.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"

namespace {

class LenguageTest : public LocalisationWorld {
protected:
    void SetUp() override {
        LocalisationWorld::SetUp();
        // The event is static, so handlers left from an earlier test would still be called.
        Menu::Lenguage::OnLenguageChange.Clear();
        // The narration set reloads on the profile's change (tests/sound plays the reloaded set).
        profileChange = ManagerUser::OnChangeLenguage.Subscribe([this] { ++narrationReloads; });
        // Runs with the counter already subscribed, so a load that raised the change event would
        // upset the expected counts.
        ManagerUser::DataLoad();
        screenChange =
            Menu::Lenguage::OnLenguageChange.Subscribe([this](const std::string& code) { raised.push_back(code); });
    }
    // The handlers capture this fixture and are unhooked before it goes away. The active scene is
    // static too and must not carry over into the next test.
    void TearDown() override {
        profileChange.Reset();
        screenChange.Reset();
        ManagerScenes::activeScene.reset();
        LocalisationWorld::TearDown();
    }
    // Opens the screen as if over `activeScene`, under a root that it takes along when it closes.
    // Calls and log are cleared last, so a test sees what its own action caused and nothing from
    // the opening.
    Menu::Lenguage* Open(const std::string& activeScene) {
        ManagerScenes::activeScene = activeScene;
        world->BeginConstruction();
        auto* root = engine::GameObject::Create("Lenguage");
        auto* screen = engine::GameObject::Create("Panel", &root->transform())->AddComponent<Menu::Lenguage>();
        screen->subsceneParent = root;
        world->EndConstruction();
        Step();
        testing_support::ClearCalls();
        engine::Log::ClearCaptured();
        return screen;
    }
    // The scene names passed to TransitionLoad, in call order.
    static std::vector<std::string> Transitions() {
        std::vector<std::string> out;
        for (const auto& c : testing_support::Calls())
            if (c.fn == testing_support::Fn::TransitionLoad) out.push_back(c.text);
        return out;
    }
    int narrationReloads = 0;
    engine::Subscription profileChange, screenChange;
    std::vector<std::string> raised;
};

}  // namespace

TEST_F(LenguageTest, ChoosingKoreanInTheHubSavesReloadsNarrationsAndTheHub) {
    auto* screen = Open("Menu");
    EXPECT_TRUE(Menu::Lenguage::lenguageOpened);
    screen->CallbackLenguageButton("ko");
    EXPECT_EQ(ManagerUser::UserInfo.Language, "ko");
    EXPECT_EQ(narrationReloads, 1);
    EXPECT_EQ(raised, std::vector<std::string>{"ko"});
    EXPECT_EQ(Transitions(), std::vector<std::string>{"Menu"});
    EXPECT_TRUE(engine::Log::Contains("Language changed to: ko"));
    // The reload takes the screen away with the hub.
    engine::Destroy(screen->subsceneParent);
    // The open flag is checked after a step, once the destroyed screen is gone.
    Step();
    EXPECT_FALSE(Menu::Lenguage::lenguageOpened);

    // What a restart reads back.
    ManagerUser::Reset();
    ManagerUser::DataLoad();
    EXPECT_EQ(ManagerUser::UserInfo.Language, "ko");
}

TEST_F(LenguageTest, InTheLobbyTheLobbyReloads) {
    Open("Lobby")->CallbackLenguageButton("ru");
    EXPECT_EQ(Transitions(), std::vector<std::string>{"Lobby"});
    EXPECT_EQ(ManagerUser::UserInfo.Language, "ru");
}

// The profile refuses the code and keeps its language, so no narration reloads. The screen does
// not look at that outcome: it raises its event with "xx" and reloads the hub regardless.
TEST_F(LenguageTest, AnUnknownCodeIsIgnoredButTheScreenStillReloads) {
    const std::string before = ManagerUser::UserInfo.Language;
    Open("Menu")->CallbackLenguageButton("xx");
    EXPECT_TRUE(engine::Log::Contains("Not found!"));
    EXPECT_EQ(ManagerUser::UserInfo.Language, before);
    EXPECT_EQ(narrationReloads, 0);
    EXPECT_EQ(raised, std::vector<std::string>{"xx"});
    EXPECT_TRUE(engine::Log::Contains("Language changed to: xx"));
    EXPECT_EQ(Transitions(), std::vector<std::string>{"Menu"});
}

TEST_F(LenguageTest, BackKeyClosesTheWholeScreenWithoutAChange) {
    auto* screen = Open("Menu");
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> root(screen->subsceneParent);
    engine::Input::FeedKey(engine::Key::Escape, true);
    Step();
    engine::Input::FeedKey(engine::Key::Escape, false);
    Step();
    EXPECT_FALSE(root);
    EXPECT_FALSE(Menu::Lenguage::lenguageOpened);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(Transitions().empty());
}
