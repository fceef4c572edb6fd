/*
 * Runs the puppy's room: a panel of bowls, foods, toys and blankets, feeding by dragging pieces to
 * the mouth, and toys that answer a press. ChangeState picks a category and refills the panel, and
 * ChangeItem then starts the matching Set routine for the chosen position. Awake publishes the
 * controller through the static cc of the small behaviours, which reach its state by that route.
 * Feeding passes through three of them: PuppyFood carries the piece, Cookie notes in toEat whether
 * it touches the mouth, and Release decides on letting go whether it is eaten. Routines hold
 * renderers by Ref and ask again after each wait, since the object may have gone meanwhile.
 */
#include "petcare/takecare/Controller.h"

#include <string>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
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

namespace TakeCare {

namespace {

void PlayRandom(const Clips& clips) {
    if (!clips.empty()) services::PlayEffect(clips[size_t(engine::Random::Range(0, int(clips.size())))]);
}

// Replaces whatever runs on track 0 and plays once. A null or invalid skeleton is passed over, so
// callers hand in optional toys unchecked.
void Play(engine::SkeletonAnimation* a, const char* name) {
    if (a && a->valid()) a->state().SetAnimation(0, name, false);
}

/// A toy that never came in, or has already left, stays away: playing "out" would first show it.
void SendOut(engine::SkeletonAnimation* a) {
    if (!a) return;
    const std::string now = a->animationName();
    if (now.empty() || now == ToyAnim::Out) return;
    Play(a, ToyAnim::Out);
}

/// Only a toy in the room answers a press, so that the one on show gets it and not one hidden there.
void Present(engine::SkeletonAnimation* a, bool on) {
    if (!a) return;
    for (auto* c : a->gameObject().GetComponents<engine::Collider2D>()) c->SetEnabled(on);
}

/// Where the hand's canvas (screen pixels, y up) shows an object of the world.
engine::Vec3 ScreenOf(const engine::GameObject* g) {
    if (!g) return {};
    const engine::Vec3 w = g->transform().position();
    if (auto* cam = engine::Camera::main()) return cam->WorldToScreenPoint(w);
    // No camera of its own: the room is seen through the default view, 100 reference pixels a unit.
    engine::Vec2 s = engine::ReferenceToScreen({w.x * 100.f + 667.f, 375.f - w.y * 100.f});
    return {s.x, s.y, 0};
}

}  // namespace

engine::Routine FadeIn(engine::Ref<engine::SpriteRenderer> sr, bool fadeIn, float time) {
    auto* r = sr.get();
    // Only alpha changes: the colour found at the start supplies red, green and blue for the whole
    // fade, so set the colour before starting one.
    if (!r) co_return;
    const engine::Color start = r->color;
    engine::Color end = start;
    end.a = fadeIn ? 1.f : 0.f;
    for (float t = 0; t < time; t += engine::Time::deltaTime()) {
        if (auto* now = sr.get()) now->color = engine::Color::Lerp(start, end, t);
        else co_return;
        co_await engine::NextFrame{};
    }
    // The loop ends before the target is reached, so the exact end alpha is set here. With a time
    // of 0 this is the only change made.
    if (auto* now = sr.get()) now->color = end;
}

// --- opening -----------------------------------------------------------------------------------------

void Controller::Awake() {
    PuppyFood::cc = this;
    Cookie::cc = this;
    BounceSound::cc = this;
    BallInteract::cc = this;
    TennisInteract::cc = this;
    ToyInteract::cc = this;
}

// Clears only the references that still point here, so a controller that has registered itself in
// the meantime keeps its own.
void Controller::OnDestroy() {
    for (auto* ref : {&PuppyFood::cc, &Cookie::cc, &BounceSound::cc, &BallInteract::cc, &TennisInteract::cc,
                      &ToyInteract::cc})
        if (ref->get() == this) *ref = nullptr;
}

void Controller::Start2() {
    showHand = true;
    // A missing or broken saved copy falls back to the shipped list; nothing ever reads an absent one.
    items = JsonItems::Open(kScene, std::string("Items") + kScene);
    // ChangeItem takes positions in this list, while SetActiveChilds counts children of the panel.
    // The two agree only while each child carries a SelectableItems, because children without one
    // are skipped here.
    selectablesBut.clear();
    if (dynamicParent)
        for (int i = 0; i < dynamicParent->transform().childCount(); ++i)
            if (auto* b = dynamicParent->transform().GetChild(i)->gameObject().GetComponent<SelectableItems>())
                selectablesBut.push_back(b);
    if (auto* m = Main::Instance()) m->StarsCoud(true);
    StartRoutine(FirstState());
}

engine::Routine Controller::FirstState() {
    co_await engine::NextFrame{};
    ChangeState(int(States::Bol));
    services::DropDownHide();
    // The bowl starts full: the first thing a child can do is feed, and the hand shows how.
    ShowFeedingHand();
}

// Shows the way from food to mouth until the first piece is eaten, when Release clears showHand
// for good. An empty bowl shows no hand, so foodSize must be set before the call.
void Controller::ShowFeedingHand() {
    if (!showHand || foodSize <= 0) return;
    if (Hand* h = hand.get()) {
        h->gameObject().SetActive(true);
        h->HoldAndTravel(ScreenOf(food ? &food->gameObject() : nullptr), ScreenOf(mouth), 2.f);
    }
}

// The timer runs on whether or not the cheer was used, so yummyTime is a beat and not a pause
// after each cheer. With a yummyTime of 10, a cheer spent at second 9 is allowed again at second
// 10. ChangeItem and Release share this one permission.
void Controller::Update2() {
    yummyTimer += engine::Time::deltaTime();
    if (yummyTimer >= yummyTime) {
        yummyTimer = 0;
        canYummy = true;
    }
}

// --- the panel ---------------------------------------------------------------------------------------

const Sprites& Controller::SpritesOf(States state) const {
    // The length of the returned list is also the number of items the category offers:
    // SetActiveChilds shows that many children and ChangeItem refuses positions beyond it.
    switch (state) {
        case States::Food: return foodSprites;
        case States::Toys: return toysSprites;
        case States::Manta: return mantaSprites;
        default: return bolSprites;
    }
}

engine::Vec2 Controller::CellOf(States state) const {
    switch (state) {
        case States::Food: return foodCellSize;
        case States::Toys: return toysCellSize;
        case States::Manta: return mantaCellSize;
        default: return bolCellSize;
    }
}

// The order matters: currState first, then the cell size, because SetActiveChilds measures the
// panel with it, and SetItems last, because only children just switched on are given items. A
// state outside the enum changes nothing.
void Controller::ChangeState(int state) {
    if (state < 0 || state > int(States::Manta)) return;
    currState = States(state);
    if (dynamicParent)
        if (auto* grid = dynamicParent->gameObject().GetComponent<engine::GridLayoutGroup>()) grid->cellSize = CellOf(currState);
    float posY = 0;
    // The children of staticPanel must stand in the order of States, since the state's number
    // picks the tab whose height the connector takes.
    if (staticPanel)
        if (auto* tab = staticPanel->transform().GetChild(state)) posY = tab->localPosition().y;
    SetActiveChilds(SpritesOf(currState), posY);
    for (auto* b : selectablesBut)
        if (b->gameObject().activeSelf()) b->SetItems(int(currState), items);
    if (auto* m = Main::Instance()) m->OnClickSound();
}

void Controller::SetActiveChilds(const Sprites& sprites, float posY) {
    engine::Log::Info("Setting Active Childs");
    if (dynamicParent) {
        auto& t = dynamicParent->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            auto& child = t.GetChild(i)->gameObject();
            const bool on = size_t(i) < sprites.size();
            child.SetActive(on);
            if (on)
                if (auto* image = child.GetComponent<engine::Image>()) image->sprite = sprites[size_t(i)];
        }
        // One cell and one spacing for each sprite, in a single column: 6 sprites with cells 100
        // high and a spacing of 10 give 660. The width stays as it was.
        if (auto* grid = dynamicParent->gameObject().GetComponent<engine::GridLayoutGroup>())
            dynamicParent->SetSizeDelta({dynamicParent->sizeDelta().x,
                                         float(sprites.size()) * (grid->cellSize.y + grid->spacing.y)});
    }
    if (connector) {
        engine::Vec3 p = connector->transform().localPosition();
        connector->transform().SetLocalPosition({p.x, posY, 0});
    }
}

