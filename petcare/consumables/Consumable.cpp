/*
 * Drives the items on the bath and lake shelf: they slide along a wrapping strip, are dragged onto
 * the pet, and wear off while in use. A press hands the item to the ConsumablesList and starts the
 * drag; touching the pet starts the Use routine, or the press itself does for a bath ball. Use
 * counts `lifeCount` down, takes one unit from the profile through the list, and refreshes each
 * shelf object showing that id. `enumerator_` holds the running Use, so that an object never
 * starts a second one beside it. Detectors at the window's edges show and hide items as they pass,
 * and Background fades a picture in and out.
 */
#include "petcare/consumables/Consumable.h"

#include <algorithm>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/sound/ManagerSoundSource.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "petcare/consumables/CabinetGuard.h"
#include "petcare/consumables/ConsumablesList.h"
#include "petcare/consumables/NumberSprite.h"

namespace Consumable {
namespace {

const engine::Color kGrey{0.6f, 0.6f, 0.6f, 1.f};

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

engine::GameObject* Child(const engine::GameObject& g, const char* name) {
    engine::Transform* t = g.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

// Queued, the animation follows the one now on track 0; otherwise it replaces that one at once.
// Without a loaded pet nothing happens.
void PlayPet(ConsumablesList* list, const char* name, bool loop, bool queue = false) {
    if (!list) return;
    auto* pet = list->bathAnim.get();
    if (!pet || !pet->valid()) return;
    if (queue) pet->state().AddAnimation(0, name, loop, 0);
    else pet->state().SetAnimation(0, name, loop);
}

}  // namespace

// --- Consumable ----------------------------------------------------------------------------------

engine::SpriteRenderer* Consumable::picture() const {
    auto* p = Child(gameObject(), "Picture");
    return p ? p->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::Animator* Consumable::anim() const {
    auto* p = Child(gameObject(), "Picture");
    return p ? p->GetComponent<engine::Animator>() : nullptr;
}

// Inactive children are searched too, because the badge is switched off for a single unit and must
// still be found when the count rises.
NumberSprite* Consumable::badge() const { return gameObject().GetComponentInChildren<NumberSprite>(true); }

void Consumable::SetPicture(const engine::SpritePtr& sprite) {
    sprite_ = sprite;
    if (auto* sr = picture()) sr->sprite = sprite;
}

void Consumable::SetMasked(bool on) {
    const auto mode = on ? engine::MaskInteraction::VisibleInsideMask : engine::MaskInteraction::None;
    for (auto* sr : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) sr->maskInteraction = mode;
    if (auto* b = badge()) b->SetMasked(on);
}

void Consumable::SetInitialVal(int count, const engine::SpritePtr& sprite, ConsumablesList* list, int index) {
    // Tells a Use still running on this object that it has been refilled, perhaps with another
    // item.
    ++generation_;
    if (list) list->consumables.push_back(this);
    counter = count;
    SetPicture(sprite);
    if (auto* sr = picture()) sr->color = engine::Color::White();
    canPick = true;
    cc = list;
    // The object has already added itself to the list, so the size counts it: the first `kSlots`
    // objects appear, and later ones start hidden outside the window.
    if (auto* a = anim()) a->Play(list && list->consumables.size() > size_t(ConsumablesList::kSlots) ? "BathOut" : "BathIn");
    id = index;
    // An index outside the table, such as -1, gives None, which makes this an empty slot whose
    // press opens the shop.
    type = TypeOf(index);
}

void Consumable::SetAmmountText() {
    NumberSprite* label = badge();
    if (!label) return;
    engine::Transform* holder = label->transform().parent();
    // A single unit shows no number; the badge appears from two upwards.
    const bool show = counter > 1;
    if (holder) holder->gameObject().SetActive(show);
    if (show) {
        // DetectorTable may have switched the label itself off, so turning on its holder is not
        // enough.
        label->gameObject().SetActive(true);
        label->SetText(std::to_string(counter));
    }
}

// Takes over the other object's item and state but keeps its own position, so a spare object can
// stand in for its neighbour at the far end of the strip.
void Consumable::InternalEqual(const Consumable& a) {
    id = a.id;
    counter = a.counter;
    life = a.life;
    lifeCount = a.lifeCount;
    isDragging = a.isDragging;
    SetPicture(a.sprite_);
    canPick = a.canPick;
    type = a.type;
    SetAmmountText();
}

// A dragged item or a ball in use has left the strip, so the nails at the strip's ends must not
// wrap it round.
bool Consumable::NotesWrap() const {
    auto* a = anim();
    return !isDragging && !(a && a->IsInState("BathBall"));
}

void Consumable::StartMove(float distance, bool isRight, float time, int objectCount, bool clone) {
    moving_ = StartRoutine(Move(distance, isRight, time, objectCount, clone));
}

void Consumable::FinishMove() {
    if (!moving_) return;
    StopRoutine(moving_);
    // Jumps to where the stopped slide was heading, so that the strip's even spacing is kept.
    transform().SetLocalPosition({moveTarget_, 0, 0});
    initialPos = transform().localPosition();
    // The stopped routine can no longer clear this itself, and the next Move would wait on it
    // forever.
    isMooving_ = false;
}

engine::Routine Consumable::Move(float distance, bool isRight, float time, int objectCount, bool clone) {
    while (isMooving_) co_await engine::NextFrame{};
    isMooving_ = true;
    const float x0 = transform().localPosition().x;
    const float x1 = isRight ? x0 + distance : x0 - distance;
    // Kept in a member so that FinishMove can complete the slide from outside.
    moveTarget_ = x1;
    float t = 0;
    while (t < time) {
        transform().SetLocalPosition({Lerp(x0, x1, t / time), 0, 0});
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The nails set these flags in OnTriggerEnter2D during the slide; the jump waits until here so
    // that it does not cut the slide short.
    if (goLeft_ || goRight_) {
        if (clone)
            if (auto* list = cc.get())
                if (auto* n = list->FindContinuous(this, isRight)) InternalEqual(*n);
        // objectCount is the last ring index: the ring runs from -1 to objectCount - 1.
        const float x = goLeft_ ? -distance : distance * float(objectCount - 1);
        // With a distance of 2 and an objectCount of 6, `goLeft_` puts the object at -2 and
        // `goRight_` puts it at 10.
        transform().SetLocalPosition({x, 0, 0});
        // Has to follow InternalEqual, which copies the neighbour's `canPick`. A wrapped object
        // takes no press until a later slide brings it into the window.
        canPick = false;
        goLeft_ = goRight_ = false;
    } else {
        // The loop's last step falls short of the target, so the exact end is set here; otherwise
        // the error would grow with each slide.
        transform().SetLocalPosition({x1, 0, 0});
        // Only the window's own slots take a press: the object waiting at -1 is hidden.
        canPick = x1 > -distance / 2 && x1 < distance * (float(ConsumablesList::kSlots) - 0.5f);
        // Whatever stands in the window is shown, even when it slid in past switched-off detectors.
        if (canPick)
            if (auto* a = anim(); a && a->IsInState("BathOut")) {
                a->Play("BathIn");
                if (auto* label = badge()) label->gameObject().SetActive(true);
            }
    }
    // This is the place ResetTransform returns the item to after a drag.
    initialPos = transform().localPosition();
    isMooving_ = false;
}

void Consumable::Update() {
    if (isDragging) {
        engine::Vec3 p = services::PointerWorldPosition();
        transform().SetPosition({p.x, p.y, 0});
    }
}

void Consumable::OnMouseDown() {
    ConsumablesList* list = cc.get();
    if (type == BathTypes::None) {
        // One cabinet at a time: a press while one loads or is open does nothing.
        if (Cabinet::CabinetGuard::IsOpen()) return;
        pressed_ = true;
        if (auto* sr = picture()) sr->color = kGrey;
        if (auto* m = Main::Instance()) services::PlayEffect(m->clickButtonMenu);
        engine::Log::Info("Open Shop");
        const bool bath = engine::SceneManager::GetActiveScene().name() == "Bath";
        // The shelf is emptied only if this press really opened the cabinet; otherwise its items
        // stay.
        if (Cabinet::CabinetGuard::Open(bath ? "BathCabinet" : "LakeCabinet") && list) list->ClearList();
        return;
    }
    // An item still sliding is refused, because Move would go on writing its position against the
    // drag.
    if (!canPick || isMooving_ || !list) return;
    pressed_ = true;
    if (auto* b = badge())
        if (auto* holder = b->transform().parent()) holder->gameObject().SetActive(false);
    list->ActiveItem(id, &transform(), anim(), type);
    engine::Log::Info("Should drag");
    isDragging = true;
    // Unmasked, the item stays visible outside the shelf's window; the release masks it again.
    SetMasked(false);
    // A ball is used from the press on, without touching the pet. `isDragging` has to be set
    // before this, since Use drops the ball into place only if it is still held.
    if (type == BathTypes::BathBall && !enumerator_) enumerator_ = StartRoutine(Use());
}

void Consumable::OnMouseUp() {
    // Use clears `pressed_` when it takes a ball from the finger, so the release that follows
    // leaves the ball where it was dropped.
    if (!pressed_) return;
    pressed_ = false;
    ConsumablesList* list = cc.get();
    if (isDragging) {
        isDragging = false;
        SetMasked(true);
        if (list) {
            // Soaps and shampoos (0 to 13) go back to their slot on release. A ball does not, as
            // Use returns it once it has worn off.
            if (id >= 0 && id <= 13) list->ResetTransform(&transform(), initialPos, anim());
            list->StopParticles();
        }
        SetAmmountText();
    } else if (auto* sr = picture()) {
        sr->color = engine::Color::White();
    }
}

void Consumable::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& g = other.gameObject();
    if (g.CompareTag("InternalNail")) {
        if (NotesWrap()) goLeft_ = true;
        return;
    }
    if (g.CompareTag("ExternalNail")) {
        if (NotesWrap()) goRight_ = true;
        return;
    }
    if (!g.CompareTag("Player") || type == BathTypes::None) return;
    ConsumablesList* list = cc.get();
    if (!list) return;
    if (type == BathTypes::Champu || type == BathTypes::Soap) {
        const bool shampoo = type == BathTypes::Champu;
        // The list keeps a single handle, so the previous loop must end before it is overwritten,
        // or nothing could stop it later.
        services::StopSound(list->mss.get());
        list->mss = services::PlaySound(shampoo ? list->shampoo : list->brush, true, services::SoundChannel::Effect,
                                        services::sound_priority::Low, services::SoundType::Effect);
        PlayPet(list, "wet", true);
        if (shampoo && list->shampooPart && !list->currShampooPart)
            list->currShampooPart = engine::Instantiate(list->shampooPart, transform().position());
    }
    if (!enumerator_) enumerator_ = StartRoutine(Use());
}

void Consumable::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    ConsumablesList* list = cc.get();
    // Leaving the pet only pauses a soap or shampoo: `lifeCount` keeps what is left, so an item
    // with 3 s that was rubbed for 1 s resumes with 2 s. The handle is cleared so that the next
    // touch can start Use again. A ball runs on regardless.
    if (enumerator_ && type != BathTypes::BathBall) {
        StopRoutine(enumerator_);
        enumerator_ = {};
        if (type == BathTypes::Soap && list)
            if (auto* fx = list->activePref.get())
                if (auto* ps = fx->GetComponentInChildren<engine::ParticleSystem>()) ps->Stop();
        PlayPet(list, "idle", true);
    }
    if (list)
        if (auto* s = list->mss.get()) {
            services::StopSound(s);
            list->mss = nullptr;
        }
}

engine::Routine Consumable::Use() {
    engine::Log::Info("START Consumable");
    ConsumablesList* list = cc.get();
    // The unit belongs to the item picked, whatever the shelf does with this object meanwhile.
    const int usedId = id;
    // Compared after the countdown to see whether SetInitialVal refilled this object in the
    // meantime.
    const int gen = generation_;
    const BathTypes usedType = type;
    if (usedType == BathTypes::Soap && list)
        if (auto* fx = list->activePref.get())
            if (auto* ps = fx->GetComponentInChildren<engine::ParticleSystem>()) ps->Play();
    if (usedType == BathTypes::BathBall) {
        while ((list = cc.get()) && list->usingBall) co_await engine::NextFrame{};
        if (!list) co_return;
        // Reached when no other ball is in use. A ball still held is taken from the finger and
        // dropped at the list's drop point.
        if (isDragging) {
            isDragging = false;
            pressed_ = false;
            transform().SetPosition(list->ballDropPoint);
            if (auto* a = anim()) a->Play("BathBall");
            // Ball ids start at 14, so id 16 takes water colour 2. Only the lake has water to
            // recolour.
            if (!list->isBath && usedId >= 14)
                if (auto* water = list->lakeWater.get()) water->color = list->waterCols[size_t(usedId - 14)];
            list->SetBallBG(usedId);
        }
        // Makes further balls wait in the loop above until this one has finished.
        list->usingBall = true;
    }
    while (lifeCount > 0) {
        lifeCount -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // Fetched again, because the list may have gone while the frames passed.
    list = cc.get();
    if (!list) co_return;
    list->StopParticles();
    engine::Log::Info("Remove");
    // Refilled at once, so the next unit starts with its full time.
    lifeCount = life;
    const int left = list->UseUnit(usedId);
    // The shelf may have refilled this object while the unit ran out: the count is the profile's
    // now, shown by every item that carries this id.
    const bool same = generation_ == gen;
    // Several objects can carry the same id, since wrapping copies items. This object is skipped
    // while it still holds its item, because the block below updates it, but is included if it was
    // refilled with the same id.
    for (auto& ref : list->consumables)
        if (Consumable* c = ref.get(); c && c->id == usedId && (c != this || !same)) {
            c->counter = left;
            c->SetAmmountText();
        }
    if (same) {
        SetMasked(true);
        isDragging = false;
        list->ResetTransform(&transform(), initialPos, anim());
        counter = left;
        const bool onShelf = std::any_of(list->consumables.begin(), list->consumables.end(),
                                         [this](const engine::Ref<Consumable>& r) { return r.get() == this; });
        if (!onShelf) {
            // The shelf was emptied for a cabinet while the unit ran out.
            list->usingBall = false;
            if (list->IsSlot(this)) list->MakeEmptySlot(this);
        } else if (counter > 0 || list->Remove(this)) {
            // Units remain or the list has removed the item, so the next ball may start.
            list->usingBall = false;
        } else {
            // The last unit is gone and the list did not remove the object, so it stays as an
            // empty slot: with type None, a press on it opens the cabinet.
            canPick = false;
            id = -1;
            type = BathTypes::None;
        }
        SetAmmountText();
    }
    PlayPet(list, "ok", false);
    PlayPet(list, "idle", true, true);
    services::DataSave();
    // Cleared before the short wait, so a new touch can start the next unit without waiting for
    // it.
    enumerator_ = {};
    co_await engine::WaitSeconds{0.1f};
    // Covers the endings that left the flag set, such as a refilled object, which would otherwise
    // hold up every later ball.
    if ((list = cc.get())) list->usingBall = false;
}

// --- DetectorTable -------------------------------------------------------------------------------

void DetectorTable::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& g = other.gameObject();
    if (g.CompareTag("Dragable")) {
        auto* c = g.GetComponent<Consumable>();
        engine::Animator* a = c ? c->anim() : g.GetComponentInChildren<engine::Animator>();
        // Items being picked up or dropped as a ball play their own animation, which the window's
        // edge must not interrupt.
        if (a && (a->IsInState("BathPick") || a->IsInState("BathBall"))) return;
        item = c;
        NumberSprite* label = c ? c->badge() : nullptr;
        // `_in` tells on which side of this detector the window lies. At x -1 with `_in` true, an
        // item at 0 is shown and one at -2 is hidden; with `_in` false the sides swap.
        if ((transform().position().x < g.transform().position().x) == _in) {
            if (c && a) a->Play("BathIn");
            if (label) label->gameObject().SetActive(true);
        } else {
            if (label) label->gameObject().SetActive(false);
            if (a) a->Play("BathOut");
        }
        return;
    }
    if (g.CompareTag("ExternalNail")) return;
    if (auto* a = g.GetComponent<engine::Animator>()) a->Play(_in ? "BathIn" : "BathOut");
}

// --- MoveListArrows ------------------------------------------------------------------------------

void MoveListArrows::OnMouseDown() {
    if (auto* m = Main::Instance()) services::PlayEffect(m->clickButtonMenu);
    if (auto* list = cc.get()) list->LateralMove(isRight);
}

// --- Background ----------------------------------------------------------------------------------

void Background::Start() { StartRoutine(Show()); }

void Background::SetAlpha(float a) {
    for (auto* sr : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) sr->color = {1, 1, 1, a};
}

engine::Routine Background::Show() {
    float t = 0;
    while (t < showTime) {
        SetAlpha(t / showTime);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    SetAlpha(1);
    // A `fadeTime` of 0 or less keeps the picture up until FadeOut is called.
    if (fadeTime <= 0) co_return;
    co_await engine::WaitSeconds{time};
    co_await Hide(fadeTime);
}

void Background::FadeOut(float seconds) {
    // Show may still be running, and the two routines would both write the alpha.
    StopAllRoutines();
    StartRoutine(Hide(seconds));
}

engine::Routine Background::Hide(float seconds) {
    float t = 0;
    // With 0 seconds the loop is skipped, which also avoids the division, and the object is
    // destroyed straight away.
    while (t < seconds) {
        SetAlpha(1 - t / seconds);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    engine::Destroy(&gameObject());
}

}  // namespace Consumable
