/*
 * Builds sample UI twice: as a full 1334 x 750 page on its own canvas, and as a smaller panel
 * fitted into one gallery cell. The page's row builders receive the canvas transform and convert
 * top-left design coordinates with At, while the cell's builders receive a scaled panel and
 * position items with Place. Small behaviours attached to the created widgets supply the motion,
 * tap counting and dragging. The cell builder runs only when the gallery scene is built, so it has
 * to be registered before that.
 */
#include "shell/gallery/UiGallery.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "shell/gallery/Gallery.h"

namespace gallery {
namespace {

using namespace engine;

// Sweeps a filled image's amount from 0 to 1 and back, so each fill kind is seen moving.
class FillSweep : public Behaviour {
public:
    float period = 12.f;  // slow, so that a still picture shows each fill part-way
    // A fraction of a cycle, not seconds: 0.25 starts the sweep half full and on the way up, 0.5
    // starts it full.
    float phase = 0.f;
    // When false, the image keeps whatever amount it had last.
    bool animate = true;
    void Update() override {
        if (!animate) return;
        // The sweep has to sit on the same object as the Image it drives.
        auto* img = GetComponent<Image>();
        // The fraction of the current cycle, in 0 to 1, folded into a triangle below. With period
        // 12 and phase 0, 3 s gives t = 0.25 and an amount of 0.5; 9 s gives t = 0.75 and 0.5
        // again on the way down.
        float t = std::fmod(float(Time::time()) / period + phase, 1.f);
        img->fillAmount = t < 0.5f ? t * 2 : 2 - t * 2;
    }
};

// Holds the tap count for a button. It does not listen for taps itself: the page and the cell each
// connect Bump to the button's onClick.
class Counter : public Behaviour {
public:
    int count = 0;
    // Has to be set before the first Bump, which writes to it directly.
    Text* label = nullptr;
    void Bump() {
        ++count;
        label->text = "Taps: <b>" + std::to_string(count) + "</b>";
    }
};

// Lets its object follow the pointer, and reports the end of the drag in a child text.
class DragMe : public Behaviour {
public:
    // Sets the world position straight from the pointer. No grab offset is kept, so an object
    // picked up near its edge jumps until its origin is under the pointer.
    void OnDrag(const PointerEventData& e) override { transform().SetPosition({e.position.x, e.position.y, 0}); }
    void OnEndDrag(const PointerEventData&) override {
        // Searches by type, so a second Text under the object could be the one changed. Without
        // any Text the drag simply ends silently.
        if (auto* t = gameObject().GetComponentInChildren<Text>()) t->text = "Dropped!";
    }
};

// Turns a point of the 1334 x 750 page, measured from the top left with y down, into an offset
// from the centre with y up. At(667, 375) is {0, 0} and At(90, 130) is {-577, 245}.
Vec2 At(float refX, float refY) { return {refX - 667.f, 375.f - refY}; }

// The box is 320 wide and centred on x, while some columns are only 135 apart, so neighbouring
// captions overlap. Keeping them out of raycasts stops these wide boxes from taking pointer events
// meant for the widgets.
Text* Caption(Transform* parent, float x, float y, const std::string& s, int size = 20) {
    Text* t = ui::CreateText("Caption", parent, {320, 30}, At(x, y), s, size, TextAnchor::MiddleCenter);
    t->raycastTarget = false;
    return t;
}

void FillsRow(Transform* root) {
    // Row 1: fills.
    struct Fill { const char* name; Image::FillMethod m; int origin; };
    // The origin is a plain int read according to the method, an edge for some and a corner for
    // Radial90, so the two have to be changed together.
    const Fill fills[] = {{"Horizontal", Image::FillMethod::Horizontal, Image::Left},
                          {"Vertical", Image::FillMethod::Vertical, Image::Bottom},
                          {"Radial90", Image::FillMethod::Radial90, Image::BottomLeft},
                          {"Radial180", Image::FillMethod::Radial180, Image::Bottom180},
                          {"Radial360", Image::FillMethod::Radial360, Image::Top360}};
    for (int i = 0; i < 5; ++i) {
        float x = 90 + float(i) * 135.f;
        // The faint full star shows the part that the fill on top of it currently leaves out.
        Image* ghost = ui::CreateImage(std::string("Ghost") + fills[i].name, root, {100, 100}, At(x, 130), "art/ui/star.svg",
                                       Color(1, 1, 1, 0.25f));
        ghost->raycastTarget = false;
        Image* img = ui::CreateImage(std::string("Fill") + fills[i].name, root, {100, 100}, At(x, 130), "art/ui/star.svg");
        img->type = Image::Type::Filled;
        img->fillMethod = fills[i].m;
        img->fillOrigin = fills[i].origin;
        // Holds only until the sweep's first Update, which works the amount out from time and
        // phase.
        img->fillAmount = 0.7f;
        auto* sweep = img->gameObject().AddComponent<FillSweep>();
        sweep->phase = 0.22f + float(i) * 0.02f;  // about two thirds full when the gallery opens
        Caption(root, x, 195, fills[i].name, 18);
    }
    // A progress bar: frame and a horizontal fill.
    ui::CreateImage("ProgressFrame", root, {300, 44}, At(920, 110), "art/ui/progress_frame.svg");
    // 286 x 30 inside the 300 x 44 frame leaves a 7 pixel rim on every side.
    Image* bar = ui::CreateImage("ProgressFill", root, {286, 30}, At(920, 110), "art/ui/progress_fill.svg");
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.6f;
    // Phase stays 0, so the bar takes 2.5 s to fill and 2.5 s to empty.
    bar->gameObject().AddComponent<FillSweep>()->period = 5.f;
    Caption(root, 920, 150, "Progress bar", 18);
    Image* spun = ui::CreateImage("Rotated", root, {90, 90}, At(1180, 120), "art/ui/btn_play.svg");
    spun->transform().SetLocalRotation(20);
    spun->transform().SetLocalScale({1.2f, 1.2f, 1});
    Caption(root, 1180, 195, "Rotated, scaled", 18);

}

void ButtonsRow(Transform* root) {
    // Row 2: buttons in three looks, and a counter.
    Button* play = ui::CreateButton("PlayButton", root, {110, 110}, At(90, 300), "art/ui/btn_play.svg");
    Caption(root, 90, 370, "Tap me", 18);
    // The pressed look, held still (a real button shows it only while the finger is down).
    Image* pressed = ui::CreateImage("PressedButton", root, {110, 110}, At(225, 300), "art/ui/btn_shop.svg");
    // This is a bare Image with no Button on it, so no button state replaces the tint.
    pressed->stateTint = Color(0.78f, 0.78f, 0.78f, 1.f);
    Caption(root, 225, 370, "Pressed look", 18);
    Button* off = ui::CreateButton("DisabledButton", root, {110, 110}, At(360, 300), "art/ui/btn_close.svg");
    off->interactable = false;
    Caption(root, 360, 370, "Disabled", 18);
    // The counter lives on the button's own object, so the pointer captured by the click handler
    // belongs to the same object as the handler.
    auto* counter = play->gameObject().AddComponent<Counter>();
    // The starting text repeats the format that Bump writes; change both together.
    counter->label = ui::CreateText("Taps", root, {200, 40}, At(520, 300), "Taps: <b>0</b>", 28);
    play->onClick.Add([counter] { counter->Bump(); });

}

void TextsRow(Transform* root) {
    // Row 2, right: text in the game's scripts, rich text, best fit.
    const char* langs[] = {"PORTUGUÊS", "Pусский", "한국어", "Español · Català · Français"};
    for (int i = 0; i < 4; ++i) {
        // Boxes 400 wide centred on 850 all begin at x = 650, so the left-aligned lines share one
        // margin with the rich text below them.
        Text* t = ui::CreateText(std::string("Lang") + std::to_string(i), root, {400, 40}, At(850, 236 + float(i) * 42.f), langs[i], 28,
                                 TextAnchor::MiddleLeft);
        t->color = Color::Hex(0x2B4C7E);
    }
    Text* rich = ui::CreateText("Rich", root, {400, 50}, At(850, 410),
                                "<b>Bold</b>, <color=#E8534A>colour</color>, <size=40>size</size> <i>italic</i>", 26,
                                TextAnchor::MiddleLeft);
    rich->color = Color::Hex(0x323232);
    ui::CreateImage("FitBox", root, {220, 110}, At(1180, 300), "", Color::Hex(0xFFFFFF, 0.8f))->raycastTarget = false;
    // 210 x 100 inside the 220 x 110 box keeps the text 5 pixels clear of its edges.
    Text* fit = ui::CreateText("BestFit", root, {210, 100}, At(1180, 300),
                               "A long sentence that shrinks to fit inside its box, wrapped at the width.", 40,
                               TextAnchor::MiddleCenter);
    // Best fit may choose a size from 10 to 40; the upper limit matches the size the text was
    // created with.
    fit->bestFit = true;
    fit->minSize = 10;
    fit->maxSize = 40;
    Caption(root, 1180, 370, "Best fit", 18);

}

void GridOfStars(Transform* root) {
    // Row 3: a grid of stars, a horizontal scroll view of cards, a raw image, something to drag.
    RectTransform* gridRect = ui::CreateRect("Grid", root, {260, 150}, At(150, 520));
    auto* grid = gridRect->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {56, 56};
    grid->spacing = {12, 12};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = {0.5f, 0.5f};
    for (int i = 0; i < 8; ++i) {
        // No position is given because the grid layout places its children.
        Image* s = ui::CreateImage("GridStar" + std::to_string(i), &gridRect->transform(), {56, 56}, {}, "art/ui/star.svg");
        s->color = i % 2 ? Color::White() : Color::Hex(0xFFD27A);
    }
    Caption(root, 150, 620, "Grid layout 4 x 2", 18);

}

void ScrollOfCards(Transform* root) {
    RectTransform* view = ui::CreateRect("ScrollView", root, {520, 170}, At(580, 520));
    view->gameObject().AddComponent<Image>()->color = Color::Hex(0xBFE3F5);
    view->gameObject().AddComponent<Mask>();
    // The width of 10 is only a start, left to fitContent to replace. Nine cards need 20 padding +
    // 945 + 96 spacing = 1061 pixels, about twice the 520 wide view, so there is something to
    // scroll.
    RectTransform* content = ui::CreateRect("ScrollContent", &view->transform(), {10, 150}, {0, 0}, {0, 0.5f});
    auto* row = content->gameObject().AddComponent<GridLayoutGroup>();
    row->cellSize = {105, 150};
    row->spacing = {12, 0};
    row->paddingLeft = row->paddingRight = 10;
    row->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    row->constraintCount = 1;
    row->fitContent = true;
    for (int i = 0; i < 9; ++i) {
        // The digit is appended to a fixed "0", which works for indexes 0 to 9; 10 would ask for
        // card_010.
        Button* card = ui::CreateButton("Card" + std::to_string(i), &content->transform(), {105, 150}, {},
                                        "art/cards/card_0" + std::to_string(i) + ".svg");
        card->GetComponent<Image>()->preserveAspect = true;
    }
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    Caption(root, 580, 620, "Scroll view: drag sideways", 18);
    Text* pos = ui::CreateText("ScrollPosition", root, {300, 30}, At(580, 650), "position 0.00", 18);
    // Only x is shown because the cards form a single row. snprintf cuts off text longer than the
    // buffer instead of writing past it.
    scroll->onValueChanged.Add([pos](Vec2 p) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "position %.2f", p.x);
        pos->text = buf;
    });

}

