/*
 * Runs the manicure from cleaning through painting to bracelets and the way home. Start2 opens the
 * price list and starts the routines, and after that a tab press goes through ChangeState and an
 * item press through ChangeItem, which charges for the item before applying it. DragObject moves
 * the tool; its collider touching a Nail leads to Nail::Touch, which cleans or paints depending on
 * the controller's current state. The nails, the tool and the right-hand buttons find the
 * controller through static references, so these must be set before any of them is used. FakeBack
 * ends the activity and sets `leaving_`, which turns later presses away.
 */
#include "petcare/manicure/Controller.h"

#include <algorithm>
#include <string>

#include "core/ads/ManagerAds.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/sound/ManagerSoundSource.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "petcare/items/SelectableItems.h"
#include "petcare/items/SidePanel.h"
#include "petcare/paint/PaintLayer.h"
#include "shell/hub/MenuControler.h"
#include "shell/hub/MoonpuffCapture.h"

namespace Manicure {
namespace {

std::string ActiveSceneName() { return engine::SceneManager::GetActiveScene().name(); }

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (auto* o = g.get()) o->SetActive(on);
}

// A copy of what a hand or a nail shows (pictures, paint and dabs), for the bracelet setting.
engine::GameObject* CopyLook(const engine::Transform& src, engine::Transform* parent) {
    // Colliders and behaviours are left out on purpose of the copy being a picture only: it cannot
    // be scrubbed or painted.
    const engine::GameObject& from = src.gameObject();
    auto* g = engine::GameObject::Create(from.name, parent);
    g->layer = from.layer;
    g->tag = from.tag;
    g->transform().SetLocalPosition(src.localPosition());
    g->transform().SetLocalRotation(src.localRotation());
    g->transform().SetLocalScale(src.localScale());
    g->SetActive(from.activeSelf());
    if (auto* r = from.GetComponent<engine::SpriteRenderer>()) {
        auto* copy = g->AddComponent<engine::SpriteRenderer>();
        copy->sprite = r->sprite;
        copy->color = r->color;
        copy->flipX = r->flipX;
        copy->sortingLayer = r->sortingLayer;
        copy->sortingOrder = r->sortingOrder;
        copy->maskInteraction = r->maskInteraction;
        copy->SetEnabled(r->enabled());
    }
    if (auto* m = from.GetComponent<engine::SpriteMask>()) {
        auto* copy = g->AddComponent<engine::SpriteMask>();
        copy->sprite = m->sprite;
        copy->alphaCutoff = m->alphaCutoff;
        copy->isCustomRangeActive = m->isCustomRangeActive;
        copy->backSortingLayer = m->backSortingLayer;
        copy->backSortingOrder = m->backSortingOrder;
        copy->frontSortingLayer = m->frontSortingLayer;
        copy->frontSortingOrder = m->frontSortingOrder;
    }
    // A destroyed object can still be listed among the children for a while; skipping it keeps a
    // dropped paint layer from reappearing in the copy.
    for (engine::Transform* ch : src.children())
        if (!ch->gameObject().IsMarkedForDestroy()) CopyLook(*ch, &g->transform());
    return g;
}

void Click() {
    if (auto* m = Main::Instance()) services::PlayEffect(m->clickButtonMenu);
}

}  // namespace

// Must run before Start2, whose SetItems calls on the right-hand buttons read prices through this
// reference.
void Controller::Awake() {
    Nail::controller = this;
    DragObject::controller = this;
    SelectableRight::controller = this;
}

// Each reference is cleared only if it still points here, so a controller that has already taken
// over keeps its registration.
void Controller::OnDestroy() {
    if (Nail::controller.get() == this) Nail::controller = nullptr;
    if (DragObject::controller.get() == this) DragObject::controller = nullptr;
    if (SelectableRight::controller.get() == this) SelectableRight::controller = nullptr;
    services::StopSound(mssBrush.get());
}

ManagerSoundSource* Controller::brush() const { return mssBrush.get(); }