// --- choosing ----------------------------------------------------------------------------------------

void Controller::ChangeItem(int index) {
    // Checked against both the buttons and the current sprites, so the Set routines can index
    // their own category's sprite list without a check.
    if (index < 0 || size_t(index) >= selectablesBut.size() || size_t(index) >= SpritesOf(currState).size()) return;
    // A refused pick ends here, before the cheer is spent or anything in the room changes.
    if (!selectablesBut[size_t(index)]->PickItems(int(currState), items, kScene)) {
        if (auto* m = Main::Instance()) m->OnAnswerWrongLevel(this);
        return;
    }
    if (canYummy) {
        if (auto* m = Main::Instance()) m->Yeah();
        // Nothing follows: the quiet wiggle ends on the puppy's resting pose.
        Play(anim, "NS_ok");
        canYummy = false;
    }
    switch (currState) {
        case States::Bol: StartRoutine(SetBol(index)); break;
        case States::Food: StartRoutine(SetFood(index)); break;
        case States::Toys: StartRoutine(SetToys(index)); break;
        case States::Manta: StartRoutine(SetManta(index)); break;
    }
}

engine::Routine Controller::SetBol(int index) {
    co_await engine::NextFrame{};
    auto* bowl = bolPosition ? bolPosition->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!bowl) co_return;
    engine::Ref<engine::SpriteRenderer> sr(bowl);
    StartRoutine(FadeIn(sr, false, 0.2f));
    // Waits as long as the fade-out lasts, so the sprite is swapped while the bowl is invisible.
    co_await engine::WaitSeconds{0.2f};
    if (auto* now = sr.get()) {
        now->sprite = bolSprites[size_t(index)];
        StartRoutine(FadeIn(sr, true, 0.1f));
    }
    services::PlayEffect(bolSFX);
    // A cheer for the choice; the stars are for show and pay nothing.
    services::StarsExplosion(42, bolPosition->transform().position(), true);
}

