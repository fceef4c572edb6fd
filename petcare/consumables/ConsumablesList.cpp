/*
 * Runs the shelf of a bath or lake room: the first four kinds owned sit in fixed slot objects, and
 * further kinds get instantiated items and turn the shelf into a scrolling ring. SetConsumables
 * fills `consumables` from the counts and ends in ReOrder, which lays the items out one
 * `separation` apart. Remove and ClearList take items off again and reuse or destroy their
 * objects. While an item is held, ActiveItem, Tilt, Update, StopParticles and ResetTransform share
 * activePref and rotationC. ActiveItem switches the edge detectors off and ResetTransform brings
 * them back a frame later.
 */
#include "petcare/consumables/ConsumablesList.h"

#include <algorithm>
#include <cmath>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/sound/ManagerSoundSource.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "petcare/consumables/CabinetGuard.h"
#include "petcare/consumables/Consumable.h"
#include "petcare/consumables/NumberSprite.h"

namespace Consumable {
namespace {

// Sets y and z to 0 as well, so it suits only objects that rest on the shelf's own line.
void SetX(engine::Transform* t, float x) {
    if (t) t->SetLocalPosition({x, 0, 0});
}

// Both clips are queued on track 0 behind whatever plays there, so the pet finishes its current
// move, is happy once and then idles in a loop.
void QueueHappy(ConsumablesList& list) {
    auto* pet = list.bathAnim.get();
    if (!pet || !pet->valid()) return;
    pet->state().AddAnimation(0, "happy", false, 0);
    pet->state().AddAnimation(0, "idle", true, 0);
}

}  // namespace

void ConsumablesList::Awake() { MoveListArrows::cc = this; }

void ConsumablesList::OnDestroy() {
    // Cleared only while it still points here, so that a list which has registered itself in the
    // meantime keeps its arrows.
    if (MoveListArrows::cc.get() == this) MoveListArrows::cc = nullptr;
    services::StopSound(mss.get());
    // The room is going: whatever cabinet it had open goes with it.
    Cabinet::CabinetGuard::Closed();
}

void ConsumablesList::Start() {
    const size_t counts = ManagerUser::UserInfo.bathConsumables.size();
    // Number of ids per item type, as ids run type by type. With 21 counts and 3 life values it is
    // 7, so shampoos start at id 7 and bath balls at 14. The -1 avoids a division by zero.
    typeRange_ = lifes.empty() ? -1 : int(counts / lifes.size());
    SetConsumables(isBath);
}

// The null test comes first because a slot whose object has gone also reads as null and would
// match.
bool ConsumablesList::IsSlot(const Consumable* c) const {
    return c && std::any_of(consumablesObj.begin(), consumablesObj.end(),
                            [c](const engine::Ref<Consumable>& r) { return r.get() == c; });
}

// Brings a slot object back to its home place and blank state, whatever happened to it before;
// other objects are ignored. The home follows from its index in consumablesObj, so slot 2 rests at
// 2 * separation, and the order of that list must not change.
void ConsumablesList::MakeEmptySlot(Consumable* c) {
    auto it = std::find_if(consumablesObj.begin(), consumablesObj.end(),
                           [c](const engine::Ref<Consumable>& r) { return r.get() == c; });
    if (!c || it == consumablesObj.end()) return;
    const int index = int(it - consumablesObj.begin());
    // Remove switches slot objects off when a ring shrinks, so a reused one has to be switched on
    // again.
    c->gameObject().SetActive(true);
    c->transform().SetLocalPosition({separation * float(index), 0, 0});
    c->transform().SetLocalRotation(0);
    c->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    // Read back only after the position is set, since Remove later relies on initialPos.
    c->initialPos = c->transform().localPosition();
    c->SetPicture(empty);
    c->SetMasked(true);
    c->id = -1;
    c->type = BathTypes::None;
    c->counter = 0;
    c->canPick = false;
    c->isDragging = false;
    c->SetAmmountText();
    if (auto* a = c->anim()) a->Play("Idle");
}

void ConsumablesList::SetConsumables(bool bath) {
    // fixedCounts wins over both user lists. The pointer is kept because UseUnit writes the
    // reduced count back through it.
    consumablesBought = fixedCounts ? fixedCounts
                        : bath      ? &ManagerUser::UserInfo.bathConsumables
                                    : &ManagerUser::UserInfo.lakeConsumables;
    const std::vector<int32_t>& counts = *consumablesBought;
    for (int id = 0; id < kItemCount && size_t(id) < counts.size(); ++id) {
        const int count = counts[size_t(id)];
        if (count <= 0) continue;
        Consumable* c = nullptr;
        // SetInitialVal joins the item to `consumables`, so the size before the call is the index
        // of the next free slot.
        if (consumables.size() < size_t(kSlots)) {
            const size_t k = consumables.size();
            c = k < consumablesObj.size() ? consumablesObj[k].get() : nullptr;
            if (!c) {
                // The slot reference is missing or dead, so the slots are collected anew from the
                // children, inactive ones included. If there is still none, this kind is left off
                // the shelf.
                consumablesObj.clear();
                for (auto* found : gameObject().GetComponentsInChildren<Consumable>(true)) consumablesObj.push_back(found);
                c = k < consumablesObj.size() ? consumablesObj[k].get() : nullptr;
            }
            if (!c) continue;
            // A slot that wandered round the ring comes home first.
            MakeEmptySlot(c);
        } else {
            c = engine::Instantiate<Consumable>(itemTemplate, &transform());
            if (!c) continue;
            // Items beyond the slots start fully transparent, as their place is outside the
            // window.
            if (auto* sr = c->picture()) sr->color = {1, 1, 1, 0};
            c->SetAmmountText();
        }
        c->SetInitialVal(count, consumableSprites[size_t(id)], this, id);
        c->SetAmmountText();
        float l = 0;
        // Life values are stored per type, starting with type value 1. A type value of 0 would
        // wrap to a huge index, which the min turns into the last entry.
        if (!lifes.empty()) l = lifes[std::min(size_t(int(c->type) - 1), lifes.size() - 1)];
        c->life = c->lifeCount = l;
    }
    ReOrder();
}

// Lays out a ring when there are more kinds than slots; otherwise the slots already stand right
// and only the arrows are refreshed. The finished ring runs from -separation to the right end,
// with internalCol one step past the last item: six kinds occupy steps -1 to 4 and internalCol
// stands at 5.
void ConsumablesList::ReOrder() {
    const size_t n = consumables.size();
    if (n > size_t(kSlots)) {
        SetX(internalCol.get(), separation * float(n));
        for (size_t b = 0; b < n; ++b) {
            Consumable* c = consumables[b].get();
            if (!c) continue;
            c->transform().SetLocalPosition({separation * float(b), 0, 0});
            c->initialPos = c->transform().localPosition();
            c->canPick = b < size_t(kSlots);
            if (auto* a = c->anim()) a->Play(b < size_t(kSlots) ? "BathIn" : "BathOut");
        }
        // Five kinds fill the window and one place beside it, which leaves the other side bare. A
        // clone of the fifth supplies that side, with the same count and remaining life.
        if (n == 5) {
            Consumable* last = consumables.back().get();
            Consumable* clone = last ? engine::Instantiate<Consumable>(itemTemplate, &transform()) : nullptr;
            if (clone) {
                clone->SetInitialVal(last->counter, consumableSprites[size_t(std::clamp(last->id, 0, kItemCount - 1))], this,
                                     last->id);
                clone->life = last->life;
                clone->lifeCount = last->lifeCount;
                clone->SetAmmountText();
                hasClone = true;
            }
        } else {
            // The last item is about to move from the right end to the left, so the end comes one
            // step closer.
            if (auto* t = internalCol.get()) SetX(t, t->localPosition().x - separation);
            hasClone = false;
        }
        // Parks the last entry one step left of the window, ready for a scroll to the right. With
        // five kinds this is the clone, which has just joined at the back.
        if (Consumable* last = consumables.back().get()) {
            last->transform().SetLocalPosition({-separation, 0, 0});
            last->initialPos = last->transform().localPosition();
            last->canPick = false;
            if (auto* a = last->anim()) a->Play("BathOut");
        }
    } else {
        hasClone = false;
    }
    // Also after a refill of four kinds or fewer, so that arrows of an earlier ring go away.
    StartRoutine(ArrowRoutine());
}

engine::Routine ConsumablesList::ArrowRoutine() {
    co_await engine::NextFrame{};
    const bool ring = consumables.size() > size_t(kSlots);
    if (auto* l = leftArrow.get()) l->SetActive(ring);
    if (auto* r = rightArrow.get()) r->SetActive(ring);
    // Gives a slide of 0.5 seconds time to end before the detectors change. The size is read again
    // because the list may have changed during the wait.
    co_await engine::WaitSeconds{0.5f};
    SetDetectors(consumables.size() > size_t(kSlots));
}

void ConsumablesList::SetDetectors(bool on) {
    if (auto* l = leftAnimCol.get()) l->SetActive(on);
    if (auto* r = rightAnimCol.get()) r->SetActive(on);
}

engine::Routine ConsumablesList::DetectorsNextFrame() {
    co_await engine::NextFrame{};
    // On even for a ring that is closing: the objects sliding in must meet them. The arrow routine
    // switches them off once the ring has gone.
    SetDetectors(true);
}

void ConsumablesList::LateralMove(bool isRight) {
    // Taken once before the loop, so that all items get the same count and the ring stays in step.
    const int last = int(consumables.size()) - 1;
    for (auto& ref : consumables)
        if (Consumable* c = ref.get()) c->StartMove(separation, isRight, 0.5f, last, hasClone);
}

void ConsumablesList::ClearList() {
    for (auto& ref : consumables) {
        Consumable* c = ref.get();
        if (!c) continue;
        if (IsSlot(c)) {
            c->canPick = false;
            // A ball dissolving in the water finishes its unit first (its use routine empties it).
            if (c->inUse()) continue;
            MakeEmptySlot(c);
        } else {
            // A ball destroyed in mid-use cannot finish its unit, so the shared flag is released
            // here.
            if (c->inUse() && c->type == BathTypes::BathBall) usingBall = false;
            engine::Destroy(&c->gameObject());
        }
    }
    consumables.clear();
    hasClone = false;
    StartRoutine(ArrowRoutine());
}

// Takes an item off the shelf and closes the gap. Returns false when there was no ring: the object
// then stays in place with an empty picture. Returns true when the ring shrank and the object was
// switched off or destroyed, so the caller must not go on using it.
bool ConsumablesList::Remove(Consumable* consumable) {
    if (!consumable) return false;
    const size_t n = consumables.size();
    const size_t s = size_t(kSlots);
    std::erase_if(consumables, [consumable](const engine::Ref<Consumable>& r) { return r.get() == consumable; });
    if (n <= s) {
        consumable->SetPicture(empty);
        return false;
    }
    // The resting place is used, since the item itself may have been dragged elsewhere.
    const float removedX = consumable->initialPos.x;
    // Seven kinds becoming six just slide. Six becoming five need a clone, which ReOrder builds.
    // Five with their clone are six entries, so five remain here with hasClone set, and dropping
    // the clone leaves four and no ring.
    if (consumables.size() != s + 1 || hasClone) {
        bool cloneGone = false;
        // Every object at or right of the removed one slides left, the whole ring through; the
        // hidden duplicate on the left goes (a walk that stopped there left two items in one slot).
        std::vector<engine::Ref<Consumable>> walk = consumables;
        // Walks a copy, because the loop erases the clone from `consumables`.
        for (auto& ref : walk) {
            Consumable* c = ref.get();
            if (!c) continue;
            const float x = c->transform().localPosition().x;
            if (hasClone && !cloneGone && x < 0) {
                cloneGone = true;
                std::erase_if(consumables, [c](const engine::Ref<Consumable>& r) { return r.get() == c; });
                if (IsSlot(c)) c->gameObject().SetActive(false);
                else engine::Destroy(&c->gameObject());
                continue;
            }
            // The quarter step absorbs small position errors. If the removed item rested at step
            // 2, the limit is 1.75: an item at step 1 stays and one at step 3 slides to 2.
            if (x >= removedX - separation * 0.25f)
                c->StartMove(separation, false, 0.5f, int(consumables.size()) - 1, false);
            engine::Log::Info("CURRENT: " + std::to_string(x));
            engine::Log::Info("Initial Pos: " + std::to_string(removedX));
        }
        if (cloneGone) {
            hasClone = false;
            StartRoutine(ArrowRoutine());
        } else {
            // Waits as long as the slide takes, so that internalCol follows once the items have
            // arrived.
            StartRoutine(MoveNailLater(0.5f));
        }
    } else {
        ReOrder();
    }
    // The four slot objects stay for the next refill; anything else goes.
    if (IsSlot(consumable)) consumable->gameObject().SetActive(false);
    else engine::Destroy(&consumable->gameObject());
    return true;
}

engine::Routine ConsumablesList::MoveNailLater(float delay) {
    co_await engine::WaitSeconds{delay};
    if (auto* t = internalCol.get()) SetX(t, t->localPosition().x - separation);
}

// Neighbour in list order, wrapping at both ends: right means the previous entry, left the next.
// Null if the item is not in the list.
Consumable* ConsumablesList::FindContinuous(const Consumable* consumable, bool isRigh) const {
    if (consumables.empty()) return nullptr;
    auto it = std::find_if(consumables.begin(), consumables.end(),
                           [consumable](const engine::Ref<Consumable>& r) { return r.get() == consumable; });
    if (it == consumables.end()) return nullptr;
    const size_t i = size_t(it - consumables.begin()), last = consumables.size() - 1;
    if (isRigh) return consumables[i == 0 ? last : i - 1].get();
    return consumables[i == last ? 0 : i + 1].get();
}

// Takes one unit off the stored count, never below 0, saves, and returns what is left. An unknown
// id returns 0 and saves nothing.
int ConsumablesList::UseUnit(int id) {
    if (!consumablesBought || id < 0 || size_t(id) >= consumablesBought->size()) return 0;
    int32_t& count = (*consumablesBought)[size_t(id)];
    count = std::max(0, count - 1);
    services::DataSave();
    return count;
}

// Starts the effect of a picked item. activePref holds a single effect, so StopParticles has to
// release the previous one first.
void ConsumablesList::ActiveItem(int id, engine::Transform* trans, engine::Animator* anim, BathTypes type) {
    offset = false;
    isShampoo = false;
    Main* main = Main::Instance();
    if (type == BathTypes::Champu) {
        if (welldone) {
            if (main) main->WellDone(2);
            QueueHappy(*this);
            welldone = false;
        }
        offset = true;
        isShampoo = true;
        if (trans) rotationC = StartRoutine(Tilt(trans));
        // Position within the shampoo type: with a typeRange_ of 7, id 9 gives template 2.
        const int k = id - typeRange_;
        if (k >= 0 && k < 7 && shampoTemplates[size_t(k)])
            activePref = engine::Instantiate(shampoTemplates[size_t(k)], engine::Vec3{});
    } else if (type == BathTypes::Soap) {
        if (soapLaugh) {
            if (main) main->Laugh(1);
            QueueHappy(*this);
            soapLaugh = false;
        }
        // The foam rides on the soap.
        activePref = soapPS ? engine::Instantiate(soapPS, trans) : nullptr;
        float frame = 0;
        engine::MinMax start;
        // Ids 4 and 6 take a range of start frames; the others a fixed id / 5, so id 3 starts at
        // 0.6. `frame` serves only the log.
        if (id == 4) start = engine::MinMax(0.4f, 0.8f), frame = 0.4f;
        else if (id == 6) start = engine::MinMax(0.f, 1.f), frame = 0.f;
        else start = frame = float(id) / 5.f;
        if (auto* fx = activePref.get())
            if (auto* ps = fx->GetComponentInChildren<engine::ParticleSystem>()) ps->settings().startFrame = start;
        engine::Log::Info(std::to_string(frame));
    }
    // Keeps the held item from growing or shrinking as it crosses the window edges.
    SetDetectors(false);
    if (anim) anim->Play("BathPick");
}

// Turns the item evenly to -145 degrees in half a second, then starts the particles; from 0 it
// stands at -72.5 after 0.25 seconds. It holds a Ref and fetches the item anew after each wait, as
// the item may be destroyed meanwhile.
engine::Routine ConsumablesList::Tilt(engine::Ref<engine::Transform> item) {
    engine::Transform* t = item.get();
    if (!t) co_return;
    const float z0 = t->localRotation();
    float e = 0;
    while (e < 0.5f) {
        if (!(t = item.get())) co_return;
        t->SetLocalRotation(z0 + (-145.f - z0) * (e / 0.5f));
        co_await engine::NextFrame{};
        e += engine::Time::deltaTime();
    }
    // The loop ends short of the full angle, so the exact value is set here.
    if ((t = item.get())) t->SetLocalRotation(-145.f);
    if (auto* fx = activePref.get())
        if (auto* ps = fx->GetComponentInChildren<engine::ParticleSystem>()) ps->Play();
}

void ConsumablesList::Update() {
    const float dt = engine::Time::deltaTime();
    // The timers keep running while a flag waits to be used. With a welldoneTime of 10, praise
    // ready at 10 seconds and used at 19 is ready again at 20.
    welldoneCounter += dt;
    if (welldoneCounter >= welldoneTime) welldoneCounter = 0, welldone = true;
    soapLaughCounter += dt;
    if (soapLaughCounter >= soapLaughTime) soapLaughCounter = 0, soapLaugh = true;
    if (isShampoo)
        if (auto* fx = activePref.get()) {
            engine::Vec3 p = services::PointerWorldPosition();
            if (offset) p = p + engine::Vec3{offX, offY, 0};
            fx->transform().SetPosition({p.x, p.y, 0});
        }
}

// Replaces the background and plays the ball's sound, voice and pet animation. The old background
// fades even if the id turns out not to be a ball. With a typeRange_ of 7, id 16 gives k = 2,
// while the animation name uses the full id, "water_16".
void ConsumablesList::SetBallBG(int id) {
    if (auto* old = bgBathBall.get())
        if (auto* b = old->GetComponent<Background>()) b->FadeOut(0.5f);
    const int k = id - 2 * typeRange_;
    if (k < 0 || k >= 7) return;
    const engine::Prefab& bg = isBath ? bathBallsTemplates[size_t(k)] : lakeBallsTemplates[size_t(k)];
    bgBathBall = bg ? engine::Instantiate(bg) : nullptr;
    services::PlayEffect(bathBalls[size_t(k)]);
    const auto& voices = ballVoices[size_t(k)];
    // As in the voice sets' design: the last clip of a set is never the one chosen.
    if (voices.size() >= 2) services::PlayNarration(voices[size_t(engine::Random::Range(0, int(voices.size()) - 1))]);
    // Track 1 leaves the happy and idle clips on track 0 untouched.
    if (auto* pet = bathAnim.get(); pet && pet->valid()) pet->state().SetAnimation(1, "water_" + std::to_string(id), false);
    if (auto* m = Main::Instance()) m->Collect(10);
    else services::Collect(10);
}

void ConsumablesList::StopParticles() {
    engine::GameObject* fx = activePref.get();
    if (!fx) return;
    if (auto* ps = fx->GetComponentInChildren<engine::ParticleSystem>()) {
        // Only emission ends here; the 4 seconds let particles already in the air fade out.
        // Clearing activePref also stops Update from moving the effect with the pointer.
        ps->Stop();
        // Foam riding on an item leaves it, so that the item can be destroyed or reused freely.
        fx->transform().SetParent(nullptr, true);
        engine::Destroy(fx, 4.f);
        if (auto* bubbles = currShampooPart.get()) engine::Destroy(bubbles, 4.f);
        activePref = nullptr;
        currShampooPart = nullptr;
    }
}

void ConsumablesList::ResetTransform(engine::Transform* t, engine::Vec3 pos, engine::Animator* anim) {
    // The tilt must stop before the rotation is reset, or its next frame would turn the item again
    // and later start the particles.
    if (rotationC) StopRoutine(rotationC);
    rotationC = {};
    if (anim) anim->Play("Idle");
    if (t) {
        t->SetLocalRotation(0);
        t->SetLocalScale({1.5f, 1.5f, 1.5f});
        t->SetLocalPosition(pos);
    }
    StartRoutine(DetectorsNextFrame());
}

}  // namespace Consumable