void Controller::Start2() {
    polishIndex = 0;
    const std::string scene = ActiveSceneName();
    // The scene name is the save name, so the sloth's and the unicorn's salons keep separate
    // purchases although both start from the same seed. The list has to be open before the
    // right-hand buttons are given their prices below.
    items = JsonItems::Open(scene, "ItemsManicure");
    selectablesBut.clear();
    if (auto* panel = dynamicParent.get())
        selectablesBut = panel->gameObject().GetComponentsInChildren<SelectableItems>(true);
    selectableRight.clear();
    if (auto* right = luxuryRight.get()) selectableRight = right->GetComponentsInChildren<SelectableRight>(true);
    for (size_t i = 0; i < selectableRight.size(); ++i) selectableRight[i]->SetItems(int(i));
    colorIndex = 0;
    StartRoutine(FirstTab());
    SwitchBrush(brushNail);
    StartRoutine(BrushVolume());
}

engine::Routine Controller::FirstTab() {
    co_await engine::NextFrame{};
    ChangeState(int(States::Polish));
    services::DropDownHide();
}

// The loop starts at volume 0 and keeps playing; BrushVolume alone makes it heard. The clip is
// remembered so that the loop can be made again if it is stopped from elsewhere.
void Controller::SwitchBrush(const engine::AudioClipPtr& clip) {
    brushClip_ = clip;
    services::StopSound(mssBrush.get());
    mssBrush = services::PlaySound(clip, true, services::SoundChannel::Narration, services::sound_priority::Low,
                                   services::SoundType::Effect);
    if (auto* s = mssBrush.get()) s->SetVolume(0);
}

// Fades the tool's loop in while `inNail` is set and out while it is not, instead of starting and
// stopping the sound at each touch.
engine::Routine Controller::BrushVolume() {
    float volume = 0;
    for (;;) {
        co_await engine::NextFrame{};
        // This test has to come before the restart below: FakeBack drops the sound as it leaves,
        // and the loop would otherwise be brought back.
        if (leaving_) co_return;
        // Escape stops every effect, this one too: it is made again, silent until a tool touches.
        if (!mssBrush.alive() && brushClip_) {
            SwitchBrush(brushClip_);
            volume = 0;
        }
        const float dt = engine::Time::deltaTime();
        // The volume moves by the frame's share of the fade time: with timeIn 0.5 and a frame of
        // 0.02 it rises 0.04, reaching full after 25 frames. The floor of 0.001 keeps a zero fade
        // time from dividing by zero.
        volume += inNail ? dt / std::max(timeIn, 1e-3f) : -dt / std::max(timeOut, 1e-3f);
        volume = std::clamp(volume, 0.f, 1.f);
        if (auto* s = mssBrush.get()) s->SetVolume(volume);
    }
}

// The two timers only hand out permissions, canScary and nailWow, which Nail::Touch spends. A
// permission not yet used is not added to, so a long pause still earns just one reaction of each
// kind.
void Controller::Update2() {
    const float dt = engine::Time::deltaTime();
    nailTimer += dt;
    scaryTimer += dt;
    if (scaryTimer >= scaryTimerSFX) {
        scaryTimer = 0;
        canScary = true;
    }
    if (nailTimer >= nailTimerReward) {
        nailTimer = 0;
        nailWow = true;
    }
    // Keyboard test key.
    if (engine::Input::GetDevKeyDown(engine::Key::Space)) items.Save(ActiveSceneName());
}

void Controller::SetActiveChilds(const std::vector<engine::SpritePtr>& sprites, int tab) {
    auto* panel = dynamicParent.get();
    if (!panel) return;
    // The list's height follows the number of pictures: with parentHeight 100, 12 pictures make it
    // 1200 high.
    ShowItems(*panel, sprites, float(parentHeight * int(sprites.size())));
    auto* tabs = staticPanel.get();
    auto* tabT = tabs ? tabs->transform().GetChild(tab) : nullptr;
    auto* rt = tabT ? engine::RectTransform::Of(tabT->gameObject()) : nullptr;
    // The tab's position is relative to the tab column, while the marker sits beside that column,
    // so the column's own height is added. The marker's x stays as it was.
    if (auto* marker = connector.get(); marker && rt)
        marker->SetAnchoredPosition({marker->anchoredPosition().x, rt->anchoredPosition().y + tabs->anchoredPosition().y});
}

