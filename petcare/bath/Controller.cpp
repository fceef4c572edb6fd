/*
 * Runs the shower play in the bath and at the lake: picking a shower, dragging its head over the
 * pet, and keeping water, hearts, sprays and pet animation in step. The behaviours reach the
 * controller through static cc references, which Awake fills. They meet in two of its fields:
 * SetShower writes activeShower, and the drag writes hasShower, which the running heart routine
 * polls each frame to grow or shrink the hearts. An arrow press both changes the shower and slides
 * the carousel, and isMoving refuses further presses until the pager's callback clears it.
 */
#include "petcare/bath/Controller.h"

#include <algorithm>
#include <cmath>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/sound/ManagerSoundSource.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "petcare/consumables/CabinetGuard.h"
#include "petcare/consumables/ConsumablesList.h"

namespace Bath {
namespace {

const engine::Color kGrey{0.6f, 0.6f, 0.6f, 1.f};

void Click() {
    if (auto* m = Main::Instance()) services::PlayEffect(m->clickButtonMenu);
}

void Tint(engine::GameObject& g, engine::Color c) {
    if (auto* sr = g.GetComponentInChildren<engine::SpriteRenderer>()) sr->color = c;
}

void Play(const engine::Ref<engine::ParticleSystem>& ps) {
    if (auto* p = ps.get()) p->Play();
}
void Stop(const engine::Ref<engine::ParticleSystem>& ps) {
    if (auto* p = ps.get()) p->Stop();
}
void Show(const engine::Ref<engine::ParticleSystem>& ps, bool on) {
    if (auto* p = ps.get()) p->gameObject().SetActive(on);
}

// Does not clamp t, so a ratio above 1 goes past b.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// --- Controller ----------------------------------------------------------------------------------

void Controller::Awake() {
    Level::Awake();
    ShowerButtons::cc = this;
    ShowerDrag::cc = this;
    OpenShop::cc = this;
    ShowerArrows::cc = this;
}

void Controller::OnDestroy() {
    if (auto* pet = bathAnim.get(); pet && events_) pet->state().onEvent.Remove(events_);
    // Clears the reference only if it still points here, so a controller that has since registered
    // itself in Awake keeps its place.
    if (OpenShop::cc.get() == this) OpenShop::cc = nullptr;
    Level::OnDestroy();
}

bool Controller::isBath() const {
    auto* l = list.get();
    return !l || l->isBath;
}

// Records where the hearts start before any routine moves them, and does so ahead of the pet check
// so that a missing pet doesn't skip it. Both heart showers later start from these same positions.
void Controller::Start2() {
    if (auto* red = redHearthParent.get())
        for (int i = 0; i < 3 && i < red->transform().childCount(); ++i)
            AnimInitialPos[size_t(i)] = red->transform().GetChild(i)->position();
    auto* pet = bathAnim.get();
    if (!pet || !pet->valid()) return;
    // Track 1 keeps this loop running while "wet" and "idle" come and go on track 0.
    if (isBath()) pet->state().SetAnimation(1, "water_19", true);
    // The handler holds a Ref instead of this, so an event arriving after the controller is gone
    // just returns.
    engine::Ref<Controller> self(this);
    events_ = pet->state().onEvent.Add([self](const std::string& name, engine::TrackEntry&) {
        Controller* c = self.get();
        if (!c) return;
        if (name == "Splash_Wings" || name == "Splash_Jump") {
            Play(c->LeftSplash);
            Play(c->RightSplash);
            if (name == "Splash_Jump") Play(c->MiddleSplash);
        } else if (name == "Dry") {
            Play(c->DrayPS);
        }
    });
}

void Controller::SetShower(int id) {
    Click();
    if (id == activeShower) return;
    // The outgoing hearts are picked by the old activeShower, so this has to come before the
    // assignment below. FinishAnim also needs its copy of t before HearthsAnim resets it to 0.
    if (activeShower == 1 || activeShower == 2) {
        auto* parent = (activeShower == 1 ? redHearthParent : moonpuffHearthParent).get();
        if (parent) StartRoutine(FinishAnim(&parent->transform()));
    }
    // Two heart routines running at once would both advance the shared t, so the old one ends
    // first.
    if (incerasingEffect) StopRoutine(incerasingEffect);
    incerasingEffect = {};
    if (auto* head = shower.get()) {
        if (auto* sr = head->GetComponent<engine::SpriteRenderer>()) sr->sprite = showers[size_t(std::clamp(id, 0, 2))];
        if (auto* drag = head->GetComponent<ShowerDrag>()) drag->SetActiveParticles();
        head->SetActive(true);
    }
    activeShower = id;
    // SetActiveParticles reads activeShower, so it is this call, after the assignment, that
    // switches to the new shower's spray.
    if (auto* head = shower.get())
        if (auto* drag = head->GetComponent<ShowerDrag>()) drag->SetActiveParticles();
    if (id == 1 || id == 2) incerasingEffect = StartRoutine(HearthsAnim(id == 1 ? redHearthParent : moonpuffHearthParent));
}

// Grows the hearts from t, the seconds of showering held between 0 and about hearthTime. With
// hearthTime 2 and t 0.5, p is 0.25: scale 0.5, a quarter of the way to finalPosition, alpha 0.25.
// It loops until its parent is gone or SetShower stops it.
engine::Routine Controller::HearthsAnim(engine::Ref<engine::GameObject> parent) {
    t = 0;
    engine::GameObject* g = parent.get();
    if (!g) co_return;
    // Undoes the drop that FinishAnim leaves on a parent used before.
    g->transform().SetPosition({0, 0, 0});
    for (;;) {
        // The parent may have been destroyed while the routine was suspended, so it is looked up
        // again each frame.
        if (!(g = parent.get())) co_return;
        const float p = std::clamp(t / hearthTime, 0.f, 1.f);
        auto sprites = g->GetComponentsInChildren<engine::SpriteRenderer>(true);
        for (size_t i = 0; i < sprites.size() && i < 3; ++i) {
            engine::Transform& ct = sprites[i]->transform();
            ct.SetLocalScale({2 * p, 2 * p, 2 * p});
            ct.SetPosition(engine::Vec3::Lerp(AnimInitialPos[i], finalPosition[i], p));
            sprites[i]->color = {1, 1, 1, p};
        }
        if (hasShower) {
            // The test comes before the addition, so t can pass hearthTime by part of a frame; the
            // clamp on p absorbs that.
            if (t / hearthTime < 1) t += engine::Time::deltaTime();
        } else if (t > 0) {
            t = std::max(0.f, t - engine::Time::deltaTime());
        }
        co_await engine::NextFrame{};
    }
}

// Slides the parent down as its own copy of t runs out: with hearthTime 2, d = 2 gives y 0, d = 1
// gives -1.5, and near 0 it approaches -3. If t is 0, nothing moves.
engine::Routine Controller::FinishAnim(engine::Ref<engine::Transform> transform) {
    float d = t;
    while (d > 0) {
        engine::Transform* tr = transform.get();
        if (!tr) co_return;
        tr->SetPosition({tr->position().x, Lerp(-3.f, 0.f, d / hearthTime), 0});
        d -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

void Controller::WaterAnim(bool up) {
    if (activeShower != 0) return;
    auto* w = waterAnim.get();
    if (!w || !w->valid()) return;
    // Where the water stands now, 0 low to 1 high; a long-held shower has run past the end of "up".
    auto progress = [](const engine::TrackEntryPtr& e) {
        const float end = e->AnimationEnd();
        // A clip of no length counts as finished, which also avoids dividing by zero.
        return end > 0 ? std::clamp(e->TrackTime(), 0.f, end) / end : 1.f;
    };
    // The new clip starts at the mirror of the current one's progress. Releasing when "up" is 25%
    // through gives a = 0.75, so "down" starts three quarters in, with the water still at a
    // quarter. From "idle", "up" starts at 0 and "down" at its end.
    engine::TrackEntryPtr current = w->state().GetCurrent(0);
    float a = 0;
    if (up) {
        if (current && current->animationName() != "idle") a = 1 - progress(current);
    } else {
        a = current ? 1 - progress(current) : 1;
        if (current && current->animationName() == "idle") a = 1;
    }
    // The fraction is scaled by the new clip's own length, so "up" and "down" may differ in
    // duration.
    if (auto next = w->state().SetAnimation(0, up ? "up" : "down", false)) next->SetTrackTime(a * next->AnimationEnd());
}

void Controller::ReturnSubMenu() {
    services::DropDownBack();
}

// --- ShowerDrag ----------------------------------------------------------------------------------

void ShowerDrag::Start() { initialPos = transform().position(); }

// In the bath one of three spray objects is shown; at the lake the water spray is toggled while
// the controller's two heart systems play or stop.
void ShowerDrag::SetActiveParticles() {
    Controller* c = cc.get();
    if (!c) return;
    const int s = c->activeShower;
    if (c->isBath()) {
        if (s < 0 || s > 2) return;
        Show(water, s == 0);
        Show(heart, s == 1);
        Show(colorHeart, s == 2);
    } else {
        Show(water, s == 0);
        if (s == 0) Stop(c->hearts), Stop(c->moonpuffhearts);
        else if (s == 1) Stop(c->moonpuffhearts), Play(c->hearts);
        else if (s == 2) Stop(c->hearts), Play(c->moonpuffhearts);
    }
    // Update plays this system and the release stops it, so it must follow each change of shower.
    active = s == 0 ? water : s == 1 ? heart : colorHeart;
}

void ShowerDrag::OnMouseDown() {
    Controller* c = cc.get();
    if (!c) return;
    isDragging_ = true;
    c->hasShower = true;
    c->WaterAnim(true);
    mss = services::PlaySound(sound[size_t(std::clamp(c->activeShower, 0, 2))], true, services::SoundChannel::Effect,
                              services::sound_priority::Low, services::SoundType::Effect);
    if (auto* pet = c->bathAnim.get(); pet && pet->valid()) pet->state().SetAnimation(0, "wet", true);
}

void ShowerDrag::Update() {
    // Only a drag of the shower head ends in the release step, not every tap on the screen.
    if (!isDragging_) return;
    Controller* c = cc.get();
    // The second test ends the drag even if the frame of the release itself was missed.
    if (engine::Input::GetMouseButtonUp(0) || !engine::Input::GetMouseButton(0)) {
        transform().SetPosition(initialPos);
        isDragging_ = false;
        if (c) {
            c->hasShower = false;
            c->WaterAnim(false);
            // Queued behind "wet" instead of replacing it at once.
            if (auto* pet = c->bathAnim.get(); pet && pet->valid()) pet->state().AddAnimation(0, "idle", true, 0);
        }
        services::StopSound(mss.get());
        mss = nullptr;
        Stop(active);
        return;
    }
    SetActiveParticles();
    Play(active);
    engine::Vec3 p = services::PointerWorldPosition();
    transform().SetPosition({p.x, p.y, 0});
}

// --- carousel ------------------------------------------------------------------------------------

void Showers::Start() {
    for (auto& s : showers) pager_.pages.push_back(s);
    pager_.spacing = spacing;
}

// Publishes this carousel to the arrows, which ignore presses until it has run.
void Showers::FixedUpdate() { ShowerArrows::showers = this; }

void Showers::RightArrow() {
    pager_.Flip(*this, true, [this] { isMoving = false; });
}

void Showers::LeftArrow() {
    pager_.Flip(*this, false, [this] { isMoving = false; });
}

void Detector::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& g = other.gameObject();
    auto* a = g.GetComponentInChildren<engine::Animator>();
    if (g.CompareTag("Dragable")) {
        if (a && (a->IsInState("BathPick") || a->IsInState("BathBall"))) return;
        // An object to the right of this edge follows _in, and one to the left gets the opposite.
        // With the edge at -3 and _in true, an object at -2.5 plays "BathIn" and one at -3.5 plays
        // "BathOut".
        if (a) a->Play((transform().position().x < g.transform().position().x) == _in ? "BathIn" : "BathOut");
        return;
    }
    if (g.CompareTag("ExternalNail")) return;
    if (a) a->Play(_in ? "BathIn" : "BathOut");
}

void ShowerArrows::ShowerChoice(bool right) {
    Controller* c = cc.get();
    if (!c) return;
    // Indexed by the current shower. The icons stand at -2.4, 0 and 2.4 for ids 2, 0 and 1, so
    // right steps 0, 2, 1, 0 and left runs the same ring backwards.
    static constexpr int kRight[] = {2, 0, 1}, kLeft[] = {1, 2, 0};
    const int s = std::clamp(c->activeShower, 0, 2);
    c->SetShower(right ? kRight[s] : kLeft[s]);
}

void ShowerArrows::OnMouseDown() {
    Showers* carousel = showers.get();
    if (!carousel || carousel->isMoving) return;
    Click();
    carousel->isMoving = true;
    Tint(gameObject(), kGrey);
    ShowerChoice(isRight);
    Detector* l = detectorLeft.get();
    Detector* r = detectorRight.get();
    // The edges get their directions before the flip starts, because their triggers read _in as
    // the icons cross.
    if (isRight) {
        if (l) l->_in = true;
        if (r) r->_in = false;
        carousel->RightArrow();
    } else {
        if (l) l->_in = false;
        if (r) r->_in = true;
        carousel->LeftArrow();
    }
}

void ShowerArrows::OnMouseUp() { Tint(gameObject(), engine::Color::White()); }

void ShowerButtons::OnMouseDown() {
    // Only the icon in the carousel's window answers; the other two wait out of sight.
    if (std::fabs(transform().localPosition().x) > 0.5f) return;
    if (auto* c = cc.get()) c->SetShower(id);
    Tint(gameObject(), kGrey);
}

void ShowerButtons::OnMouseUp() { Tint(gameObject(), engine::Color::White()); }

// --- shop ----------------------------------------------------------------------------------------

void OpenShop::OnMouseDown() {
    // One handler serves two buttons, told apart by the "Finish" tag. Opening empties the room's
    // list only if the cabinet really opened; closing destroys the button's parent, reports the
    // cabinet closed and refills the list for the room that the list itself names.
    Controller* c = cc.get();
    if (!gameObject().CompareTag("Finish")) {
        if (Cabinet::CabinetGuard::IsOpen()) return;
        Click();
        if (Cabinet::CabinetGuard::Open(isBath ? "BathCabinet" : "LakeCabinet"))
            if (c)
                if (auto* l = c->list.get()) l->ClearList();
        return;
    }
    Click();
    if (engine::Transform* parent = transform().parent()) engine::Destroy(&parent->gameObject());
    Cabinet::CabinetGuard::Closed();
    if (c)
        if (auto* l = c->list.get()) l->SetConsumables(l->isBath);
    services::DropDownSetModeBack();
}

}  // namespace Bath