void RawImageAndDrag(Transform* root) {
    // A raw image of a texture made at run time (as the pet photographs are shown).
    auto tex = Texture::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // 31.5 is the middle of pixels 0 to 63. The ring covers distances between 16 and 28
            // from there, so it stays inside the texture.
            bool ring = std::fabs(std::hypot(float(x) - 31.5f, float(y) - 31.5f) - 22) < 6;
            // Both ramps stay within a byte: x * 4 reaches 252 at most, and 255 - y * 3 falls no
            // lower than 66.
            tex->SetPixel(x, y, ring ? Color32(255, 120, 170) : Color32(uint8_t(x * 4), uint8_t(180), uint8_t(255 - y * 3)));
        }
    tex->Apply();
    RectTransform* rawRect = ui::CreateRect("RawImage", root, {140, 140}, At(950, 520));
    rawRect->gameObject().AddComponent<RawImage>()->texture = tex;
    Caption(root, 950, 620, "Raw image", 18);

    Image* drag = ui::CreateImage("DragStar", root, {110, 110}, At(1180, 520), "art/ui/star.svg");
    drag->gameObject().AddComponent<DragMe>();
    // As a child of the star the label moves with it, and it is the Text that DragMe rewrites on
    // release. At -70 its top edge meets the star's bottom edge, 55 below the centre.
    Text* dragLabel = ui::CreateText("DragLabel", &drag->transform(), {160, 30}, {0, -70}, "Drag me", 20);
    dragLabel->raycastTarget = false;
    Caption(root, 1180, 700, "Missing art below:", 16);
    ui::CreateImage("MissingArt", root, {40, 40}, At(1290, 700), "art/ui/gallery-missing.svg");
}

}  // namespace