// The state's number doubles as the tab number in the price list, so the order of States must
// match the order of the list's tabs.
void Controller::RefreshPrices() {
    for (SelectableItems* b : selectablesBut)
        if (b) b->SetItems(int(currState), items);
}

// Opens a tab: pictures, prices, then the objects of that setting. Numbers outside 0 to 2 are
// ignored, as is any call once the activity is leaving.
void Controller::ChangeState(int state) {
    if (leaving_ || state < 0 || state > 2) return;
    // Set before anything else, because RefreshPrices and ChangeItem read it to know which tab
    // they serve.
    currState = States(state);
    switch (currState) {
    case States::Polish:
        polishIndex = 0;
        SetActiveChilds(polishSprites, 0);
        RefreshPrices();
        Show(table, true);
        Show(wildBG, false);
        Show(nailJar, false);
        Show(luxuryRight, false);
        // Opening the tab puts the first tool in hand by the same path as a press, price check and
        // click sound included.
        ChangeItem(0);
        break;
    case States::Paint:
        SetActiveChilds(paintSprites, 1);
        RefreshPrices();
        Show(table, true);
        Show(nailJar, true);
        Show(wildBG, false);
        Show(luxuryRight, false);
        ChangeItem(colorIndex);
        // Slot 4 of the collider tables belongs to the paint brush, so the index has to be in
        // place before SetCollider reads it. ChangeItem leaves polishIndex alone in this state.
        polishIndex = 4;
        if (auto* tool = draggingObj.get())
            if (auto* d = tool->gameObject().GetComponentInParent<DragObject>()) d->SetCollider();
        colorIndex = 0;
        break;
    case States::Bracelet:
        SetActiveChilds(bracaletsSprites, 2);
        RefreshPrices();
        // The bracelet setting shows copies, so they are taken anew at each opening to carry the
        // paint as it is now.
        SwapHand();
        Show(table, false);
        Show(nailJar, false);
        Show(wildBG, true);
        Show(luxuryRight, true);
        break;
    }
    // The tool belongs to the table.
    if (auto* tool = draggingObj.get())
        if (auto* d = tool->gameObject().GetComponentInParent<DragObject>())
            d->gameObject().SetActive(currState != States::Bracelet);
}