// The count is refilled at once, before the pouring is seen, and a half-full bowl goes back to
// full. ChangeItem checks the index against foodSprites only, so cookieSprites, foodSpritesMedium
// and foodSpritesLow must be at least as long.
engine::Routine Controller::SetFood(int index) {
    foodSize = kFoodPieces;
    foodIndex = index;
    ShowFeedingHand();
    engine::Ref<engine::SpriteRenderer> sr(food);
    // After the last piece UpdateFood leaves no sprite, so there is nothing to fade out.
    if (food && food->sprite) StartRoutine(FadeIn(sr, false, 0.5f));
    if (foodPart) {
        foodPart->sprite = cookieSprites[size_t(index)];
        foodPart->Play();
    }
    co_await engine::WaitSeconds{0.8f};
    if (auto* now = sr.get()) {
        // Where the fade-out was skipped the alpha may still be 1, and FadeIn starts from the
        // current colour. Without this line the new food would appear at full strength at once.
        now->color = engine::Color(1, 1, 1, 0);
        now->sprite = foodSprites[size_t(index)];
        StartRoutine(FadeIn(sr, true, 0.5f));
    }
    if (dragging) dragging->sprite = cookieSprites[size_t(index)];
    if (eatParticles) eatParticles->sprite = cookieSprites[size_t(index)];
    services::PlayEffect(foodSFX);
}

engine::Routine Controller::SetToys(int index) {
    co_await engine::NextFrame{};
    auto* ball = balls ? balls->gameObject().GetComponent<BallInteract>() : nullptr;
    // The position in the panel is the toy itself, so toysSprites must follow the order of the Toy
    // enum.
    const Toy toy = Toy(index);
    switch (toy) {
        case Toy::Rope:
            Play(ropee, ToyAnim::Action);
            services::PlayEffect(rope);
            SendOut(horse);
            SendOut(frog);
            break;
        case Toy::Basketball:
        case Toy::Football:
            Play(balls, toy == Toy::Basketball ? ToyAnim::Basketball : ToyAnim::Football);
            // Remembered for BallInteract, which picks the animation, particles and sounds of a
            // later press by it.
            if (ball) ball->isBasket = toy == Toy::Basketball;
            Present(balls, true);
            services::PlayEffect(ballSFX);
            break;
        case Toy::Frog:
            SendOut(horse);
            Play(frog, ToyAnim::In);
            SendOut(ropee);
            if (toys) toys->sprite = nullptr;
            services::PlayEffect(toySFX);
            break;
        case Toy::Horse:
            if (toys) toys->sprite = nullptr;
            SendOut(frog);
            Play(horse, ToyAnim::In);
            SendOut(ropee);
            services::PlayEffect(toySFX);
            break;
        default: break;
    }
    // Rope, frog and horse take turns in the room, so only the chosen one keeps its colliders. A
    // ball joins whichever of them is there and leaves their colliders alone.
    if (toy != Toy::Basketball && toy != Toy::Football) {
        Present(ropee, toy == Toy::Rope);
        Present(frog, toy == Toy::Frog);
        Present(horse, toy == Toy::Horse);
    }
}