Canvas* BuildUiGallery(Transform* parent) {
    Canvas* canvas = ui::CreateCanvas("UiGallery", 0, parent);
    Transform* root = &canvas->transform();
    Image* bg = ui::CreateImage("Backdrop", root, {1334, 750}, {}, "", Color::Hex(0xFFF4E0));
    // Stretching makes the backdrop follow the canvas instead of keeping the fixed size it was
    // created with.
    bg->rectTransform()->Stretch();
    // The backdrop lies behind the whole page, so it is kept from catching pointer events itself.
    bg->raycastTarget = false;

    Text* title = ui::CreateText("Title", root, {600, 50}, At(667, 32), "<b>UI gallery</b>", 36);
    title->color = Color::Hex(0x6A3FA0);

    FillsRow(root);
    ButtonsRow(root);
    TextsRow(root);
    GridOfStars(root);
    ScrollOfCards(root);
    RawImageAndDrag(root);
    return canvas;
}

namespace {

// A point of the cell's design (333 x 375, from its top left) on the panel.
void Place(RectTransform* rt, float x, float y) {
    // The anchored position is measured from the anchors, so these are centred first. The point
    // (55, 72) then becomes {-111.5, 115.5}.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition({x - 333 / 2.f, 375 / 2.f - y});
}

// Uses fixed amounts and no FillSweep, so these stars stay still, unlike those on the full page.
void CellFills(Transform* p) {
    struct Fill { const char* name; Image::FillMethod m; int origin; float amount; };
    const Fill fills[] = {{"UiFillH", Image::FillMethod::Horizontal, Image::Left, 0.6f},
                          {"UiFillV", Image::FillMethod::Vertical, Image::Bottom, 0.5f},
                          {"UiFill180", Image::FillMethod::Radial180, Image::Bottom180, 0.6f},
                          {"UiFill360", Image::FillMethod::Radial360, Image::Top360, 0.7f}};
    for (int i = 0; i < 4; ++i) {
        float x = 55 + float(i) * 75.f;
        Image* ghost = ui::CreateImage("UiFillGhost", p, {60, 60}, {}, "art/ui/star.svg", Color(1, 1, 1, 0.3f));
        Place(ghost->rectTransform(), x, 72);
        ghost->raycastTarget = false;
        Image* img = ui::CreateImage(fills[i].name, p, {60, 60}, {}, "art/ui/star.svg");
        Place(img->rectTransform(), x, 72);
        img->type = Image::Type::Filled;
        img->fillMethod = fills[i].m;
        img->fillOrigin = fills[i].origin;
        img->fillAmount = fills[i].amount;
    }
}

void CellButtons(Transform* p) {
    Button* play = ui::CreateButton("UiPlay", p, {60, 60}, {}, "art/ui/btn_play.svg");
    Place(play->GetComponent<RectTransform>(), 55, 138);
    Text* taps = ui::CreateText("UiTaps", p, {130, 40}, {}, "Taps: <b>0</b>", 24);
    Place(taps->rectTransform(), 160, 138);
    // Same arrangement as on the full page: the label is assigned before the handler that needs it
    // is added.
    auto* counter = play->gameObject().AddComponent<Counter>();
    counter->label = taps;
    play->onClick.Add([counter] { counter->Bump(); });
    Button* off = ui::CreateButton("UiDisabled", p, {60, 60}, {}, "art/ui/btn_close.svg");
    Place(off->GetComponent<RectTransform>(), 280, 138);
    off->interactable = false;
}

void CellTexts(Transform* p) {
    const char* words[] = {"PORTUGUÊS", "Pусский", "한국어"};
    for (int i = 0; i < 3; ++i) {
        Text* t = ui::CreateText(std::string("UiLang") + std::to_string(i), p, {300, 30}, {}, words[i], 24,
                                 TextAnchor::MiddleLeft);
        // 300 wide and centred on 166, the lines run from x = 16 to 316 in the 333 wide design.
        // Their centres at 183, 213 and 243 lead on to the rich text at 273.
        Place(t->rectTransform(), 166, 183 + float(i) * 30.f);
        t->color = Color::Hex(0x2B4C7E);
    }
    Text* rich = ui::CreateText("UiRich", p, {300, 34}, {}, "<b>Bold</b>, <color=#E8534A>colour</color>, <size=30>size</size>", 22,
                                TextAnchor::MiddleLeft);
    Place(rich->rectTransform(), 166, 273);
}

void CellScroll(Transform* p) {
    RectTransform* view = ui::CreateRect("UiScroll", p, {300, 70});
    Place(view, 166, 322);
    view->gameObject().AddComponent<Image>()->color = Color::Hex(0xBFE3F5);
    view->gameObject().AddComponent<Mask>();
    // The row needs 12 padding + 414 + 64 spacing = 490 pixels against a 300 wide view, so 190
    // remain to scroll.
    RectTransform* content = ui::CreateRect("UiScrollContent", &view->transform(), {10, 66}, {0, 0}, {0, 0.5f});
    auto* row = content->gameObject().AddComponent<GridLayoutGroup>();
    row->cellSize = {46, 64};
    row->spacing = {8, 0};
    row->paddingLeft = row->paddingRight = 6;
    row->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    row->constraintCount = 1;
    row->fitContent = true;
    for (int i = 0; i < 9; ++i) {
        Image* c = ui::CreateImage("UiCard" + std::to_string(i), &content->transform(), {46, 64}, {},
                                   "art/cards/card_0" + std::to_string(i) + ".svg");
        c->preserveAspect = true;
    }
    view->gameObject().AddComponent<ScrollRect>()->content = content;
}

// The section in a gallery cell, laid out for 333 x 375 reference pixels and scaled to the cell.
void BuildUiCell(const GalleryCell& cell) {
    Canvas* canvas = ui::CreateCanvas("UiSection", 1);
    const Vec2 design{333, 375};
    RectTransform* panel = ui::CreateRect("UiPanel", &canvas->transform(), design, {}, {0, 1});
    // The cell rectangle counts y downwards from the top, whereas canvas y goes up, hence the
    // minus sign.
    panel->SetAnchoredPosition({cell.screenRect.x, -cell.screenRect.y});
    // The smaller ratio keeps the proportions and fits the whole panel in the cell. A cell of
    // 333.5 x 250 gives min(1.0015, 0.667) = 0.667, so the panel is about 222 wide and part of the
    // cell's width stays empty.
    float k = std::min(cell.screenRect.w / design.x, cell.screenRect.h / design.y);
    panel->transform().SetLocalScale({k, k, 1});
    Transform* p = &panel->transform();
    CellFills(p);
    CellButtons(p);
    CellTexts(p);
    CellScroll(p);
}

}  // namespace

// The name is also the key: adding "UI" again replaces the earlier builder instead of making a
// second cell.
void AddUiGallerySection() { AddGallerySection("UI", BuildUiCell); }

}  // namespace gallery