// Handles a press in the left panel. PickItems decides and takes any payment; on a refusal the
// tool, the colour and the bracelet stay as they were. An advert item whose reward arrives after
// PickItems has returned counts as refused here, and a later press finds its entry at 0.
void Controller::ChangeItem(int index) {
    if (leaving_) return;
    if (index < 0 || index >= int(selectablesBut.size()) || !selectablesBut[size_t(index)] ||
        !selectablesBut[size_t(index)]->PickItems(int(currState), items, ActiveSceneName())) {
        if (auto* m = Main::Instance()) m->OnAnswerWrongLevel(this);
        return;
    }
    Main* m = Main::Instance();
    switch (currState) {
    case States::Bracelet:
        if (index >= int(bracaletsSprites.size())) break;
        if (m) m->Waw();
        // The left panel dresses the right paw; PickRightItem does the same for the left paw.
        if (auto* b = rightBracelet.get()) {
            b->sprite = bracaletsSprites[size_t(index)];
            services::StarsExplosion(20, b->transform().position(), true);
        }
        if (m) m->OnScoreLevel();
        break;
    case States::Paint: {
        if (index >= int(polishes.size())) break;
        SwitchBrush(paintNail);
        if (auto* tool = draggingObj.get()) {
            // The rainbow brush has its colours in its picture, so it is drawn with white, which
            // leaves them unchanged. The plain brush is tinted with the polish instead.
            tool->sprite = Rainbow(index) ? nailPainterMoonpuff : nailPainter;
            tool->color = Rainbow(index) ? engine::Color::White() : polishes[size_t(index)].colour;
        }
        if (auto* jar = nailJar.get())
            if (auto* r = jar->GetComponent<engine::SpriteRenderer>(); r && index < int(colorsJar.size()))
                r->sprite = colorsJar[size_t(index)];
        // Must be stored before SaveNails runs, since Colour takes the new layer's look from it.
        colorIndex = index;
        if (auto* h = rightHand.get()) SaveNails(*h);
        if (auto* h = leftHand.get()) SaveNails(*h);
        break;
    }
    case States::Polish:
        if (index >= int(polishSprites.size())) break;
        if (auto* tool = draggingObj.get()) {
            tool->sprite = polishSprites[size_t(index)];
            tool->color = engine::Color::White();
        }
        // Stored before SetCollider, which picks the collider's offset and radius by this index.
        polishIndex = index;
        // Tools 0 and 1 sound like a brush, later ones like a file; Nail::OnTriggerEnter2D draws
        // the same line at 2 for its vibration.
        SwitchBrush(index < 2 ? brushNail : sandNail);
        if (auto* tool = draggingObj.get())
            if (auto* d = tool->gameObject().GetComponentInParent<DragObject>()) d->SetCollider();
        break;
    }
    Click();
}

// The index is the button's own place on the right. It picks the picture directly, while the
// button itself knows the shifted place of its price.
void Controller::PickRightItem(int index) {
    if (leaving_ || index < 0 || index >= int(selectableRight.size())) return;
    if (!selectableRight[size_t(index)]->PickItem()) {
        if (auto* m = Main::Instance()) m->OnAnswerWrongLevel(this);
        engine::Log::Info("CAN'T PICK");
        return;
    }
    if (auto* m = Main::Instance()) m->Waw();
    if (auto* b = leftBracelet.get(); b && index < int(bracaletsSprites.size())) {
        b->sprite = bracaletsSprites[size_t(index)];
        services::StarsExplosion(20, b->transform().position(), true);
    }
}

// An empty sprite stands for a bare paw, which is also what BraceletTap checks before it reacts.
void Controller::RemoveBracelet(bool isRight) {
    if (auto* b = (isRight ? rightBracelet : leftBracelet).get()) b->sprite = nullptr;
}

// Drives the current tool's particles and the sound's fade while cleaning. Outside Polish it does
// nothing, which is why the painting code sets inNail itself.
void Controller::NailDragging(bool isIn) {
    if (currState != States::Polish) return;
    if (polishIndex >= 0 && polishIndex < int(nailsPS.size()))
        if (auto* ps = nailsPS[size_t(polishIndex)].get()) {
            if (isIn) ps->Play();
            else ps->Stop();
        }
    inNail = isIn;
}

void Controller::Colour(engine::GameObject& layer) {
    auto* r = layer.GetComponent<engine::SpriteRenderer>();
    if (!r) return;
    const bool special = Rainbow(colorIndex);
    const auto& looks = special ? moonpuffNails : normalNails;
    const char first = layer.name.empty() ? ' ' : layer.name[0];
    const size_t look = first == 'E' ? 0 : first == 'M' ? 1 : first == 'I' ? 2 : looks.size();
    if (look < looks.size()) r->sprite = looks[look];
    if (special) r->color = engine::Color::White();
    else if (colorIndex >= 0 && colorIndex < int(polishes.size())) r->color = polishes[size_t(colorIndex)].colour;
}

