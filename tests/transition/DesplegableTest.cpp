// The options drop-down: its modes, the slide and its rejected second tap, the music button and the
// events that reach the root.
#include "OverlayFixture.h"

using engine::Log;

namespace {
// The closed panel sits at x = 0. The open position is read from a second object that serves as a
// marker and whose own image is disabled, so the tests need no fixed number for it.
float PanelX(Desplegable& d) { return overlayui::AnchoredPosition(d.backgroundRectTransform.get()).x; }
float OpenX(Desplegable& d) { return overlayui::AnchoredPosition(d.backgroundRectTransformOpened.get()).x; }
// The language button stands in for the buttons on the panel, as they are expected to fade
// together.
float ButtonsAlpha(Desplegable& d) { return overlayui::GetColor(d.languageButtonImage.get()).a; }
}  // namespace

TEST_F(OverlayGame, DropDownWakesOnceAndStartsClosedAndHidden) {
    EXPECT_EQ(Log::Count("Desplegable: OnAwakeCallback"), 1);
    EXPECT_EQ(PanelX(D()), 0.f);
    EXPECT_FALSE(overlayui::ImageEnabled(D().backgroundRectTransformOpened.get()));
    EXPECT_EQ(ButtonsAlpha(D()), 0.f);
    EXPECT_EQ(overlayui::GetColor(D().languageText.get()), engine::Color::Clear());
    EXPECT_EQ(overlayui::GetText(D().languageText.get()), "EN");
    // The buttons ride on the panel.
    EXPECT_EQ(D().languageButtonImage->transform().parent(), &D().backgroundRectTransform->transform());
    EXPECT_EQ(D().soundButtonimage->transform().parent(), &D().backgroundRectTransform->transform());
}

TEST_F(OverlayGame, ModesShowTheirControls) {
    // The three flags are the expected active states of the panel, the back button and the options
    // button after SetMode.
    struct Case { DesplegableMode mode; const char* line; bool panel, back, options; };
    // The order matters. The value outside the enum follows INVISIBLE, so its three false flags
    // mean that the state was left as it was; after another mode the same row would fail.
    for (Case c : {Case{DesplegableMode::BACK, "Desplegable SetMode: BACK", false, true, false},
                   Case{DesplegableMode::OPTIONS, "Desplegable SetMode: OPTIONS", true, false, true},
                   Case{DesplegableMode::INVISIBLE, "Desplegable SetMode: INVISIBLE", false, false, false},
                   // Outside the enum: logged, and nothing changes.
                   Case{DesplegableMode(7), "Desplegable SetMode: 7", false, false, false}}) {
        SCOPED_TRACE(c.line);
        Log::ClearCaptured();
        D().SetMode(c.mode);
        EXPECT_TRUE(Log::Contains(c.line));
        EXPECT_EQ(D().backgroundRectTransform->activeSelf(), c.panel);
        EXPECT_EQ(D().backButton->activeSelf(), c.back);
        EXPECT_EQ(D().optionsButton->activeSelf(), c.options);
    }
    // A level's start asks for the back button.
    D().SetMode(DesplegableMode::OPTIONS);
    // Starting from OPTIONS makes both checks below see a real change, as that mode has the two
    // buttons the other way round.
    services::DropDownSetModeBack();
    EXPECT_TRUE(D().backButton->activeSelf());
    EXPECT_FALSE(D().optionsButton->activeSelf());
}

TEST_F(OverlayGame, SecondTapDuringASlideIsRejected) {
    D().SetMode(DesplegableMode::OPTIONS);
    Log::ClearCaptured();
    D().CallbackOptions();
    // Three steps are 0.05 s into a 0.3 s slide, so the second tap surely lands while the panel is
    // moving.
    h->Step(3);
    D().CallbackOptions();
    EXPECT_EQ(Log::Count("Already moving. Ignoring click"), 1);
    ASSERT_EQ(Log::Captured().back().level, engine::LogLevel::Warning);
    ASSERT_TRUE(h->StepUntil([&] { return !D().isMoving(); }, 60));
    // It ends where the first tap aimed: open, buttons fully shown.
    EXPECT_TRUE(D().isOpened());
    EXPECT_EQ(PanelX(D()), OpenX(D()));
    EXPECT_EQ(ButtonsAlpha(D()), 1.f);
    // One click sound for two taps: the rejected one must return before it plays anything.
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, Main::Instance()->clickButtonMenu.get()), 1);
}

TEST_F(OverlayGame, ClosingHidesTheButtonsByHalfTheSlide) {
    D().SetMode(DesplegableMode::OPTIONS);
    D().CallbackOptions();
    ASSERT_TRUE(h->StepUntil([&] { return !D().isMoving(); }, 60));
    // Read while the panel rests open, to give the closing slide an upper bound. Ten steps later
    // the panel must be strictly between 0 and this value.
    const float open = PanelX(D());
    D().CallbackOptions();
    // desplegableTime is 0.3 s: past half of it the buttons are gone, the panel still on its way.
    h->Step(10);
    // Ten steps at 60 a second are about 0.167 s, just past the half-way mark of 0.15 s. Fewer
    // than nine would check too early, and eighteen would end the slide.
    EXPECT_EQ(ButtonsAlpha(D()), 0.f);
    EXPECT_GT(PanelX(D()), 0.f);
    EXPECT_LT(PanelX(D()), open);
    ASSERT_TRUE(h->StepUntil([&] { return !D().isMoving(); }, 60));
    EXPECT_FALSE(D().isOpened());
    EXPECT_EQ(PanelX(D()), 0.f);
}

