/*
 * Runs the drag-to-match play and the change from one board to the next. A press on a
 * LeftConnection stores leftIndex, the pointer entering a RightConnection stores rightIndex and
 * rightPos, and Update2 has Release compare the two indexes when the button comes up. When every
 * left picture is joined, the next-level routine lowers the shutter, deals through NewConnections
 * and raises it again. Both connection classes reach the controller through static references, so
 * Awake must have run before they can take part.
 */
#include "minigames/bonding/Controller.h"

#include <algorithm>
#include <string>

#include "core/art/AnimationNames.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/quobble/Utils.h"
#include "core/scenes/ManagerScenes.h"
#include "core/sound/ManagerSoundSource.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "shell/hand/Hand.h"
#include "shell/progress/ProgressBarUI.h"

using engine::Vec3;

namespace Bonding {

// Integer division makes the groups: id 5 gives 1 and id 13 gives 3. The clamp keeps any id, even
// 16 or above, a valid index into the four colours.
int ColorGroup(int spriteID) { return std::clamp(spriteID / 4, 0, 3); }

// --- Controller ----------------------------------------------------------------------------------------

void Controller::Awake() {
    LeftConnection::controller = this;
    RightConnection::controller = this;
    // One slot for each left picture, holding the picture id dealt to it; -1 matches no id.
    previousIndex.assign(LeftButtons.size(), -1);
}

// The references are static and outlive this object, so each is cleared only while it still points
// here. A newer controller that has already registered itself stays in place.
void Controller::OnDestroy() {
    if (LeftConnection::controller.get() == this) LeftConnection::controller = nullptr;
    if (RightConnection::controller.get() == this) RightConnection::controller = nullptr;
    if (mss) services::StopSound(mss);
    mss = nullptr;
}

void Controller::Start2() {
    if (auto* m = Main::Instance()) m->Greetings();
    // Dealing without repeats needs a picture for every left picture; with fewer it would draw forever.
    canDeal = allLeftSprites.size() >= LeftButtons.size() && allRightSprites.size() >= allLeftSprites.size();
    if (!canDeal)
        engine::Log::Error("Bonding: " + std::to_string(allLeftSprites.size()) + " picture pairs for " +
                           std::to_string(LeftButtons.size()) + " left pictures");
    NewConnections();
    Hand* h = hand.get();
    if (h && !LeftButtons.empty()) {
        // Partner of the first left picture: the right picture given index 0.
        for (auto* r : rightButtons)
            if (r->index == 0) {
                h->gameObject().SetActive(true);
                h->HoldAndTravel(LeftButtons[0]->transform().position(), r->transform().position(), 2.f);
            }
    }
}

// Looks only at the slots already filled in this deal. The later slots still hold ids from the
// previous board, and those may be drawn again.
bool Controller::isInArray(int index, int curr) const {
    for (int i = 0; i < curr && i < int(previousIndex.size()); ++i)
        if (previousIndex[size_t(i)] == index) return true;
    return false;
}

// Left pictures are drawn first, then their shadows are handed out over the shuffled right list.
// The check for the end comes before the one for canDeal, so the game can end even when no board
// can be dealt.
void Controller::NewConnections() {
    if (currentLevel > 3) {
        End(true);
        return;
    }
    if (!canDeal) return;
    for (auto* r : rightButtons)
        if (auto* c = r->circle.get()) c->gameObject().SetActive(false);
    const int pictures = int(allLeftSprites.size());
    for (size_t i = 0; i < LeftButtons.size(); ++i) {
        int id = engine::Random::Range(0, pictures);
        while (isInArray(id, int(i))) id = engine::Random::Range(0, pictures);
        LeftConnection* left = LeftButtons[i];
        left->spriteID = id;
        previousIndex[i] = id;
        if (auto* p = left->picture.get()) p->sprite = allLeftSprites[size_t(id)];
        left->Restart();
    }
    // Only the list order changes; the plates stay where they are. If the third plate comes first
    // after the shuffle, it gets the shadow of left picture 0 and index 0, and that shared index
    // is what makes them partners.
    Quobble::Utils::ShuffleArray(rightButtons);
    for (size_t b = 0; b < rightButtons.size() && b < previousIndex.size(); ++b) {
        if (auto* p = rightButtons[b]->picture.get()) p->sprite = allRightSprites[size_t(previousIndex[b])];
        rightButtons[b]->index = int(b);
    }
    // Has to follow both loops, because each right dot takes its colour from the left picture its
    // new index points to.
    SetRightCircles();
    // Which plate holds each left picture's partner: enough to replay a board from a script.
    std::string deal = "Bonding deal:";
    for (size_t i = 0; i < LeftButtons.size(); ++i)
        for (auto* r : rightButtons)
            if (r->index == int(i)) deal += " " + r->gameObject().name;
    engine::Log::Info(deal);
}

void Controller::SetRightCircles() {
    for (auto* r : rightButtons) {
        // A plate without a partner is passed over and its dot stays hidden, as NewConnections
        // left it.
        if (r->index < 0 || r->index >= int(LeftButtons.size())) continue;
        r->SetCircle(LeftButtons[size_t(r->index)]->GetColor());
    }
}

// With 5 iterations the divisor is 4, so level 1 gives 0.25 and level 4 gives 1.
float Controller::BarFraction(int lvl) const { return float(lvl) / float(std::max(1, iterations - 1)); }

// Added to shutterOpenY to place the shutter. With a closed offset of -9, a quarter of the way
// gives -2.25 going down and -6.75 going up. A transition time of 0 or less counts as a finished
// movement, which also avoids the division.
float Controller::ShutterOffset() const {
    float f = std::clamp(transitionShutterTime > 0 ? timeCont / transitionShutterTime : 1.f, 0.f, 1.f);
    if (isTransitionDown) return finalMaskPosY * f;
    if (isTransitionUp) return finalMaskPosY * (1 - f);
    return 0;
}

// Settles a drag whichever way it ends: the sparks and their sound stop, and leftIndex returns to
// -1 so that the next button release is not judged as an answer.
void Controller::Release() {
    LeftConnection* left = leftIndex >= 0 && leftIndex < int(LeftButtons.size()) ? LeftButtons[size_t(leftIndex)] : nullptr;
    Main* m = Main::Instance();
    if (left && leftIndex == rightIndex) {
        // The hint hand is needed only until the first right answer.
        if (Hand* h = hand.get()) engine::Destroy(&h->gameObject());
        hand = nullptr;
        ++connectionCont;
        left->MouseUpConnect(rightPos);
        if (m) m->OnAnswerGoodLevel(this);
        if (auto* a = anim.get()) {
            a->state().SetAnimation(0, AnimationNames::Ok, false);
            a->state().AddAnimation(0, AnimationNames::Idle, true, 0);
        }
        if (m) m->Yeah();
    } else {
        if (auto* a = anim.get()) {
            a->state().SetAnimation(0, AnimationNames::NsWrong, false);
            a->state().AddAnimation(0, AnimationNames::NsIdle, true, 0);
        }
        if (m) m->OnAnswerWrongLevel(this);
        if (left) left->MouseUp();
    }
    if (auto* s = sparkPart.get()) s->Stop();
    if (mss) services::StopSound(mss);
    mss = nullptr;
    leftIndex = -1;
}

void Controller::Update2() {
    if (engine::Input::GetMouseButtonUp(0) && leftIndex != -1) Release();
    // Comes after Release, so the last join is counted in the same frame it is made.
    if (!LeftButtons.empty() && connectionCont == int(LeftButtons.size())) Next();
    if (engine::Input::GetDevKeyDown(engine::Key::A)) StartRoutine(NextLevelRoutine());

    if (isTransitionDown || isTransitionUp) {
        timeCont += engine::Time::deltaTime();
        if (auto* s = shutter.get()) {
            Vec3 p = s->localPosition();
            p.y = shutterOpenY + ShutterOffset();
            s->SetLocalPosition(p);
        }
    }
}

void Controller::Next2() { StartRoutine(NextLevelRoutine()); }

engine::Routine Controller::NextLevelRoutine() {
    const int lvl = currentLevel;
    isTransitionDown = true;
    // Cleared so that the full count does not make Update2 ask for the next board again.
    connectionCont = 0;
    services::PlayEffect(metalicBlind);
    co_await engine::WaitSeconds{transitionShutterTime};
    NewConnections();
    // The clock stands still while neither flag is set, so the way up starts from 0. Left near the
    // full time, it would put the shutter at its open place at once.
    timeCont = 0;
    isTransitionDown = false;
    if (auto* b = bar.get()) b->SetAmount(BarFraction(lvl));
    co_await engine::WaitSeconds{frezeeMaskTime};
    isTransitionUp = true;
    co_await engine::WaitSeconds{transitionShutterTime};
    isTransitionUp = false;
    timeCont = 0;
    // The movement ends by time, not by position, so the last frame may stop a little short; this
    // puts the shutter exactly at its open place.
    if (auto* s = shutter.get()) {
        Vec3 p = s->localPosition();
        p.y = shutterOpenY;
        s->SetLocalPosition(p);
    }
}

void Controller::Restart2() {
    ManagerScenes::LoadScene("Bonding");
    // The spark sound is played as an Effect, so this covers it too.
    services::StopType(services::SoundType::Effect);
}

// --- LeftConnection ------------------------------------------------------------------------------------

void LeftConnection::Start() {
    auto* c = circle.get();
    if (!c) return;
    // World position of the dot, and the resting place for both ends of the line. Start sets the
    // points and colours itself, so the line comes out right even if the first deal called Restart
    // earlier.
    initialPos = finalPos = c->transform().position();
    float height = c->sprite ? c->sprite->size().y : 0.f;
    if (auto* l = line.get()) {
        l->SetPositionCount(2);
        l->SetPosition(0, initialPos);
        l->SetPosition(1, initialPos);
        l->SetColors(GetColor(), GetColor());
        // Makes the line as thick as the dot is high: 0.4 units at scale 0.5 gives 0.2.
        const float width = height * c->transform().lossyScale().x;
        l->startWidth = l->endWidth = width;
    }
    c->color = GetColor();
    engine::Log::Warning("AAAAAAAA " + std::to_string(height));
}

engine::Color LeftConnection::GetColor() const {
    Controller* cc = controller.get();
    return cc ? cc->GetColorOf(spriteID) : engine::Color::White();
}

void LeftConnection::Restart() {
    engine::Log::Info("Restart");
    if (auto* l = line.get()) {
        l->SetColors(GetColor(), GetColor());
        l->SetPositionCount(2);
        l->SetPosition(0, initialPos);
        l->SetPosition(1, initialPos);
    }
    if (auto* c = circle.get()) c->color = GetColor();
    isConnected = false;
    isDragging = false;
}

void LeftConnection::OnMouseDown() {
    Controller* cc = controller.get();
    if (!cc || isConnected || cc->gameFinished || cc->isTransitionDown || cc->isTransitionUp) return;
    if (auto* s = cc->sparkPart.get()) {
        s->transform().SetPosition(services::PointerWorldPosition());
        s->Play();
    }
    // The controller keeps one sound handle; overwriting it while a sound plays would leave
    // Release unable to stop that sound.
    if (cc->mss) services::StopSound(cc->mss);
    cc->mss =
        services::PlaySound(cc->sparkSound, true, services::SoundChannel::Narration, 10, services::SoundType::Effect);
    cc->leftIndex = index;
    isDragging = true;
}

void LeftConnection::Update() {
    if (!isDragging) return;
    Vec3 p = services::PointerWorldPosition();
    p.z = 0;
    // Point 0 is the loose end that follows the pointer; point 1 stays on the dot.
    if (auto* l = line.get()) l->SetPosition(0, p);
    if (Controller* cc = controller.get())
        if (auto* s = cc->sparkPart.get()) s->transform().SetPosition(p);
}

void LeftConnection::MouseUpConnect(Vec3 rightPos) {
    isDragging = false;
    isConnected = true;
    // Ends the line at the partner's dot, not its middle: a plate at x 2.5 with an offset of 0.92
    // gives 1.58.
    if (auto* l = line.get()) l->SetPosition(0, rightPos - offset);
    services::JackpotCollect(controller.get(), 5, false);
}

void LeftConnection::MouseUp() {
    if (auto* l = line.get()) l->SetPosition(0, initialPos);
    isDragging = false;
}

// --- RightConnection -----------------------------------------------------------------------------------

void RightConnection::SetCircle(engine::Color c) {
    // NewConnections hides the dots before dealing, so a dot is shown again only once it has its
    // new colour.
    if (auto* ci = circle.get()) {
        ci->color = c;
        ci->gameObject().SetActive(true);
    }
}

void RightConnection::OnMouseEnter() {
    Controller* cc = controller.get();
    if (!cc) return;
    // During a drag only the true partner registers. Dragging from left picture 2 across a plate
    // with index 1 leaves rightIndex as it was.
    if (cc->leftIndex == -1 || cc->leftIndex == index) {
        cc->rightIndex = index;
        cc->rightPos = transform().position();
    }
}

void RightConnection::OnMouseExit() {
    Controller* cc = controller.get();
    // A finger lifted off the screen leaves the picture in the same frame as it lets go: that is a
    // release over the picture, judged by the controller, not a move away from it.
    if (!cc || engine::Input::GetMouseButtonUp(0)) return;
    cc->rightIndex = -1;
}

}  // namespace Bonding
