/*
 * Runs the cooking room, where the current step decides what one shared set of buttons shows and
 * what a press does to the sweet on the plate. ChangeState and ChoseFood refill the buttons;
 * PickItem settles the price against the step's list and then changes the base, coating,
 * decoration or chosen topping. Taps on the sweet go to ToppingCreation, which drops a topping
 * where the pointer is. ToppingCreation and DecorationCook reach the controller through their
 * static cc, set in Awake. While a decoration fades in, inAnimation holds back step changes, and
 * spriteOrder rises with every decoration and topping so that later ones lie on top.
 */
#include "petcare/cooking/Controller.h"

#include <algorithm>
#include <string>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "petcare/items/SelectableItems.h"
#include "shell/hand/Hand.h"

namespace Cook {

namespace {

// These are food numbers, a sweet's index plus its kind's firstNumber. The two tall ice creams
// take a coating built from a prefab, and FitTo treats every number from 13 up as having the extra
// scoops.
constexpr int kIceCreamThreeScoops = 13;
constexpr int kIceCreamFiveScoops = 14;

void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

}  // namespace

// --- opening -----------------------------------------------------------------------------------------

void Controller::Awake() {
    ToppingCreation::cc = this;
    DecorationCook::cc = this;
}

void Controller::OnDestroy() {
    // Only its own registration is cleared: if another controller has already put itself in cc,
    // that one must stay.
    if (ToppingCreation::cc.get() == this) ToppingCreation::cc = nullptr;
    if (DecorationCook::cc.get() == this) DecorationCook::cc = nullptr;
}

// These names have to match the ones Start2 opens the lists with. Food and Type share the default,
// "Cook", just as ListOf gives both foodJS_.
const char* Controller::ListName(States step) {
    switch (step) {
        case States::Candy: return "CandyFood";
        case States::Decoration: return "DecorationFood";
        case States::Topping: return "ToppingFood";
        default: return "Cook";
    }
}

JsonItems& Controller::ListOf(States step) {
    switch (step) {
        case States::Candy: return candyJS_;
        case States::Decoration: return decorationJS_;
        case States::Topping: return toppingJS_;
        default: return foodJS_;
    }
}

void Controller::Start2() {
    showHand = true;
    foodJS_ = JsonItems::Open("Cook", "ItemsCookFood");
    // One parse of the step seed, a copy of its own for each step list.
    ItemSeed steps("ItemsCook");
    candyJS_ = JsonItems::Open("CandyFood", steps);
    decorationJS_ = JsonItems::Open("DecorationFood", steps);
    toppingJS_ = JsonItems::Open("ToppingFood", steps);

    // The position in this vector is the button index that PickItem and SetMarker use.
    // ShowPictures counts all children of the panel instead, so a child without SelectableItems
    // placed between the buttons would put pictures and prices out of step.
    selectablesBut_.clear();
    if (dynamicParent)
        for (int i = 0; i < dynamicParent->transform().childCount(); ++i)
            if (auto* b = dynamicParent->transform().GetChild(i)->gameObject().GetComponent<SelectableItems>())
                selectablesBut_.push_back(b);
    if (auto* m = Main::Instance()) m->StarsCoud(true);
    // A plain donut waits on the plate, so that a step tab pressed before any choice has a sweet to
    // work on.
    if (const Kind& donut = KindOf(Type::Donut); !donut.sweets.empty()) SetBase(donut.sweets[0], donut.firstNumber);
    StartRoutine(FirstState());
    spriteOrder = 5;
    if (returnControl) returnControl->SetActive(!services::DropDownPresent());
}

engine::Routine Controller::FirstState() {
    co_await engine::NextFrame{};
    ChangeState(int(States::Type));
}

// The timer runs on whether or not a phrase was spoken, so yummyTime is not a full pause after
// each one. With a yummyTime of 10, a phrase spoken at 3 seconds can be followed by the next after
// 7 more.
void Controller::Update2() {
    yummyTimer_ += engine::Time::deltaTime();
    if (yummyTimer_ >= yummyTime) {
        yummyTimer_ = 0;
        canYummy_ = true;
    }
}

// --- the panel ---------------------------------------------------------------------------------------

void Controller::ShowPanel(bool items) {
    // The chooser is the inverse of the three item panels, so the two views are not switched on
    // together.
    Show(whitePanel, items);
    Show(dynamicParent, items);
    Show(dynamicPanel, items);
    Show(horitzontalPanel, !items);
}

// Sizes the panel for five rows whatever the number of pictures: a cell 100 high with a spacing of
// 10 gives 550.
void Controller::SetCell(engine::Vec2 cell) {
    if (!dynamicParent) return;
    if (auto* grid = dynamicParent->gameObject().GetComponent<engine::GridLayoutGroup>()) {
        grid->cellSize = cell;
        dynamicParent->SetSizeDelta({0, 5 * (grid->spacing.y + cell.y)});
    }
}

void Controller::ShowPictures(const Sprites& sprites, int tab) {
    if (dynamicParent) {
        auto& t = dynamicParent->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            auto& child = t.GetChild(i)->gameObject();
            // Buttons past the end of the set are hidden: with four pictures and six buttons, the
            // last two go off.
            bool on = size_t(i) < sprites.size();
            child.SetActive(on);
            if (on)
                if (auto* image = child.GetComponent<engine::Image>()) image->sprite = sprites[size_t(i)];
        }
    }
    MoveConnector(tab);
}