// Freezes a painted layer and puts a fresh one above it in the chosen colour, so that new paint
// does not recolour the old. The old object stays as a picture, while its Nail and colliders move
// to or are remade on the new one, leaving a single layer that answers the tool.
void Controller::CopyLayer(engine::Transform& nail, engine::Transform& top) {
    engine::GameObject& old = top.gameObject();
    auto* oldLook = old.GetComponent<engine::SpriteRenderer>();
    auto* g = engine::GameObject::Create(old.name, &nail);
    g->layer = old.layer;
    g->tag = old.tag;
    g->transform().SetLocalPosition(top.localPosition());
    g->transform().SetLocalRotation(top.localRotation());
    g->transform().SetLocalScale(top.localScale());
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    if (oldLook) {
        r->sprite = oldLook->sprite;
        r->sortingLayer = oldLook->sortingLayer;
        // One above the old layer, so fresh paint covers what was there.
        r->sortingOrder = oldLook->sortingOrder + 1;
        r->flipX = oldLook->flipX;
    }
    paint::MakeMasked(*r);
    Colour(*g);
    // The dirt (child 0) moves up to the new top with the layer's scrubbing state.
    if (engine::Transform* dirt = top.GetChild(0); dirt && !dirt->gameObject().GetComponent<engine::SpriteMask>())
        dirt->SetParent(&g->transform(), true);
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    if (auto* oldBox = old.GetComponent<engine::BoxCollider2D>()) box->SetSize(oldBox->size());
    auto* nailState = g->AddComponent<Nail>();
    if (auto* oldNail = old.GetComponent<Nail>()) {
        // The cleaning progress and the dirt go along; without them a half-cleaned nail would
        // start over, and a clean one could pay its reward again.
        oldNail->CopyTo(*nailState);
        engine::Destroy(oldNail);
    }
    // With its colliders left on, the old layer would go on meeting the tool beneath the new one.
    for (auto* c : old.GetComponents<engine::Collider2D>()) engine::Destroy(c);
}

// Readies each nail of a hand for the colour in colorIndex: an unpainted top is recoloured in
// place, a painted one gets a new layer over it. A nail already holding kMaxLayers layers loses
// its oldest first, so the number stays at that limit.
void Controller::SaveNails(engine::Transform& hand) {
    for (engine::Transform* nail : hand.children()) {
        if (nail->gameObject().IsMarkedForDestroy()) continue;
        engine::Transform* top = paint::TopLayer(*nail);
        if (!top) continue;
        // Nothing painted on the top yet: it only changes colour, so no empty layer piles up.
        if (paint::DabCount(top->gameObject()) == 0) {
            if (Rainbow(colorIndex)) engine::Log::Warning(top->gameObject().name);
            Colour(top->gameObject());
            continue;
        }
        // Room for the new layer: the oldest goes first.
        if (paint::LiveChildCount(*nail) >= kMaxLayers)
            if (engine::Transform* oldest = paint::LiveChild(*nail, 0)) engine::Destroy(&oldest->gameObject());
        CopyLayer(*nail, *top);
    }
}

