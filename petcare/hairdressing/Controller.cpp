/*
 * Runs the salon's play: a tab press goes to ChangeState and an item press to ChangeItem, which
 * asks Pick to settle the item against a price list before acting for the open tab. The chosen
 * style and colour are shared state, since sprays are priced by style and a new paint layer takes
 * its picture from both. Spray and Wig reach the controller through static references set in
 * Awake, and dabs come from the can's collider meeting that of a wig or tail layer. FakeBack ends
 * the visit: once leaving_ is set, tab, item and spray presses are ignored.
 */
#include "petcare/hairdressing/Controller.h"

#include <cmath>
#include <string>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/sound/ManagerSoundSource.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "petcare/paint/PaintLayer.h"
#include "shell/hub/MoonpuffCapture.h"

#include "petcare/items/SelectableItems.h"
#include "petcare/items/SidePanel.h"

namespace HairDressing {
namespace {

std::string ActiveSceneName() { return engine::SceneManager::GetActiveScene().name(); }

// Null passes through, so callers can hand over the result of a child lookup untested. A null
// result can also mean that the object has no renderer.
engine::SpriteRenderer* RendererOf(engine::Transform* t) {
    return t ? t->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void Controller::Awake() {
    Spray::controller = this;
    Wig::controller = this;
}

void Controller::OnDestroy() {
    // Cleared only while it still points here, so a controller that registered in the meantime
    // keeps its place.
    if (Spray::controller.get() == this) Spray::controller = nullptr;
    if (Wig::controller.get() == this) Wig::controller = nullptr;
}

void Controller::Start2() {
    rewardTimerCount = wowTimerCount = 0;
    canReward = canWow = false;
    const std::string scene = ActiveSceneName();
    // Pick passes the same two list names on to PickItems, so a name changed here must be changed
    // there too.
    items = JsonItems::Open(scene, "Items" + scene);
    sprayItems = JsonItems::Open("Sprays", "ItemsSprays");
    selectablesBut.clear();
    // The order found here is the item index: Pick takes button i for item i, so the buttons must
    // stay in the order of the tab's pictures.
    if (auto* panel = dynamicParent.get())
        selectablesBut = panel->gameObject().GetComponentsInChildren<SelectableItems>(true);
    StartRoutine(FirstTab());
}

// Opens the first tab a frame after the start. ChangeState relies on the item lists and buttons
// that Start2 has gathered by then.
engine::Routine Controller::FirstTab() {
    co_await engine::NextFrame{};
    ChangeState(int(States::Hairstyle));
    services::DropDownHide();
}

void Controller::Update2() {
    const float dt = engine::Time::deltaTime();
    // Both clocks keep running while a raised flag waits to be used, so two payouts can be closer
    // together than the timer. With rewardTimer at 5, a flag raised at 5 s and used at 9 s is
    // raised again at about 10 s.
    wowTimerCount += dt;
    rewardTimerCount += dt;
    if (wowTimerCount >= wowTimer) {
        wowTimerCount = 0;
        canWow = true;
    }
    if (rewardTimerCount >= rewardTimer) {
        rewardTimerCount = 0;
        canReward = true;
    }
}

// Spray::Update calls this on each frame of a drag, so it is the flags, dropped as they are used,
// that limit how often stars are paid. A flag is one yes or no: waiting longer doesn't save up a
// second payout.
void Controller::RewardCheck() {
    Main* m = Main::Instance();
    if (canReward) {
        canReward = false;
        if (m) m->Collect(starsReward);
    }
    if (canWow) {
        canWow = false;
        if (m) m->Waw();
    }
}

engine::Transform* Controller::CurrentStyle() const {
    auto* pivot = hairPivot.get();
    return pivot ? pivot->GetChild(hairID_) : nullptr;
}

// Looks for boxes on the direct children alone. The paintable wigs and the tail sit deeper, under
// their pivots, so their colliders stay on for the spray whatever is passed here.
void Controller::SetDecorationColliders(bool on) {
    auto* c = cat.get();
    if (!c) return;
    // Every child but the figure (the last) may carry a box to tap a decoration off.
    for (int i = 0; i + 1 < c->childCount(); ++i)
        for (auto* box : c->GetChild(i)->gameObject().GetComponents<engine::BoxCollider2D>()) box->SetEnabled(on);
}

// The order inside a case matters: the grid's cell size is set before SetActiveChilds, which works
// out the list height from it, and RefreshPrices comes after, because it skips buttons that aren't
// active. An unknown tab number, or a press while leaving, changes nothing.
void Controller::ChangeState(int state) {
    if (leaving_ || state < 0 || state > 2) return;
    currState = States(state);
    auto* grid = dynamicParent ? dynamicParent->gameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
    // Height for the tab marker: the tab's own offset inside the strip plus the strip's offset. A
    // missing strip or tab gives 0.
    auto tabY = [this](int i) {
        auto* tabs = staticPanel.get();
        auto* tab = tabs ? tabs->transform().GetChild(i) : nullptr;
        auto* rt = tab ? engine::RectTransform::Of(tab->gameObject()) : nullptr;
        return rt ? rt->anchoredPosition().y + staticPanel->anchoredPosition().y : 0.f;
    };
    auto* can = draggingSpray.get();
    switch (currState) {
    case States::Decorate:
        if (grid) grid->cellSize = decorateCellSize;
        SetActiveChilds(decorateSprites, tabY(2));
        SetDecorationColliders(true);
        RefreshPrices();
        if (can) can->SetActive(false);
        break;
    case States::Paint:
        if (grid) grid->cellSize = paintCellSize;
        SetActiveChilds(paintSprites, tabY(1));
        SetDecorationColliders(false);
        RefreshPrices();
        if (can) {
            can->SetActive(true);
            if (auto* look = can->GetComponentInChildren<engine::SpriteRenderer>(true); look && colorID < int(paintSprites.size()))
                look->sprite = paintSprites[size_t(colorID)];
        }
        services::PlayEffect(canSwap);
        // Loads the first spray through the same path as a press, price check included. currState
        // is already Paint here, which ChangeItem and Pick both depend on.
        ChangeItem(0);
        break;
    case States::Hairstyle:
        if (grid) grid->cellSize = hairCellSize;
        SetActiveChilds(hairSprites, tabY(0));
        RefreshPrices();
        if (can) can->SetActive(false);
        break;
    }
    if (auto* m = Main::Instance()) services::PlayEffect(m->clickButtonMenu);
}

void Controller::RefreshPrices() {
    for (SelectableItems* b : selectablesBut) {
        if (!b || !b->gameObject().activeSelf()) continue;
        // The spray list has one tab per wig style, so the same can may cost differently on
        // another wig. The other two states use their own number as the tab in the scene's list.
        if (currState == States::Paint) b->SetItems(hairID_, sprayItems);
        else b->SetItems(int(currState), items);
    }
}

void Controller::SetActiveChilds(const std::vector<engine::SpritePtr>& sprites, float posY) {
    auto* panel = dynamicParent.get();
    if (!panel) return;
    auto* grid = panel->gameObject().GetComponent<engine::GridLayoutGroup>();
    // Cell and gap make one row. Eight decorations at 130 high with gaps of 14 and 24 of padding
    // give 8 * 144 + 24 = 1176. The gap is counted for the last row as well.
    const float cell = grid ? grid->cellSize.y + grid->spacing.y : 0.f;
    const float pad = grid ? grid->paddingTop + grid->paddingBottom : 0.f;
    ShowItems(*panel, sprites, float(sprites.size()) * cell + pad);
    if (auto* marker = connector.get()) marker->SetAnchoredPosition({marker->anchoredPosition().x, posY});
}

// False covers an index with no button as well as a refusal from PickItems; ChangeItem treats both
// alike.
bool Controller::Pick(int index) {
    if (index < 0 || index >= int(selectablesBut.size()) || !selectablesBut[size_t(index)]) return false;
    SelectableItems* b = selectablesBut[size_t(index)];
    if (currState == States::Paint) return b->PickItems(hairID_, sprayItems, "Sprays");
    return b->PickItems(int(currState), items, ActiveSceneName());
}

void Controller::ChangeItem(int index) {
    if (leaving_) return;
    if (!Pick(index)) {
        if (auto* m = Main::Instance()) m->OnAnswerWrongLevel(this);
        return;
    }
    switch (currState) {
    case States::Decorate: {
        if (index >= int(decorateSprites.size()) || index >= int(decorationSlots.size())) return;
        RewardCheck();
        services::PlayEffect(decorationSwap);
        // The slot number is also the child index under the cat, so the slots must stay its first
        // children. Item 4 is a crown, goes to slot 1 and replaces the crown shown there, while
        // the bow and flower stay.
        const int slot = decorationSlots[size_t(index)];
        auto* c = cat.get();
        if (auto* r = RendererOf(c ? c->GetChild(slot) : nullptr)) r->sprite = decorateSprites[size_t(index)];
        break;
    }
    case States::Paint: {
        if (index >= int(paintSprites.size())) return;
        auto* can = draggingSpray.get();
        if (auto* look = can ? can->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr)
            look->sprite = paintSprites[size_t(index)];
        if (auto* ps = sprayParticles.get()) {
            auto& s = ps->settings();
            s.colorOverLifetimeEnabled = true;
            if (index < int(paints.size())) {
                s.startColor = paints[size_t(index)].start;
                s.colorOverLifetime = paints[size_t(index)].mist;
            }
        }
        if (can) can->SetActive(true);
        // Must be set before SaveHairs, since NewLayer picks the wig and tail pictures by colorID.
        colorID = index;
        SaveHairs();
        services::PlayEffect(canSwap);
        break;
    }
    case States::Hairstyle: {
        auto* pivot = hairPivot.get();
        if (!pivot || index >= pivot->childCount()) return;
        colorID = 0;
        // The swap happens half a second later; until then hairID_ still names the old style.
        StartRoutine(StyleChange(index));
        services::PlayEffect(hairSwap);
        RewardCheck();
        break;
    }
    }
}

// Swaps the wigs under cover of the puff and strips the old one down to its base. The pivot is
// looked up again after the wait, because it may have gone in the meantime.
engine::Routine Controller::StyleChange(int index) {
    if (auto* puff = cloudExplosion.get()) puff->Emit(40);
    co_await engine::WaitSeconds{0.5f};
    auto* pivot = hairPivot.get();
    if (!pivot) co_return;
    if (engine::Transform* old = pivot->GetChild(hairID_)) {
        // Starts at 1 to spare the base wig. The index climbs while children are being destroyed,
        // so this relies on Destroy leaving the child list unchanged during the loop.
        for (int i = 1; i < old->childCount(); ++i) engine::Destroy(&old->GetChild(i)->gameObject());
        if (engine::Transform* base = old->GetChild(0)) {
            // A base that still has its collider and Wig keeps them: two of each would dab twice.
            engine::GameObject& g = base->gameObject();
            if (!g.GetComponent<engine::Collider2D>()) g.AddComponent<engine::BoxCollider2D>();
            if (!g.GetComponent<Wig>()) g.AddComponent<Wig>();
        }
        // Hiding the old style comes before showing the next. When the same style is picked again
        // both are one object, and the reverse order would leave the cat bald.
        old->gameObject().SetActive(false);
    }
    if (engine::Transform* next = pivot->GetChild(index)) next->gameObject().SetActive(true);
    // Updated last, since the lines above use it to find the style being taken off.
    hairID_ = index;
}

// Works on the top layer of a stack. At kMaxLayers, 5 children, the one at index 1 is removed and
// the new one brings the stack back to 5. A colour with no picture in the list keeps the top
// layer's own look.
void Controller::NewLayer(engine::Transform& holder, const std::vector<engine::SpritePtr>& looks) {
    engine::Transform* top = paint::TopLayer(holder);
    engine::SpriteRenderer* topLook = RendererOf(top);
    if (!top || !topLook) return;
    engine::SpritePtr look = colorID >= 0 && colorID < int(looks.size()) ? looks[size_t(colorID)] : topLook->sprite;
    // Nothing painted on the top yet: it only changes colour, so no empty layer piles up.
    if (paint::DabCount(top->gameObject()) == 0) {
        topLook->sprite = look;
        return;
    }
    // Room for the new layer: the oldest paint layer (never the base) goes.
    if (paint::LiveChildCount(holder) >= kMaxLayers)
        if (engine::Transform* oldest = paint::LiveChild(holder, 1)) engine::Destroy(&oldest->gameObject());

    auto* g = engine::GameObject::Create(top->gameObject().name, &holder);
    g->layer = top->gameObject().layer;
    g->transform().SetLocalPosition(top->localPosition());
    g->transform().SetLocalRotation(top->localRotation());
    g->transform().SetLocalScale(top->localScale());
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = look;
    r->sortingLayer = topLook->sortingLayer;
    // One above the layer it covers, so the fresh paint is drawn over the old within the same
    // sorting layer.
    r->sortingOrder = topLook->sortingOrder + 1;
    paint::MakeMasked(*r);
    g->AddComponent<engine::BoxCollider2D>();
    g->AddComponent<Wig>();
    // The covered layer gives up its collider and Wig, so the mist marks just the new top.
    // StyleChange puts them back on a base wig when its paint is removed.
    for (auto* c : top->gameObject().GetComponents<engine::Collider2D>()) engine::Destroy(c);
    for (auto* w : top->gameObject().GetComponents<Wig>()) engine::Destroy(w);
}

void Controller::SaveHairs() {
    if (auto* tail = tailPivot.get()) NewLayer(*tail, tailSprites);
    if (engine::Transform* style = CurrentStyle(); style && hairID_ >= 0 && hairID_ < int(styleSprites.size()))
        NewLayer(*style, styleSprites[size_t(hairID_)]);
}

void Controller::FakeBack() {
    if (leaving_) return;
    // Has to run before leaving_ is set, because ChangeState does nothing afterwards. The Decorate
    // tab also puts the spray can away before the photograph.
    ChangeState(int(States::Decorate));
    leaving_ = true;
    if (auto* marker = connector.get())
        if (auto* panel = marker->transform().parent()) panel->gameObject().SetActive(false);
    if (auto* m = Main::Instance()) services::PlayEffect(m->clickButtonMenu);
    Leave();
}

void Controller::Leave() {
    // The photograph shows the cat at rest, not half-way through a blink.
    if (auto* figure = moonpuff.get()) {
        // Tracks are cleared before the pose is reset, otherwise the running animation would pose
        // the skeleton again.
        figure->state().ClearTracks();
        figure->skeleton().SetToSetupPose();
        figure->timeScale = 0;
    }
    StartRoutine(MoonpuffCapture::PhotographAndGoHome(captureCamera, "Cat.png", [] {
        ManagerUser::UserInfo.catPlayed = true;
        services::DataSave();
    }));
}

// --- Spray ---------------------------------------------------------------------------------------------

void Spray::Start() { initialPos = transform().position(); }

// Ends a drag but leaves the sound alone: the next Update finds isDragging false and stops it
// there.
void Spray::PutBack() {
    transform().SetPosition(initialPos);
    isDragging = false;
    if (auto* c = controller.get())
        if (auto* ps = c->sprayParticles.get()) ps->Stop();
}

void Spray::Update() {
    Controller* c = controller.get();
    if (!c) return;
    if (!c->leaving() && c->currState == States::Paint && engine::Input::GetMouseButtonDown(0) &&
        !engine::UiEventSystem::IsPointerOverUI())
        isDragging = true;
    // Tested after the press, so a press over the panel ends in the same frame. With sprayXMax at
    // 400, a pointer at 399 sends the can back and one at 400 keeps it.
    if (engine::Input::pointerPosition().x < c->sprayXMax) PutBack();
    if (isDragging) {
        c->RewardCheck();
        // Starts the sound again whenever the last one has run out, which keeps it going for as
        // long as the press is held.
        if (!fx.alive()) fx = services::PlayEffect(c->sprayFX);
        if (auto* ps = c->sprayParticles.get()) ps->Play();
        // Comes after Play, so on the frame of release the Stop in PutBack has the last word.
        if (engine::Input::GetMouseButtonUp(0)) {
            PutBack();
        } else {
            engine::Vec3 w = services::PointerWorldPosition();
            transform().SetPosition({w.x, w.y, 0});
        }
    } else if (auto* s = fx.get()) {
        services::StopSound(s);
        fx.reset();
    }
}

// --- Wig -----------------------------------------------------------------------------------------------

void Wig::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.gameObject().GetComponentInParent<Spray>()) return;
    auto* mine = GetComponent<engine::Collider2D>();
    if (!mine) return;
    engine::Rect mist = other.bounds();
    // The dab goes to the point of this layer nearest the centre of the mist, so mist that only
    // grazes the edge still paints on the layer.
    Touch(mine->ClosestPoint({mist.x + mist.w / 2, mist.y + mist.h / 2}));
}

void Wig::Touch(engine::Vec2 point) {
    Controller* c = controller.get();
    if (!c || !paint::FarEnough(lastPos, point, Controller::kDabGap)) return;
    paint::AddDab(gameObject(), point, c->maskPref);
    // Moves only when a dab is made, so slow strokes add up: two steps of 0.03 in a line are 0.06
    // from the last dab and pass the 0.05 gap.
    lastPos = point;
}

// --- FollowBone ----------------------------------------------------------------------------------------

void FollowBone::LateUpdate() {
    auto* f = figure.get();
    if (!f || !f->valid()) return;
    engine::Bone* b = f->skeleton().FindBone(bone);
    if (!b) return;
    // The bone's pose is in skeleton space, so the figure's transform is applied on the left. The
    // offset is then turned and scaled along with the bone.
    engine::Affine m = f->SkeletonToWorld() * b->world;
    engine::Vec2 p = m.Apply(offset);
    transform().SetPosition({p.x, p.y, 0});
    // The angle of the bone's x axis in the world, turned into degrees: an axis with a = 0 and b =
    // 1 gives 90.
    transform().SetRotation(std::atan2(m.b, m.a) / engine::kDeg2Rad);
}

}  // namespace HairDressing