// The tab is a child index in staticPanel: 0 for the sweet, 1 coating, 2 decoration, 3 topping.
// Only the height follows the tab; x is kept.
void Controller::MoveConnector(int tab) {
    if (!connector || !staticPanel) return;
    if (auto* mark = staticPanel->transform().GetChild(tab)) {
        engine::Vec3 p = connector->transform().localPosition();
        connector->transform().SetLocalPosition({p.x, mark->localPosition().y, 0});
    }
}

// PickItem must later charge against the same tab and list as given here, or the price shown and
// the price paid would differ.
void Controller::ShowPrices(int tab, const JsonItems& list) {
    for (auto* b : selectablesBut_) b->SetItems(tab, list);
}

// The marker is the button's third child. An index outside the buttons is ignored, so callers need
// not check it.
void Controller::SetMarker(int index, bool on) {
    if (index < 0 || size_t(index) >= selectablesBut_.size()) return;
    if (auto* marker = selectablesBut_[size_t(index)]->transform().GetChild(2)) marker->gameObject().SetActive(on);
}

void Controller::ChangeState(int state) {
    // A decoration fading in finishes before the panel changes under it.
    if (inAnimation) return;
    if (auto* m = Main::Instance()) m->OnClickSound();
    // Enter runs before the panel is refilled because it needs the old step to take the topping
    // marker off.
    Enter(States(state));
    Hand* h = hand.get();
    if (currState != States::Type) {
        ShowPanel(true);
        // The hand is put away here only after showHand has gone false, which the first topping
        // tapped onto the sweet brings about.
        if (!showHand && h) h->gameObject().SetActive(false);
    }
    switch (currState) {
        case States::Candy:
            SetCell(candyCell);
            // PlaceCoating chooses between the same two sets by the same test, so the coating that
            // lands is the one pictured on the button.
            ShowPictures(foodType_ == Type::Donut ? donutsCandySprites : candySprites, 1);
            ShowPrices(1, candyJS_);
            break;
        case States::Decoration:
            SetCell(decorationCell);
            ShowPictures(decorationSprites, 2);
            ShowPrices(2, decorationJS_);
            break;
        case States::Topping:
            SetCell(topingCell);
            ShowPictures(toppingsSprites, 3);
            ShowPrices(3, toppingJS_);
            if (h) {
                h->gameObject().SetActive(showHand);
                // The hand is given screen coordinates, while the sweet stands in the world, hence
                // the conversion through the camera.
                if (showHand && foodObj)
                    if (auto* cam = engine::Camera::main()) h->Click(cam->WorldToScreenPoint(foodObj->transform().position()));
            }
            // Topping 0 is chosen in advance, so the sweet can be tapped without pressing a button
            // first.
            currTopping = 0;
            SetMarker(0, true);
            break;
        case States::Type:
            ShowPanel(false);
            MoveConnector(0);
            break;
        // ChoseFood fills the panel for this step, since the pictures depend on the kind chosen.
        case States::Food:
            break;
    }
    if (dynamicParent)
        if (auto* grid = dynamicParent->gameObject().GetComponent<engine::GridLayoutGroup>())
            dynamicParent->SetSizeDelta({0, 5 * (grid->spacing.y + grid->cellSize.y)});
}

// The marker has to go while currState still names the step being left; after the assignment the
// test would look at the new step. Entering Topping again from Topping also clears the old marker
// before ChangeState sets it on 0.
void Controller::Enter(States step) {
    if (currState == States::Topping) SetMarker(currTopping, false);
    currState = step;
}

