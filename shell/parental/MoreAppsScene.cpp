/*
 * Builds the more-apps objects in code and hands them to a MoreAppsButton behaviour that shows and
 * fills them. BuildMoreApps creates one stretched root holding the button, the panel and the
 * banner, in that order, and stores references to their parts in the behaviour. Taps come back to
 * it through click callbacks. Some parts are meant to be found by child index, so the order of
 * creation matters as much as the names.
 */
#include "core/ads/MoreAppsButton.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "shell/fitting/GridLayoutResize.h"
#include "shell/parental/MoreApps.h"

namespace parental {
namespace {
using engine::Vec2;
namespace ui = engine::ui;

// Shared by the panel and the banner. The size given at creation is only a starting value: Stretch
// then ties the image to its parent's whole rectangle.
engine::Image* Tint(engine::Transform* parent) {
    auto* tint = ui::CreateImage("Tint", parent, {1334, 750}, {}, "", engine::Color::Hex(0x041e42, 0.6f));
    engine::RectTransform::Of(tint->gameObject())->Stretch();
    return tint;  // takes the taps that miss the panel
}

// Builds one blank app entry, with neither picture nor title text. The icon and the title ignore
// raycasts, so a tap on them lands on the holder image behind.
engine::GameObject* Entry(engine::Transform* parent) {
    auto* entry = ui::CreateImage("AppHolder", parent, {180, 220}, {}, "art/ui/moreapps/entry.svg");
    auto* body = ui::CreateRect("Body", &entry->transform(), {180, 220});
    ui::CreateImage("Icon", &body->transform(), {124, 124}, {0, 28})->raycastTarget = false;
    auto* title = ui::CreateText("Title", &body->transform(), {150, 56}, {0, -66}, "", 22);
    title->color = engine::Color::Hex(0x3b2a4a);
    title->bold = true;
    title->bestFit = true;
    title->raycastTarget = false;
    return &entry->gameObject();
}
}  // namespace

MoreAppsButton* BuildMoreApps(engine::Transform* canvasRoot) {
    auto* root = ui::CreateRect("MoreApps", canvasRoot, {0, 0});
    root->Stretch();
    auto* more = root->gameObject().AddComponent<MoreAppsButton>();
    // The callbacks below capture this reference, not the raw pointer, and test it on each tap, so
    // a tap after the behaviour is gone does nothing.
    engine::Ref<MoreAppsButton> m(more);

    // Child 0, the button: shown only once the panel has an app.
    auto* button = ui::CreateButton("MoreAppsButton", &root->transform(), {128, 128}, {100, 100},
                                    "art/ui/moreapps/button.svg");
    // Anchored to the bottom-left corner, so the offset of 100 by 100 set next counts from that
    // corner and holds on any screen shape.
    engine::RectTransform::Of(button->gameObject())->SetAnchors({0, 0}, {0, 0});
    engine::RectTransform::Of(button->gameObject())->SetAnchoredPosition({100, 100});
    button->onClick.Add([m] { if (auto* b = m.get()) b->OpenPanel(); });
    auto* show = ui::CreateImage("ShowImage", &button->transform(), {84, 84}, {0, 4});
    show->raycastTarget = false;
    auto* waiting = ui::CreateImage("ShowObject", &button->transform(), {48, 48}, {40, 40}, "art/ui/star.svg");
    waiting->raycastTarget = false;
    button->gameObject().SetActive(false);
    more->showImage = engine::Ref<engine::Image>(show);
    more->showObject = engine::Ref<engine::GameObject>(&waiting->gameObject());

    auto* panel = ui::CreateRect("MoreAppsPanel", &root->transform(), {0, 0});
    panel->Stretch();
    Tint(&panel->transform());
    auto* frame = ui::CreateImage("PanelFrame", &panel->transform(), {900, 600}, {}, "art/ui/moreapps/panel.svg");
    // The more-apps picture in the header says what the panel holds without words.
    ui::CreateImage("PanelIcon", &frame->transform(), {84, 84}, {0, 246}, "art/ui/moreapps/button.svg")
        ->raycastTarget = false;
    auto* list = ui::CreateRect("List", &frame->transform(), {800, 400}, {0, -40});
    auto* grid = list->gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->spacing = {16, 16};
    auto* resize = list->gameObject().AddComponent<GridLayoutResize>();
    resize->cols = 4;
    // Same size as the holder made by Entry; change both together. Four columns take 4 * 180 + 3 *
    // 16 = 768 of the list's 800 units.
    resize->cellSize = {180, 220};
    engine::Ref<GridLayoutResize> r(resize);
    more->gridUpdate = [r] { if (auto* g = r.get()) g->UpdateSize(); };
    more->appHolderParent = engine::Ref<engine::Transform>(&list->transform());
    // Only the function is stored here; no entry exists in the list until the behaviour calls it.
    more->appHolderTemplate.build = Entry;
    auto* closePanel = ui::CreateButton("PanelClose", &frame->transform(), {96, 96}, {430, 280}, "art/ui/btn_close.svg");
    closePanel->onClick.Add([m] { if (auto* b = m.get()) b->ClosePanel(); });
    more->moreAppsPanel = engine::Ref<engine::GameObject>(&panel->gameObject());

    // The banner: child 1 is the frame, whose child 0 is the picture.
    auto* banner = ui::CreateRect("Banner", &root->transform(), {0, 0});
    banner->Stretch();
    // Has to be created before the frame: this is the banner's child 0, which makes the frame
    // child 1.
    Tint(&banner->transform());
    auto* bannerFrame = ui::CreateImage("BannerFrame", &banner->transform(), {1040, 620}, {},
                                        "art/ui/moreapps/banner_frame.svg");
    // Created before the close button so that it stays the frame's child 0. It gets no art and no
    // click action here.
    ui::CreateButton("BannerPicture", &bannerFrame->transform(), {984, 552}, {});
    auto* closeBanner = ui::CreateButton("BannerClose", &bannerFrame->transform(), {96, 96}, {500, 290},
                                         "art/ui/btn_close.svg");
    closeBanner->onClick.Add([m] { if (auto* b = m.get()) b->CloseBanner(); });
    more->bannerObject = engine::Ref<engine::GameObject>(&banner->gameObject());
    // Hidden here, whenever the behaviour wakes.
    panel->gameObject().SetActive(false);
    banner->gameObject().SetActive(false);
    return more;
}

}  // namespace parental
