// Pointer events on UI: the topmost raycast target wins, clicks need press and release on the same
// handler, drags carry the press position, and a lift always ends what a press began.
#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class Recorder : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::string id;
    Vec2 lastPress, lastPos;
    void Note(const char* what) { if (log) log->push_back(id + ":" + what); }
    void OnPointerDown(const PointerEventData& e) override { Note("down"); lastPress = e.pressPosition; }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
};

class DragRecorder : public Behaviour {
public:
    std::vector<std::string> log;
    Vec2 pressPosition, lastPosition;
    void OnBeginDrag(const PointerEventData& e) override { log.push_back("begin"); pressPosition = e.pressPosition; }
    void OnDrag(const PointerEventData& e) override {
        log.push_back("drag");
        lastPosition = e.position;
        transform().SetPosition({e.position.x, e.position.y, 0});  // follows the finger
    }
    void OnEndDrag(const PointerEventData&) override { log.push_back("end"); }
};

}  // namespace

TEST_F(UiFixture, TopmostTargetGetsTheTapAndNonTargetsLetItThrough) {
    std::vector<std::string> log;
    auto make = [&](const char* name, Vec2 pos, Transform* parent) {
        Image* img = ui::CreateImage(name, parent, {200, 200}, pos);
        auto* r = img->gameObject().AddComponent<Recorder>();
        r->log = &log;
        r->id = name;
        return img;
    };
    make("Back", {0, 0}, &canvas->transform());
    Image* front = make("Front", {50, 0}, &canvas->transform());  // later sibling: drawn on top
    Vec2 overlap{667 + 20, 375};
    h->Tap(overlap);
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));

    log.clear();
    front->raycastTarget = false;
    h->Tap(overlap);
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));

    // A canvas with a higher sorting order lies above, whatever the creation order.
    log.clear();
    Canvas* top = ui::CreateCanvas("Top", 5);
    make("Overlay", {0, 0}, &top->transform());
    canvas->sortingOrder = 10;
    h->Tap(overlap);
    EXPECT_EQ(log.front(), "Back:down");
    canvas->sortingOrder = 0;
    log.clear();
    h->Tap(overlap);
    EXPECT_EQ(log.front(), "Overlay:down");

    // An inactive object is not hit.
    log.clear();
    top->gameObject().SetActive(false);
    h->Tap(overlap);
    EXPECT_EQ(log.front(), "Back:down");
    // Drawn objects are found on screen by name for scripted taps.
    EXPECT_TRUE(LocateOnScreen("Back").has_value());
    EXPECT_FALSE(LocateOnScreen("Overlay").has_value());
}

TEST_F(UiFixture, ButtonsClickOnceAndNotWhenDisabledOrReleasedElsewhere) {
    int clicks = 0;
    Button* b = ui::CreateButton("Play", &canvas->transform(), {200, 100}, {0, 0});
    b->onClick.Add([&] { ++clicks; });
    // A label on the button takes the tap for it.
    ui::CreateText("Label", &b->transform(), {180, 80}, {0, 0}, "Play");
    h->Step();
    EXPECT_TRUE(h->TapObject("Label"));
    EXPECT_EQ(clicks, 1);

    b->interactable = false;
    h->Tap({667, 375});
    EXPECT_EQ(clicks, 0 + 1);
    h->Step();
    EXPECT_FLOAT_EQ(b->GetComponent<Image>()->stateTint.a, b->disabledColor.a);  // shows disabled
    b->interactable = true;

    // Pressed on the button, released off it: no click, and the pressed look goes.
    h->app().PointerDown({667, 375});
    h->Step(2);
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(b->GetComponent<Image>()->stateTint, b->pressedColor);
    h->app().PointerMove({100, 100});
    h->Step();
    h->app().PointerUp({100, 100});
    h->Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(b->GetComponent<Image>()->stateTint, b->normalColor);
}

TEST_F(UiFixture, DragCarriesThePressPositionAndAlwaysEnds) {
    Image* piece = ui::CreateImage("Piece", &canvas->transform(), {100, 100}, {0, 0});
    auto* d = piece->gameObject().AddComponent<DragRecorder>();
    h->Drag({667, 375}, {867, 275}, 10);
    ASSERT_GE(d->log.size(), 3u);
    EXPECT_EQ(d->log.front(), "begin");
    EXPECT_EQ(d->log.back(), "end");
    EXPECT_EQ(d->pressPosition, Vec2(667, 375));  // screen pixels, bottom-left origin
    EXPECT_EQ(d->lastPosition, Vec2(867, 475));
    Rect r = piece->rectTransform()->ReferenceBounds();
    EXPECT_NEAR(r.Center().x, 867, 0.01);
    EXPECT_NEAR(r.Center().y, 275, 0.01);

    // The dragged object goes inactive mid-drag: the lift still ends the drag.
    d->log.clear();
    h->app().PointerDown({867, 275});
    h->Step();
    h->app().PointerMove({967, 275});
    h->Step();
    piece->gameObject().SetActive(false);
    h->Step();
    h->app().PointerUp({967, 275});
    h->Step();
    EXPECT_EQ(d->log.back(), "end");
}

TEST_F(UiFixture, MasksClipHits) {
    RectTransform* view = ui::CreateRect("View", &canvas->transform(), {200, 200});
    view->gameObject().AddComponent<Mask>();
    std::vector<std::string> log;
    Image* inside = ui::CreateImage("Wide", &view->transform(), {600, 100}, {0, 0});
    auto* r = inside->gameObject().AddComponent<Recorder>();
    r->log = &log;
    r->id = "Wide";
    h->Tap({667 + 250, 375});  // on the image, outside the mask
    EXPECT_TRUE(log.empty());
    h->Tap({667 + 50, 375});
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(UiFixture, EnterAndExitFollowThePointerAcrossNestedRectangles) {
    struct Hover : Behaviour {
        std::vector<std::string>* log = nullptr;
        std::string id;
        void OnPointerEnter(const PointerEventData&) override { log->push_back(id + ":enter"); }
        void OnPointerExit(const PointerEventData&) override { log->push_back(id + ":exit"); }
    };
    std::vector<std::string> log;
    Image* panel = ui::CreateImage("Panel", &canvas->transform(), {400, 400}, {});
    Image* inner = ui::CreateImage("Inner", &panel->transform(), {100, 100}, {});
    for (Image* img : {panel, inner}) {
        auto* hv = img->gameObject().AddComponent<Hover>();
        hv->log = &log;
        hv->id = img->gameObject().name;
    }
    auto moveTo = [&](Vec2 p) {
        h->app().PointerMove(p);
        h->Step();
    };
    moveTo({667 + 150, 375});  // on the panel only
    moveTo({667, 375});        // into the inner one: the panel stays entered
    moveTo({20, 20});          // off both
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Inner:enter", "Inner:exit", "Panel:exit"}));
}