// foodType_ is set first because SetBase looks up the kind through it. A number outside 0 to 2 is
// clamped, so 5 becomes 2. There is no wait for a running fade: ResetSweet hides the decoration
// layer, and its OnDisable releases the lock.
void Controller::ChoseFood(int food) {
    if (auto* m = Main::Instance()) m->OnClickSound();
    foodType_ = Type(std::clamp(food, 0, 2));
    Enter(States::Food);
    ShowPanel(true);
    ResetSweet();
    const Kind& kind = KindOf(foodType_);
    SetCell(kind.cell);
    ShowPictures(kind.sweets, 0);
    if (!kind.sweets.empty()) SetBase(kind.sweets[0], kind.firstNumber);
    ShowPrices(int(foodType_), foodJS_);
}

// --- the sweet ---------------------------------------------------------------------------------------

void Controller::RemoveCoatingShape() {
    // The reset to -1 matches no tall ice cream, so PlaceCoating builds a new shape the next time
    // one is needed.
    if (auto* shape = candyIceCream.get()) engine::Destroy(&shape->gameObject());
    candyIceCream = nullptr;
    shapeFood_ = -1;
}

void Controller::ResetSweet() {
    if (auto* c = collider_.get()) engine::Destroy(c);
    collider_ = nullptr;
    Show(candyObj, false);
    // Without this, the SetBase that follows in ChoseFood could put the former sweet's coating on
    // the new one.
    currCandy_ = -1;
    for (const Kind& kind : kinds) Show(kind.decoration, false);
    RemoveCoatingShape();
    if (toppingParent)
        for (int i = 0; i < toppingParent->childCount(); ++i) engine::Destroy(&toppingParent->GetChild(i)->gameObject());
}

// Expects foodType_ to be set already, as the base height and the coating's place are read from
// that kind. Decorations and toppings already on the sweet are left alone, so choosing another
// base of the same kind keeps them.
void Controller::SetBase(const engine::SpritePtr& sprite, int number) {
    if (!foodObj) return;
    auto* renderer = foodObj->GetComponent<engine::SpriteRenderer>();
    if (renderer) renderer->sprite = sprite;
    currFood_ = number;
    engine::Vec3 p = foodObj->transform().localPosition();
    foodObj->transform().SetLocalPosition({p.x, KindOf(foodType_).baseHeight, 0});
    // The old outline goes with the old picture, so that a tap lands on what the child sees.
    if (auto* c = collider_.get()) engine::Destroy(c);
    collider_ = foodObj->AddComponent<engine::BoxCollider2D>();
    // A coating stays on, shaped for the new base; decorations on the extra scoops follow them.
    if (currCandy_ >= 0 && candyObj && candyObj->activeSelf()) PlaceCoating(currCandy_);
    if (auto* layer = KindOf(Type::Icecream).decoration; foodType_ == Type::Icecream && layer) layer->FitTo(currFood_);
}