engine::Routine Controller::SetManta(int index) {
    co_await engine::NextFrame{};
    services::PlayEffect(mantaSFX);
    services::PlayEffect(stars);
    services::PlayEffect(magicSFX);
    engine::Ref<engine::SpriteRenderer> sr(manta);
    // Without a blanket renderer the picture steps are skipped, but the sounds, the magic and the
    // praise still come.
    StartRoutine(FadeIn(sr, false, 0.5f));
    co_await engine::WaitSeconds{0.5f};
    if (auto* now = sr.get()) {
        now->sprite = mantaSprites[size_t(index)];
        StartRoutine(FadeIn(sr, true, 0.5f));
        // Blankets 0 and 5 are drawn upright and lie down turned a quarter.
        now->transform().SetLocalRotation(index == 0 || index == 5 ? 90.f : 0.f);
    }
    if (magic) magic->Play(true);
    if (auto* m = Main::Instance()) m->Waw();
}

// --- feeding -----------------------------------------------------------------------------------------

void Controller::UpdateFood() {
    // With six pieces the first one eaten leaves 5 and the full picture stays; 4 and 3 show the
    // medium one, 2 and 1 the low one, and 0 clears the sprite. The count drops even when there is
    // no renderer to show it.
    if (foodSize <= 0) return;
    foodSize -= 1;
    if (!food) return;
    if (foodSize == 4 || foodSize == 3) food->sprite = foodSpritesMedium[size_t(foodIndex)];
    else if (foodSize == 2 || foodSize == 1) food->sprite = foodSpritesLow[size_t(foodIndex)];
    else if (foodSize == 0) food->sprite = nullptr;
}

// Runs at each mouse-up on the food. Only a piece touching the mouth is eaten and counted; one
// dropped elsewhere is just hidden, and the bowl keeps its number.
void Controller::Release() {
    if (toEat) {
        if (eatParticles) eatParticles->Play();
        if (anim && anim->valid()) {
            anim->state().SetAnimation(0, "eat", false);
            // Queued behind the single "eat", so the puppy goes back to its looping idle by
            // itself.
            anim->state().AddAnimation(0, "NS_idle", true, 0);
        }
        UpdateFood();
        if (canYummy) {
            PlayRandom(yummy);
            canYummy = false;
        }
        if (showHand) {
            if (Hand* h = hand.get()) h->gameObject().SetActive(false);
            showHand = false;
        }
        services::PlayEffect(eatSFX);
    }
    // The piece leaves the mouth without telling it: whatever it touched is forgotten here.
    toEat = false;
    // Eaten or not, the one shared piece is switched off and parked at the origin until PuppyFood
    // brings it out again.
    if (dragging) {
        dragging->gameObject().SetActive(false);
        dragging->transform().SetPosition({0, 0, 0});
    }
}

// After a second's wait, 23 bounces 0.1 s apart: about 3.3 s in all.
engine::Routine Controller::PlayBounceBalls() {
    services::PlayEffect(ballSFX);
    co_await engine::WaitSeconds{1.f};
    for (int i = 0; i < 23; ++i) {
        PlayRandom(bouncing);
        co_await engine::WaitSeconds{0.1f};
    }
}

engine::Routine Controller::PlayFootBall() {
    services::PlayEffect(ballSFX);
    co_await engine::NextFrame{};
    services::PlayEffect(supporters);
    // Fifteen kicks with random gaps of 0.1 to 0.4 s, so the goal sounds between roughly 1.8 and
    // 6.3 s after the start.
    for (int i = 0; i < 15; ++i) {
        services::PlayEffect(footshoot);
        co_await engine::WaitSeconds{engine::Random::Range(0.1f, 0.4f)};
    }
    co_await engine::WaitSeconds{0.3f};
    services::PlayEffect(goal);
}

