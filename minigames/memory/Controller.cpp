/*
 * Runs a memory game on a fixed set of card slots. NextLevel deals pairs into the slots; a tap
 * turns a card with Flip, and when the turn ends FlipCard compares it with the card already
 * waiting. A match counts towards the end of the level, while a mismatch sends both cards through
 * TurnBackOnError. The waiting card is held in lastFliped and lastPos, both -1 when there is none,
 * and cards refer to each other by picture id and slot number.
 */
#include "minigames/memory/Controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/art/AnimationNames.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/quobble/Utils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "shell/hand/Hand.h"
#include "shell/progress/ProgressBarUI.h"

namespace Memory {

namespace {
// The named animation plays once and idle is queued behind it on the same track, so the figure
// does not freeze on its last frame. A missing figure is accepted.
void PlayOkThenIdle(engine::SkeletonAnimation* a, const char* name) {
    if (!a) return;
    a->state().SetAnimation(0, name, false);
    a->state().AddAnimation(0, AnimationNames::Idle, true, 0);
}
}  // namespace

// Repairs the level list in place, because both the dealing and the end-of-level test in FlipCard
// read it. With 12 slots, 7 becomes 6, 20 becomes 12 and 1 becomes 2. The inner max keeps the
// upper limit of the clamp from falling below 2 when there are fewer than two slots.
void Controller::CheckData() {
    const int slots = int(cards.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        int n = levels[i];
        // Cards go down two at a time and a level ends on its last pair: an odd count, a count beyond
        // the slots or no pair at all would leave a level that can never end.
        int fixed = std::clamp(n - n % 2, 2, std::max(2, slots - slots % 2));
        if (fixed != n) {
            engine::Log::Warning("Memory: level " + std::to_string(i) + " deals " + std::to_string(n) +
                                 " cards; dealing " + std::to_string(fixed));
            levels[i] = fixed;
        }
    }
    if (levels.empty()) {
        engine::Log::Warning("Memory: no levels; dealing one pair");
        levels = {2};
    }
    if (images.empty()) engine::Log::Warning("Memory: no card pictures; every card shows the same blank face");
}

// A hand already marked for destruction counts as gone, so callers only need to test for null.
Hand* Controller::LiveHand() const {
    Hand* h = hand.get();
    if (!h || h->IsMarkedForDestroy()) return nullptr;
    return h;
}

// The data has to be repaired before Next() leads to the first deal. On a narrow view, such as 4:3
// with an aspect of 1.33, the host is hidden if the camera also shows more than 5.5 units to each
// side of its middle in height.
void Controller::Start2() {
    CheckData();
    if (auto* cam = engine::Camera::main()) {
        if (cam->aspect() < 1.5f && cam->orthographicSize > 5.5f)
            if (auto* m = moonpuff.get()) m->SetActive(false);
    }
    // Shuffled once per game, not per level. A card's id is an index into this list and each deal
    // starts at 0, so the pictures of a small level come back in a larger one.
    Quobble::Utils::ShuffleArray(images);
    Next();
}

void Controller::Next2() { StartRoutine(NextLevel()); }

// currentLevel counts from 1, so lvl is its index in the lists. The first level is dealt at once;
// later ones wait a second, which leaves the last pair in view.
engine::Routine Controller::NextLevel() {
    const int lvl = currentLevel - 1;
    if (currentLevel != 1) co_await engine::WaitSeconds{1.f};
    if (lvl >= int(levels.size())) {
        // The list is used up: the game ends here, and End2 pays for the level just finished.
        co_await engine::WaitSeconds{0.5f};
        End(true);
        PlayOkThenIdle(anim.get(), AnimationNames::Ok);
        co_return;
    }
    CreateCards(levels[size_t(lvl)]);
    // configValues may be shorter than the level list; a level without an entry keeps the size and
    // place of the one before.
    if (lvl < int(configValues.size())) StartRoutine(CameraZoomOut(zoomOutTime, configValues[size_t(lvl)], nullptr));
    co_await engine::NextFrame{};
    // Shows the share of levels already done: on level 3 of 5 it is 2 / 5 = 0.4. The max prevents
    // a division by zero.
    if (currentLevel > 1)
        if (auto* b = bar.get()) b->SetAmount(float(lvl) / float(std::max(1, iterations)));
    PlayOkThenIdle(anim.get(), AnimationNames::Ok);
    // The stars are for the level before this one, so nothing is paid when the first level is
    // dealt.
    if (currentLevel > 1) {
        if (auto* m = Main::Instance()) {
            m->OnAnswerGoodLevel(this, starsReward);
            m->Yeah();
        }
    }
}

// Uses the first n slots and switches off the others. Slots are drawn at random from the free
// list, two for each picture.
void Controller::CreateCards(int n) {
    const int slots = int(cards.size());
    std::vector<int> free;
    for (int i = 0; i < std::min(n, slots); ++i) {
        free.push_back(i);
        cards[size_t(i)]->gameObject().SetActive(true);
    }
    for (int i = std::max(n, 0); i < slots; ++i) {
        cards[size_t(i)]->Hide();
        cards[size_t(i)]->gameObject().SetActive(false);
    }
    const int pictures = std::max(1, int(images.size()));
    int id = 0;
    while (!free.empty()) {
        engine::SpritePtr image = images.empty() ? nullptr : images[size_t(id)];
        for (int twice = 0; twice < 2 && !free.empty(); ++twice) {
            // The upper end has to be exclusive, since k is used directly as an index into the
            // free list.
            int k = engine::Random::Range(0, int(free.size()));
            int slot = free[size_t(k)];
            cards[size_t(slot)]->SetImage(id, slot, image, this);
            free.erase(free.begin() + k);
        }
        // Starts over when the pictures run out. With 3 pictures and 8 cards the ids are 0, 1, 2,
        // 0, so four cards carry id 0 and any two of them match, because FlipCard compares only
        // ids.
        id = (id + 1) % pictures;
    }
}

// Despite the name, this scales and moves the controller's own object, in a straight line from
// where it stands now. A time of 0 skips the loop and jumps to the target.
engine::Routine Controller::CameraZoomOut(float time, ConfigValues value, std::function<void()> a) {
    engine::Transform& t = transform();
    const engine::Vec3 fromScale = t.localScale();
    const engine::Vec3 fromPos = t.position();
    const engine::Vec3 toScale{value.scale, value.scale, value.scale};
    float elapsed = 0;
    while (elapsed < time) {
        float f = std::clamp(elapsed / time, 0.f, 1.f);
        t.SetLocalScale(fromScale + (toScale - fromScale) * f);
        t.SetPosition(fromPos + (value.position - fromPos) * f);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop stops short of the full fraction, so the exact target is set here.
    t.SetLocalScale(toScale);
    t.SetPosition(value.position);
    if (a) a();
}

// Called when a card has finished turning face up. The first card of a pair is only remembered;
// the second decides.
void Controller::FlipCard(int id, int pos) {
    if (gameFinished) return;
    if (lastFliped == -1) {
        lastFliped = id;
        lastPos = pos;
        return;
    }
    if (id == lastFliped) {
        // The first match ends the hint for good: with the hand gone, Update2 has nothing left to
        // show.
        if (Hand* h = LiveHand()) engine::Destroy(&h->gameObject());
        for (int p : {lastPos, pos})
            if (p >= 0 && p < int(cards.size()))
                services::StarsExplosion(10, cards[size_t(p)]->transform().position(), true);
        ++pairsFound;
        // A level of 6 cards is over at the third pair. Its size is looked up before Next() is
        // called, while currentLevel still stands for the level being played.
        if (currentLevel >= 1 && currentLevel <= int(levels.size()) &&
            levels[size_t(currentLevel - 1)] == 2 * pairsFound) {
            Next();
            AddScore(pointsPair + pointsLevel);
            pairsFound = 0;
        } else {
            AddScore(pointsPair);
        }
        if (Hand* h = LiveHand()) h->gameObject().SetActive(false);
    } else {
        PlayOkThenIdle(anim.get(), AnimationNames::Wrong);
        if (auto* m = Main::Instance()) m->OnAnswerWrongLevel(this);
        // The slots are passed by value because they are reset just below. The reset does not wait
        // for the cards to turn back, so a new pair can be started meanwhile.
        StartRoutine(TurnBackOnError(lastPos, pos));
    }
    lastFliped = -1;
    lastPos = -1;
}

engine::Routine Controller::TurnBackOnError(int a, int b) {
    co_await engine::WaitSeconds{waitTimeOnError};
    for (int p : {a, b})
        if (p >= 0 && p < int(cards.size())) cards[size_t(p)]->startFlipBack();
}

// Gives the hint once: as soon as a first card waits face up, the hand clicks on its hidden
// partner. The open card has the same id but is skipped because it is not hidden.
void Controller::Update2() {
    if (!showHand || lastFliped == -1) return;
    if (Hand* h = LiveHand()) {
        for (Card* c : cards) {
            if (!c->gameObject().activeInHierarchy() || c->id != lastFliped || !c->hidden) continue;
            h->gameObject().SetActive(true);
            h->Click(c->transform().position());
        }
    }
    showHand = false;
}

// NextLevel only pays for and shows the levels before the current one, so the last level's stars
// and the full bar are handled here.
void Controller::End2() {
    if (auto* m = Main::Instance()) m->OnAnswerGoodLevel(this, starsReward);
    if (auto* b = bar.get()) b->SetAmount(1);
}

// The whole scene is loaded again, so no game state has to be reset by hand.
void Controller::Restart2() { services::TransitionLoad("Memory", 0.33f); }

// --- Card -----------------------------------------------------------------------------------------------

void Card::Awake() { baseScaleX_ = transform().localScale().x; }

// Imitates a turn by narrowing the card: at 60 degrees it has half its width, at 180 the full
// width again. The width is always worked out from the one stored in Awake, so repeated turns do
// not add up errors.
void Card::SetTurn(float degrees) {
    turn = degrees;
    engine::Vec3 s = transform().localScale();
    // Seen edge-on at 90 degrees; never quite zero so that the card keeps a shape to touch.
    s.x = baseScaleX_ * std::max(0.02f, std::fabs(std::cos(degrees * 3.14159265f / 180.f)));
    transform().SetLocalScale(s);
}

// Makes a slot ready for a new deal, whatever it held before: the block set by Hide is lifted and
// the card lies face down at once, without animation.
void Card::SetImage(int newId, int slot, const engine::SpritePtr& image, Controller* owner) {
    id = newId;
    pos = slot;
    controller = owner;
    if (front)
        if (auto* sr = front->GetComponent<engine::SpriteRenderer>()) sr->sprite = image;
    blocked = false;
    TurnBack();
}

engine::SpritePtr Card::picture() const {
    if (!front) return nullptr;
    auto* sr = front->GetComponent<engine::SpriteRenderer>();
    return sr ? sr->sprite : nullptr;
}

void Card::TurnBack() {
    hidden = true;
    if (front) front->SetActive(false);
    if (back) back->SetActive(true);
    SetTurn(0);
}

// Blocked as well as face down, so the card ignores taps until SetImage deals it again.
void Card::Hide() {
    if (front) front->SetActive(false);
    if (back) back->SetActive(true);
    hidden = true;
    blocked = true;
}

void Card::startFlipBack() {
    if (gameObject().activeInHierarchy()) StartRoutine(Flip(flipCoverTime, false, nullptr));
}

// Turns from 0 to 180 degrees to reveal and back from 180 to 0 to cover. The faces are exchanged
// on the first frame past half the time, when the card is near its narrowest.
engine::Routine Card::Flip(float time, bool reveal, std::function<void()> endCallback) {
    if (reveal) {
        if (auto* c = controller.get(); c && !c->cardFlipSounds.empty())
            services::PlayEffect(c->cardFlipSounds[size_t(engine::Random::Range(0, int(c->cardFlipSounds.size())))]);
    }
    // Set before the turn begins, so a card being revealed already counts as open and cannot be
    // tapped a second time.
    hidden = !reveal;
    fliping = true;
    bool swapped = false;
    float t = 0;
    while (t < time) {
        float f = t / time;
        SetTurn(reveal ? f * 180.f : 180.f - f * 180.f);
        if (!swapped && t > time / 2) {
            swapped = true;
            if (front) front->SetActive(reveal);
            if (back) back->SetActive(!reveal);
        }
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // With a time of 0, or a long frame that jumps from the first half past the end, the loop
    // never exchanges the faces, so it is done here.
    if (!swapped) {
        if (front) front->SetActive(reveal);
        if (back) back->SetActive(!reveal);
    }
    SetTurn(reveal ? 180.f : 0.f);
    // The callback runs while fliping is still true, so the card counts as turning until FlipCard
    // has dealt with it.
    if (endCallback) endCallback();
    fliping = false;
}

void Card::OnMouseUpAsButton() {
    Controller* c = controller.get();
    // Only this card's own state is tested, so a second card can be tapped while the first is
    // still turning. FlipCard then takes them in the order in which their turns end.
    if (blocked || !hidden || fliping || !c || c->gameFinished) return;
    Controller* cc = c;
    StartRoutine(Flip(flipRevealTime, true, [this, cc] {
        // The reference is read again when the turn ends, so FlipCard is not called on a
        // controller that has gone or been replaced in the meantime.
        if (controller.get() == cc) cc->FlipCard(id, pos);
    }));
}

}  // namespace Memory