void Controller::SwapHand() {
    // Copies from an earlier visit to the bracelet tab go first, or they would pile up under the
    // pivots.
    for (auto* r : {&wildRightHand, &extLeftNail, &midLeftNail, &inteLeftNail}) {
        if (auto* g = r->get()) engine::Destroy(g);
        r->reset();
    }
    // CopyLook carries over the pose from the source hand; here the pivot decides the placement,
    // so the copy is set flat onto it.
    auto place = [](engine::GameObject* g) {
        g->transform().SetLocalPosition({});
        g->transform().SetLocalRotation(0);
        g->transform().SetLocalScale({1, 1, 1});
    };
    auto* right = rightHand.get();
    if (auto* pivot = rightHandPivot.get(); right && pivot) {
        if (auto* copy = CopyLook(*right, pivot)) {
            place(copy);
            // Only the hand's own picture is switched off; its children, the painted nails, still
            // show.
            if (auto* r = copy->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
            wildRightHand = copy;
        }
    }
    auto* left = leftHand.get();
    engine::Ref<engine::Transform>* pivots[3] = {&extNailPivot, &midNailPivot, &intNailPivot};
    engine::Ref<engine::GameObject>* copies[3] = {&extLeftNail, &midLeftNail, &inteLeftNail};
    // The first three children of the left hand go to the ext, mid and int pivots in that order,
    // so the order of the nails in the scene matters. A missing nail or pivot skips just that one.
    for (int i = 0; i < 3 && left; ++i) {
        engine::Transform* nail = left->GetChild(i);
        auto* pivot = pivots[i]->get();
        if (!nail || !pivot) continue;
        if (auto* copy = CopyLook(*nail, pivot)) {
            place(copy);
            *copies[i] = copy;
        }
    }
}

// Ends the activity in the bracelet setting, which is where the picture is taken.
void Controller::FakeBack() {
    if (leaving_) return;
    ChangeState(int(States::Bracelet));
    // Set only after ChangeState, which returns at once when this is true. From here a second call
    // does nothing, and the tool can no longer be picked up.
    leaving_ = true;
    if (auto* marker = connector.get())
        if (auto* panel = marker->transform().parent()) panel->gameObject().SetActive(false);
    Click();
    services::StopSound(mssBrush.get());
    mssBrush.reset();
    Leave();
}

// Marks the friend as played and saves that before the photograph is started, so the progress does
// not wait for the picture. The friend's name forms the file name, as in "Unicorn.png"; any other
// name than Unicorn counts as the sloth.
void Controller::Leave() {
    if (moonpuff == "Unicorn") ManagerUser::UserInfo.unicornPlayed = true;
    else ManagerUser::UserInfo.slothPlayed = true;
    services::DataSave();
    StartRoutine(MoonpuffCapture::PhotographAndGoHome(captureCamera, moonpuff + ".png",
                                                      [] { MenuControler::canMove = true; }));
}

// --- DragObject ----------------------------------------------------------------------------------------

void DragObject::Start() {
    // Taken before any drag, as PutBack returns the tool to this spot.
    initialPos = transform().position();
    SetCollider();
}

// Fits the collider to the working end of the current tool. A negative index is read as 0; an
// index past either table leaves that property as it was, so the paint brush needs a fifth entry
// in both.
void DragObject::SetCollider() {
    Controller* c = controller.get();
    if (!c || !col) return;
    const size_t i = size_t(std::max(0, c->polishIndex));
    if (i < colOffsets.size()) col->SetOffset(colOffsets[i]);
    if (i < colRadius.size()) col->SetRadius(colRadius[i]);
}

void DragObject::PutBack() {
    transform().SetPosition(initialPos);
    isDragging = false;
}

void DragObject::Update() {
    Controller* c = controller.get();
    if (!c) return;
    // The press need not hit the tool: anywhere outside the interface takes hold of it, and it
    // jumps to the pointer.
    if (!c->leaving() && engine::Input::GetMouseButtonDown(0) && !engine::UiEventSystem::IsPointerOverUI())
        isDragging = true;
    // Left of dragXMax the tool goes back to its place and is let go, even with the finger still
    // down; a new press is needed to take it up again.
    if (engine::Input::pointerPosition().x >= c->dragXMax) {
        if (isDragging) {
            engine::Vec3 w = services::PointerWorldPosition();
            transform().SetPosition({w.x, w.y, 0});
            if (engine::Input::GetMouseButtonUp(0)) PutBack();
        }
    } else {
        PutBack();
    }
}

// --- Nail ----------------------------------------------------------------------------------------------

void Nail::Start() {
    // Looks for the dirt only when none is set, so the reference handed over by CopyTo is kept.
    if (!dirtyNail)
        if (engine::Transform* dirt = transform().GetChild(0))
            dirtyNail = dirt->gameObject().GetComponent<engine::SpriteRenderer>();
}

// The dirt reference stays good because CopyLayer moves that object rather than making another.
// The paint sound and the last dab's position are not passed on; the old nail stops its own sound
// when destroyed.
void Nail::CopyTo(Nail& other) const {
    other.cleanTime = cleanTime;
    other.timeCount = timeCount;
    other.cleaning = cleaning;
    other.isCleaned = isCleaned;
    other.dirtyNail = dirtyNail;
}

void Nail::OnTriggerEnter2D(engine::Collider2D& other) {
    Controller* c = controller.get();
    if (!c || !other.gameObject().GetComponent<DragObject>() || c->currState != States::Polish) return;
    // Scrubbing counts only after the tool has entered the nail in the Polish state; OnMouseUp
    // clears this, so the tool must enter again.
    cleaning = true;
    c->NailDragging(true);
    if (c->polishIndex >= 2) engine::Device::Vibrate();
}

void Nail::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.gameObject().GetComponent<DragObject>()) return;
    auto* mine = GetComponent<engine::Collider2D>();
    if (!mine) return;
    engine::Rect tip = other.bounds();
    // The tool's middle may lie beside the nail while their edges touch, so the nearest point on
    // the nail is used. The step is the physics one, since this is called once per physics step.
    Touch(mine->ClosestPoint({tip.x + tip.w / 2, tip.y + tip.h / 2}), engine::Time::fixedDeltaTime);
}

