// The components on the UI toolkit's own label and image, as the scenes use them.
#include "LocalisationFixture.h"

#include "core/localisation/AutotranslatedImage.h"
#include "core/localisation/Translate.h"
#include "engine/ui/UI.h"

TEST_F(LocalisationWorld, UiLabelsAndImagesShowTheProfileLanguage) {
    Profile(false, "en");
    world->BeginConstruction();
    auto* canvas = engine::ui::CreateCanvas("Canvas");
    auto* play = engine::ui::CreateText("Play", &canvas->transform(), {300, 90}, {}, "");
    Translate(play, "lobby.play");
    auto* title = engine::ui::CreateText("Title", &canvas->transform(), {600, 90}, {}, "Moonpuffs");
    TranslateRich(title, "lobby.title");
    auto* sign = engine::ui::CreateImage("Sign", &canvas->transform(), {200, 100}, {});
    auto ko = std::make_shared<engine::Sprite>();
    sign->gameObject().AddComponent<AutotranslatedImage>(std::vector<AutotranslatedImage::Translation>{{"ko", ko}});
    world->EndConstruction();
    EXPECT_EQ(play->text, "PLAY");  // the English text stands until the profile is read

    Profile(true, "ko");
    Step(2);
    EXPECT_EQ(play->text, "놀기");
    EXPECT_EQ(title->text, "문퍼프");
    EXPECT_EQ(sign->sprite, ko);
}