// --- leaving -----------------------------------------------------------------------------------------

void Controller::FakeBack() {
    ChangeState(int(States::Toys));
    // The connector's parent is the panel as a whole, so hiding it takes the tabs' marker away
    // too.
    if (connector)
        if (auto* panel = connector->transform().parent()) panel->gameObject().SetActive(false);
    ReturnSubMenu();
}

void Controller::ReturnSubMenu() {
    if (services::DropDownBack()) return;
    // Opened without the drop-down (a test scene): home all the same.
    services::TransitionLoad("Menu", 0.33f);
}

// --- the small behaviours ----------------------------------------------------------------------------

void PuppyFood::OnMouseDown() {
    Controller* c = cc.get();
    // An empty bowl gives no piece, and isDragging stays false, so Update moves nothing.
    if (!c || c->foodSize <= 0 || !c->dragging) return;
    // A new piece starts away from the mouth, whatever the last one left behind.
    c->toEat = false;
    c->dragging->gameObject().SetActive(true);
    engine::Vec3 p = services::PointerWorldPosition();
    c->dragging->transform().SetPosition({p.x, p.y, 0});
    isDragging = true;
}

void PuppyFood::Update() {
    if (!isDragging) return;
    if (Controller* c = cc.get(); c && c->dragging) {
        engine::Vec3 p = services::PointerWorldPosition();
        c->dragging->transform().SetPosition({p.x, p.y, 0});
    }
}

void PuppyFood::OnMouseUp() {
    if (Controller* c = cc.get()) c->Release();
    isDragging = false;
}

// Touching the mouth only sets the flag; nothing is eaten until Release, so a piece carried in and
// out again is not lost.
void Cookie::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Controller* c = cc.get(); c && other.gameObject().CompareTag("Player")) c->toEat = true;
}

void Cookie::OnTriggerExit2D(engine::Collider2D& other) {
    if (Controller* c = cc.get(); c && other.gameObject().CompareTag("Player")) c->toEat = false;
}

void BallInteract::OnMouseDown() {
    Controller* c = cc.get();
    // An empty animation name means no ball has been chosen yet, so there is nothing to bounce or
    // kick.
    if (!c || !anim || anim->animationName().empty()) return;
    if (isBasket) {
        Play(anim, ToyAnim::Basketball);
        if (c->basketballBouncing) c->basketballBouncing->Play();
        c->StartRoutine(c->PlayBounceBalls());
    } else {
        Play(anim, ToyAnim::Football);
        if (c->football) c->football->Play();
        c->StartRoutine(c->PlayFootBall());
    }
}

void TennisInteract::OnMouseDown() {
    Controller* c = cc.get();
    if (!c) return;
    services::PlayEffect(isRope ? c->rope : c->magicTennisBalls);
    engine::SkeletonAnimation* a = anim;
    // A skeleton on the first child is preferred to the object's own; without one, anim is played.
    if (transform().childCount() > 0)
        if (auto* child = transform().GetChild(0)->gameObject().GetComponent<engine::SkeletonAnimation>()) a = child;
    Play(a, ToyAnim::Action);
}

void ToyInteract::OnMouseDown() {
    Controller* c = cc.get();
    // A toy that has left ignores the press, since the wave would show it again.
    if (!c || !anim || anim->animationName() == ToyAnim::Out) return;
    services::PlayEffect(c->toySFX);
    if (gameObject().name == "Horse") Play(c->horse, ToyAnim::In);
    Play(anim, ToyAnim::Wave);
}

void BounceSound::Update() {
    if (!particles) return;
    // The count is a running total, and seen_ is how much of it has been heard: going from 3 to 5
    // plays two sounds in this frame.
    const long now = particles->collisionCount();
    if (Controller* c = cc.get())
        for (; seen_ < now; ++seen_) PlayRandom(c->bouncing);
    // Catches up even without a controller, so missed bounces are dropped and not played in a
    // burst later. It also follows the count down if that ever falls.
    seen_ = now;
}

}  // namespace TakeCare