void Controller::PlaceCoating(int index) {
    if (!candyObj) return;
    const Sprites& set = foodType_ == Type::Donut ? donutsCandySprites : candySprites;
    // An index outside the set leaves the present coating as it was.
    if (index < 0 || size_t(index) >= set.size()) return;
    // Remembered so that SetBase can lay the same coating on the next base.
    currCandy_ = index;
    candyObj->SetActive(true);
    auto* renderer = candyObj->GetComponent<engine::SpriteRenderer>();
    if (renderer) renderer->sprite = set[size_t(index)];
    auto& t = candyObj->transform();
    const Kind& kind = KindOf(foodType_);
    t.SetLocalPosition({kind.coatingAt.x, kind.coatingAt.y, 0});
    t.SetLocalScale({kind.coatingScale, kind.coatingScale, 1});
    // Either the flat picture or the fitted shape draws the coating, not both. The flat one
    // remains in use when the prefab yields no object.
    bool ownRenderer = true;
    if (foodType_ == Type::Icecream) {
        if (currFood_ == kIceCreamThreeScoops || currFood_ == kIceCreamFiveScoops) {
            // A shape made for the other tall ice cream does not fit this one.
            if (shapeFood_ != currFood_) RemoveCoatingShape();
            // The shape is kept while the ice cream stays the same, and a new coating only
            // repaints its renderers.
            if (!candyIceCream) {
                const engine::Prefab& shape = currFood_ == kIceCreamThreeScoops ? candyThreeBalls : candyFiveBalls;
                if (auto* clone = engine::Instantiate(shape, &t)) {
                    candyIceCream = &clone->transform();
                    shapeFood_ = currFood_;
                }
            }
            if (auto* shape = candyIceCream.get()) {
                for (auto* r : shape->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
                    r->sprite = candySprites[size_t(index)];
                ownRenderer = false;
            }
        } else {
            RemoveCoatingShape();
        }
    } else {
        RemoveCoatingShape();
    }
    if (renderer) renderer->SetEnabled(ownRenderer);
}

void Controller::PickItem(int index) {
    if (auto* m = Main::Instance()) m->OnClickSound();
    // The chooser has no items to buy, so a press in that step is refused before any price is
    // looked at.
    if (currState == States::Type || index < 0 || size_t(index) >= selectablesBut_.size()) {
        engine::Log::Info("CAN'T PICK");
        return;
    }
    // One check, against the list and tab the button showed its price from, saved under that list's
    // own name: the next visit reads the same file and finds the item paid for.
    const int tab = currState == States::Food ? int(foodType_) : int(currState);
    // For a sweet the tab is the kind, 0 to 2; for the other steps it is the States value, which
    // must therefore equal the 1, 2 or 3 that ChangeState passes to ShowPrices. When the pick is
    // refused, the sweet stays unchanged.
    if (!selectablesBut_[size_t(index)]->PickItems(tab, ListOf(currState), ListName(currState))) {
        if (auto* m = Main::Instance()) m->OnAnswerWrongLevel(this);
        return;
    }
    if (canYummy_ && !yummy.empty()) {
        services::PlayNarration(yummy[size_t(engine::Random::Range(0, int(yummy.size())))]);
        // Stays false until Update2's timer next runs out, so quick picks do not each bring a
        // phrase.
        canYummy_ = false;
    }
    switch (currState) {
        case States::Food: {
            const Kind& kind = KindOf(foodType_);
            // The number tells SetBase which sweet this is: if firstNumber were 10, index 3 would
            // give 13, the three-scoop ice cream.
            if (size_t(index) < kind.sweets.size()) SetBase(kind.sweets[size_t(index)], index + kind.firstNumber);
            break;
        }
        case States::Candy:
            services::PlayEffect(squirt);
            PlaceCoating(index);
            break;
        case States::Decoration: {
            if (decorationPS) {
                // Index 0 starts at frame 0. Each later index draws from its own five parts of 21:
                // index 1 from 1/21 to 6/21, index 2 from 6/21 to 11/21, index 4 from 16/21 to 1.
                float frame = index == 0 ? 0.f
                                         : engine::Random::Range(float(5 * index - 4) / 21.f, float(5 * index + 1) / 21.f);
                decorationPS->settings().startFrame = engine::MinMax(frame);
                decorationPS->Play();
            }
            services::PlayEffect(marbles);
            if (auto* layer = KindOf(foodType_).decoration) {
                layer->gameObject().SetActive(true);
                // Only ice creams pass their food number; the 0 given for other kinds makes
                // SetDecoration skip FitTo.
                layer->SetDecoration(index, spriteOrder, foodType_ == Type::Icecream ? currFood_ : 0);
            }
            spriteOrder += 1;
            break;
        }
        case States::Topping:
            // Picking a topping only moves the marker; the sweet changes when it is tapped, in
            // ToppingCreation::OnMouseDown.
            SetMarker(currTopping, false);
            currTopping = index;
            SetMarker(currTopping, true);
            break;
        case States::Type:
            break;
    }
}

void Controller::ReturnSubMenu() {
    if (services::DropDownBack()) return;
    // Opened without the drop-down (a test scene): home all the same.
    services::TransitionLoad("Menu", 0.33f);
}

// --- DecorationCook ----------------------------------------------------------------------------------

void DecorationCook::Start() {
    // Hidden renderers are collected too, so that scoops FitTo switches on later already carry the
    // right picture, order and fade.
    decorations_ = gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
    gameObject().SetActive(false);
}

void DecorationCook::OnDisable() {
    // Hidden mid-fade (a new base): the fade ends with it, and the steps must not stay locked.
    if (routine_.IsRunning())
        if (auto* c = cc.get()) c->inAnimation = false;
    // Clearing the handle lets the next SetDecoration start a new fade.
    routine_ = {};
}

// The first three children belong to the extra scoops: food 13 or 14 shows them, 12 hides them. A
// layer with fewer children is accepted.
void DecorationCook::FitTo(int food) {
    auto& t = transform();
    for (int i = 0; i < 3 && i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(food >= kIceCreamThreeScoops);
}

void DecorationCook::SetDecoration(int index, int order, int food) {
    if (food > 0) FitTo(food);
    if (looks.empty()) return;
    // An index past the end takes the last look: 9 with five looks becomes 4.
    const DecorationLook& look = looks[size_t(std::clamp(index, 0, int(looks.size()) - 1))];
    for (auto* r : decorations_) {
        // A look that is not scattered puts its first picture upright on every renderer. A
        // scattered one draws a picture for each and adds a random turn to the angle it already
        // has, so repeated picks look different.
        if (!look.scattered) {
            if (!look.pictures.empty()) r->sprite = look.pictures[0];
            r->transform().SetLocalRotation(0);
        } else {
            const Sprites& set = look.pictures;
            if (!set.empty()) r->sprite = set[size_t(engine::Random::Range(0, int(set.size())))];
            r->transform().SetLocalRotation(r->transform().localRotation() + float(engine::Random::Range(0, 360)));
        }
        r->sortingOrder = order;
        r->color = engine::Color(1, 1, 1, 0);
    }
    // PickItem does not wait for a fade, so a second pick can arrive during one. The running fade
    // then carries on with the new pictures and brings them in from its present point.
    if (!routine_.IsRunning()) routine_ = StartRoutine(Fade());
}

engine::Routine DecorationCook::Fade() {
    // The lock covers the wait as well as the fade, so the steps are held for waitTime plus
    // animTime.
    if (auto* c = cc.get()) c->inAnimation = true;
    co_await engine::WaitSeconds{waitTime};
    for (float t = 0; t < animTime; t += engine::Time::deltaTime()) {
        for (auto* r : decorations_) r->color = engine::Color(1, 1, 1, t / animTime);
        co_await engine::NextFrame{};
    }
    // The loop stops once t reaches animTime, so its last alpha lies below 1 and full white has to
    // be set here.
    for (auto* r : decorations_) r->color = engine::Color::White();
    routine_ = {};
    if (auto* c = cc.get()) c->inAnimation = false;
}

// --- ToppingCreation ---------------------------------------------------------------------------------

void ToppingCreation::OnMouseDown() {
    Controller* c = cc.get();
    // Taps on the sweet count only in the topping step; in the others they do nothing.
    if (!c || c->currState != States::Topping || !parent) return;
    if (c->currTopping < 0 || size_t(c->currTopping) >= c->toppingsSprites.size()) return;
    engine::GameObject* topping = engine::Instantiate(go, parent);
    if (!topping) return;
    if (auto* r = topping->GetComponent<engine::SpriteRenderer>()) {
        r->sprite = c->toppingsSprites[size_t(c->currTopping)];
        r->sortingOrder = c->spriteOrder;
    }
    c->spriteOrder += 1;
    engine::Vec3 at = services::PointerWorldPosition();
    topping->transform().SetPosition({at.x, at.y, 0});
    // Started after the topping is placed, because Drop takes its landing point from the current
    // position.
    StartRoutine(Drop(&topping->transform()));
    // The child has shown that the tap is understood, so later visits to this step leave the hand
    // hidden.
    c->showHand = false;
    if (Hand* h = c->hand.get()) h->gameObject().SetActive(false);
    services::PlayEffect(c->toppin);
}

// Lets the topping fall 7 units at an even speed: for a landing height of 1 it starts at 8 and is
// at 4.5 halfway through animTime. The reference is looked up again each frame because ResetSweet
// can destroy the topping in mid-air, which ends the routine.
engine::Routine ToppingCreation::Drop(engine::Ref<engine::Transform> topping) {
    auto* t = topping.get();
    if (!t) co_return;
    const engine::Vec3 end = t->position();
    const float y0 = end.y + 7.f;
    services::PlayEffect(toppingAudio);
    for (float time = 0; time < animTime; time += engine::Time::deltaTime()) {
        if (auto* now = topping.get()) now->SetPosition({end.x, y0 + (end.y - y0) * (time / animTime), 0});
        else co_return;
        co_await engine::NextFrame{};
    }
    // The last step of the loop stops short of the end, so the exact landing point is set once
    // more.
    if (auto* now = topping.get()) now->SetPosition({end.x, end.y, 0});
}

}  // namespace Cook
