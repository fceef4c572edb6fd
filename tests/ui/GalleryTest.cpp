// The UI gallery builds, draws every part, and answers a tap and a drag. Set MOONPUFFS_UI_GALLERY_PNG
// to a path to keep its picture.
#include "UiFixture.h"

#include <cstdlib>

#include "shell/gallery/UiGallery.h"

using namespace engine;
using uitest::UiFixture;

TEST_F(UiFixture, GalleryShowsEveryPartAndAnswersThePointer) {
    canvas->gameObject().SetActive(false);
    gallery::BuildUiGallery();
    h->Step(3);
    for (const char* name : {"FillRadial360", "PlayButton", "DisabledButton", "Lang2", "Rich", "BestFit", "GridStar7",
                             "Card0", "RawImage", "DragStar", "MissingArt"})
        EXPECT_TRUE(LocateOnScreen(name).has_value()) << name;
    ASSERT_TRUE(h->TapObject("PlayButton"));
    EXPECT_EQ(GameObject::Find("Taps")->GetComponent<Text>()->text, "Taps: <b>1</b>");
    h->Drag(*LocateOnScreen("DragStar"), {1100, 400}, 8);
    EXPECT_EQ(GameObject::Find("DragLabel")->GetComponent<Text>()->text, "Dropped!");
    h->Step();
    if (const char* keep = std::getenv("MOONPUFFS_UI_GALLERY_PNG")) h->Screenshot(keep);
}

TEST(UiGallerySection, SitsInTheGallerySceneAndTaps) {
    testing_support::HarnessOptions o;
    o.scene = "Gallery";
    testing_support::GameHarness h(o);
    // Until the curtain has lifted and the button is the topmost thing under its own centre.
    ASSERT_TRUE(h.StepUntil([] {
        auto at = LocateOnScreen("UiPlay");
        GameObject* play = GameObject::Find("UiPlay");
        return at && play && UiEventSystem::RaycastTop(ReferenceToScreen(*at)) == play;
    }, 300));
    for (const char* name : {"UiFill360", "UiLang2", "UiRich", "UiCard0"}) EXPECT_TRUE(LocateOnScreen(name).has_value()) << name;
    ASSERT_TRUE(h.TapObject("UiPlay"));
    EXPECT_EQ(GameObject::Find("UiTaps")->GetComponent<Text>()->text, "Taps: <b>1</b>");
}