TEST_F(OverlayGame, ZeroSlideTimeFinishesOnTheNextFrame) {
    D().desplegableTime = 0;
    // SetUp has already let Start run with the usual time, so it is run again after the change.
    D().Start();  // as the scene would start it
    D().SetMode(DesplegableMode::OPTIONS);
    D().CallbackOptions();
    // Even with no time to spend, the tap only begins the slide. The end state comes with the next
    // step, so a caller cannot count on it straight after the callback.
    EXPECT_TRUE(D().isMoving());
    h->Step();
    EXPECT_FALSE(D().isMoving());
    EXPECT_TRUE(D().isOpened());
    EXPECT_EQ(PanelX(D()), OpenX(D()));
}

TEST_F(OverlayGame, PanelKeepsItsStateWhileHidden) {
    D().SetMode(DesplegableMode::OPTIONS);
    D().CallbackOptions();
    ASSERT_TRUE(h->StepUntil([&] { return !D().isMoving(); }, 60));
    // BACK deactivates the panel, which then stays hidden for half a second. Returning to OPTIONS
    // must show it open at once, without another tap or slide.
    D().SetMode(DesplegableMode::BACK);
    h->Step(30);
    D().SetMode(DesplegableMode::OPTIONS);
    EXPECT_TRUE(D().backgroundRectTransform->activeInHierarchy());
    EXPECT_TRUE(D().isOpened());
    EXPECT_EQ(PanelX(D()), OpenX(D()));
    EXPECT_TRUE(D().languageButtonImage->activeInHierarchy());
}

// Two clicks bring the sprite back to where it began, and each one reaches SoundMute. Neither may
// save the profile or alter its Muted flag.
TEST_F(OverlayGame, MusicButtonTogglesTheSpriteAndLeavesTheProfile) {
    const bool mutedBefore = ManagerUser::UserInfo.Muted;
    testing_support::ClearCalls();
    D().CallbackSound();
    EXPECT_EQ(overlayui::GetSprite(D().soundButtonimage.get()), D().musicOffSprite);
    D().CallbackSound();
    EXPECT_EQ(overlayui::GetSprite(D().soundButtonimage.get()), D().musicOnSprite);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::SoundMute), 2);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::DataSave), 0);
    EXPECT_EQ(ManagerUser::UserInfo.Muted, mutedBefore);
}

TEST_F(OverlayGame, LanguageAndBackClicksReachTheRoot) {
    std::vector<Desplegable*> language, back;
    // The handlers write into the two vectors. Being declared after them, the subscriptions are
    // destroyed first.
    auto onLanguage = Desplegable::ClickLanguage.Subscribe([&](Desplegable* d) { language.push_back(d); });
    auto onBack = Desplegable::ClickBack.Subscribe([&](Desplegable* d) { back.push_back(d); });
    testing_support::ClearCalls();
    D().CallbackLanguage();
    EXPECT_EQ(language, std::vector<Desplegable*>{&D()});
    // The root listens to the same events as this test, so one click must both fill the vector and
    // open the screen.
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::LoadAdditiveMerge), 1) << "the root opens the language screen";
    D().CallbackBack();
    EXPECT_EQ(back, std::vector<Desplegable*>{&D()});
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::TransitionLoad), 1) << "the root goes back to the hub";
    // With nobody listening, a click only clicks.
    Desplegable::ClickLanguage.Clear();
    // Clearing drops the root's handlers along with the test's, so the next two clicks add a sound
    // but no scene load.
    Desplegable::ClickBack.Clear();
    D().CallbackLanguage();
    D().CallbackBack();
    // Four clicks of the drop-down and the root's own on its way back.
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, Main::Instance()->clickButtonMenu.get()), 5);
}

TEST_F(OverlayGame, LanguageChangeWritesTheCodeOnTheButton) {
    ManagerUser::ChangeLanguage("de");
    EXPECT_EQ(overlayui::GetText(D().languageText.get()), "de");
    // The change of language writes the code as given, while this call writes it in capitals,
    // hence de and then DE.
    D().UpdateLanguageText();
    EXPECT_EQ(overlayui::GetText(D().languageText.get()), "DE");
}

// Uses taps on named objects where the other tests call the callbacks directly, so it also covers
// the way from the touch to the button.
TEST_F(OverlayGame, TapsOnTheButtonsSlideThePanelAndGoBackOnce) {
    D().SetMode(DesplegableMode::OPTIONS);
    h->Step();
    ASSERT_TRUE(h->TapObject("OptionsButton"));
    // Both conditions are needed: the wait must end with the panel open and at rest before the
    // mode is changed.
    ASSERT_TRUE(h->StepUntil([&] { return D().isOpened() && !D().isMoving(); }, 60));

    D().SetMode(DesplegableMode::BACK);
    h->Step();
    Log::ClearCaptured();
    ASSERT_TRUE(h->TapObject("BackButton"));
    // The result is left unchecked, since it does not matter whether this tap still hits the
    // button. What counts is the single transition start below.
    h->TapObject("BackButton");  // an impatient second tap
    ASSERT_TRUE(h->StepUntil([] { return !Transition::IsRunning(); }, 300));
    EXPECT_EQ(Log::Count("Transition: Start"), 1);
    EXPECT_EQ(ManagerScenes::activeScene, "Menu");
}