// One step of contact at `point`, lasting `step` seconds: it adds paint in the Paint state and
// wears the dirt away in Polish.
void Nail::Touch(engine::Vec2 point, float step) {
    Controller* c = controller.get();
    if (!c) return;
    c->NailDragging(true);
    // Dabs closer than kDabGap to the last one are skipped, so holding the tool still does not
    // stack up masks.
    if (c->currState == States::Paint && paint::FarEnough(lastPos, point, Controller::kDabGap)) {
        if (!paintLoop.alive())
            paintLoop = services::PlaySound(c->paintNail, true, services::SoundChannel::Narration,
                                            services::sound_priority::Low, services::SoundType::Effect);
        paint::AddDab(gameObject(), point, c->maskPref);
        lastPos = point;
    }
    if (c->currState == States::Polish && !isCleaned && cleaning) {
        Main* m = Main::Instance();
        if (c->canScary) {
            c->canScary = false;
            if (m) m->Scary();
        }
        timeCount += step;
        // The dirt fades with the time spent: with cleanTime 2, after 0.5 seconds its opacity is
        // 0.75. The floor keeps the last step from going below 0.
        if (dirtyNail) dirtyNail->color = engine::Color(1, 1, 1, std::max(0.f, 1 - timeCount / cleanTime));
        if (timeCount >= cleanTime) {
            c->inNail = false;
            if (m) m->OnAnswerGoodLevel(c, c->starsReward);
            engine::Log::Info("Nail cleaned");
            // Closes the cleaning branch for this nail, so its stars are given once.
            isCleaned = true;
            if (dirtyNail) dirtyNail->gameObject().SetActive(false);
        }
    }
    if (c->currState == States::Paint) {
        c->inNail = true;
        // Painting is rewarded by time, not by dab: one cheer and one Collect for each permission
        // that Update2 gives.
        if (c->nailWow) {
            c->nailWow = false;
            if (Main* m = Main::Instance()) {
                m->Waw();
                m->Collect(2);
            }
        }
    }
}

// Dropping the reference lets the next dab see that no loop is playing and start one.
void Nail::StopLoop() {
    services::StopSound(paintLoop.get());
    paintLoop.reset();
}

void Nail::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject().GetComponent<DragObject>()) return;
    StopLoop();
    if (Controller* c = controller.get()) {
        c->NailDragging(false);
        // Needed besides the call above, which does nothing while painting; the sound would
        // otherwise never fade out there.
        c->inNail = false;
    }
}

void Nail::OnMouseUp() {
    Controller* c = controller.get();
    if (!c || c->currState != States::Polish) return;
    cleaning = false;
    c->NailDragging(false);
}

// A layer can be replaced in mid-stroke by SaveNails, and its looping sound must end with it.
void Nail::OnDestroy() { StopLoop(); }

// Takes a bracelet off again by a tap on it. A bare paw gives no sound, and nothing is charged or
// refunded.
void BraceletTap::OnMouseDown() {
    Controller* c = Nail::controller.get();
    if (!c || c->leaving() || c->currState != States::Bracelet) return;
    auto* r = GetComponent<engine::SpriteRenderer>();
    if (!r || !r->sprite) return;
    c->RemoveBracelet(isRight);
    if (auto* m = Main::Instance()) m->OnClickSound();
}

// --- SelectableRight -----------------------------------------------------------------------------------

engine::GameObject* SelectableRight::Tag() const {
    engine::Transform* t = transform().GetChild(0);
    return t ? &t->gameObject() : nullptr;
}

// Greys the badge and blocks the button of an advert item while no video is ready. It goes by
// coinValue, which SetItems fills in.
void SelectableRight::Prepare() {
    const User& user = ManagerUser::UserInfo;
    if (!user.Advertisment) {
        if (ad) ad->gameObject().SetActive(false);
        coinValue = 0;
    } else if (coinValue < 0) {
        const bool ready = ManagerAds::IsRewardedVideoReady();
        if (ad) ad->color = ready ? engine::Color::White() : engine::Color(0.6f, 0.6f, 0.6f, 1);
        if (click) click->interactable = ready;
    }
}

void SelectableRight::SetItems(int index) {
    Controller* c = controller.get();
    // These buttons address the whole price array directly, not by tab: were kRightOffset 20,
    // button 3 would read coins[23]. A place past the end shows as free.
    arrayIndex = index + Controller::kRightOffset;
    coinValue = c && arrayIndex < int(c->items.coins.size()) ? c->items.coins[size_t(arrayIndex)] : 0;
    engine::GameObject* tag = Tag();
    if (coinValue == 0) {
        if (tag) tag->SetActive(false);
        if (ad) ad->gameObject().SetActive(false);
    } else if (coinValue < 0) {
        if (tag) tag->SetActive(false);
        if (ad) ad->gameObject().SetActive(true);
    } else {
        engine::Log::Info(gameObject().name + "FIRST CHILD NAME IS: " + (tag ? tag->name : std::string()));
        if (tag) {
            tag->SetActive(true);
            if (engine::Transform* label = tag->transform().GetChild(1))
                services::SetLabelText(&label->gameObject(), std::to_string(coinValue));
        }
        if (ad) ad->gameObject().SetActive(false);
    }
}

bool SelectableRight::PickItem() {
    Controller* c = controller.get();
    // Read the list, not the button: what it holds is what the child owes.
    if (c && arrayIndex < int(c->items.coins.size())) coinValue = c->items.coins[size_t(arrayIndex)];
    if (coinValue == 0) return true;
    if (coinValue > 0) {
        // The caller gives the wrong-answer signal; one is enough.
        if (ManagerUser::UserInfo.starsAmount < coinValue) return false;
        Main* m = Main::Instance();
        // The stars and the list's entry reach the disk as one change.
        const int index = arrayIndex;
        Main::Purchase bought;
        if (c && index >= 0 && index < int(c->items.coins.size())) {
            JsonItems* list = &c->items;
            // Setting the entry to 0 is part of the purchase, so a payment that does not go
            // through leaves the item locked.
            bought.receive = [list, index](User&) { list->coins[size_t(index)] = 0; };
            bought.files = [list] { return std::vector{list->SaveWrite(ActiveSceneName())}; };
        }
        // On a refusal the tag stays up and false goes back to PickRightItem, which plays the
        // wrong answer.
        if (!m || !m->PayItem(coinValue, bought)) return false;
        if (engine::GameObject* tag = Tag()) tag->SetActive(false);
        coinValue = 0;
        return true;
    } else if (ad) {
        ad->gameObject().SetActive(false);
    }
    if (c && arrayIndex < int(c->items.coins.size())) {
        c->items.coins[size_t(arrayIndex)] = 0;
        c->items.Save(ActiveSceneName());
    }
    coinValue = 0;
    return true;
}

}  // namespace Manicure
