#include "minigames/operations/Controller.h"

#include <algorithm>
#include <string>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/scenes/ManagerScenes.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "shell/hand/Hand.h"
#include "shell/progress/ProgressBarUI.h"

namespace Operations {

using services::SoundType;

// --- DotsHolder ----------------------------------------------------------------------------------------

void DotsHolder::ActivateDots(int nDots) {
    // Rows of five, each row centred, so that the dots sit under their number whatever it is.
    const int n = std::clamp(nDots, 0, int(dots.size()));
    for (size_t i = 0; i < dots.size(); ++i) {
        if (!dots[i]) continue;
        const int k = int(i), row = k / 5, col = k % 5;
        // For seven dots the first row holds five at x -2 to 2 and y 0.5, the second holds two at
        // x -0.5 and 0.5 and y -0.5, all times the spacing. Up to five dots stay at y 0.
        const int inRow = std::min(5, n - row * 5);
        if (k < n)
            if (auto* rt = dots[i]->rectTransform())
                rt->SetAnchoredPosition({(float(col) - float(inRow - 1) * 0.5f) * spacing,
                                         (float(n > 5) * 0.5f - float(row)) * spacing});
        dots[i]->gameObject().SetActive(k < n);
    }
}

int DotsHolder::shown() const {
    int n = 0;
    // Reads each dot's own switch, so the count holds even while a parent is hidden.
    for (auto* d : dots) n += d && d->gameObject().activeSelf();
    return n;
}

// --- Controller ----------------------------------------------------------------------------------------

namespace {
// Where a world point shows on the screen canvas (its world units are screen pixels).
engine::Vec3 OnScreen(engine::Vec3 world) {
    engine::Vec2 s = engine::Physics2D::MainView().WorldToScreen(world.xy());
    return {s.x, s.y, 0};
}
}  // namespace

void Controller::Awake() { PacifierOperation::cc = this; }

void Controller::OnDestroy() {
    // Clears the shared reference only while it still points here, so a controller that has
    // registered since is not wiped out.
    if (PacifierOperation::cc.get() == this) PacifierOperation::cc = nullptr;
}

void Controller::Start2() {
    // Must be set before Next, since the first sum skips the pause that the later ones have.
    firstSum_ = true;
    if (Hand* h = hand.get(); h && pacifiers && pacifiers->childCount() > 1 && awnserCloud) {
        int pick = engine::Random::Range(0, pacifiers->childCount() - 1);
        h->HoldAndTravel(OnScreen(pacifiers->GetChild(pick)->position()),
                         OnScreen(awnserCloud->transform().position()), 2.f);
    }
    Next();
}

void Controller::Next2() {
    if (currentLevel > 1)
        if (auto* m = Main::Instance()) m->Yeah();
    // Shows the finished sums, not the current one: level 3 of 5 gives 2/5, or 0.4. End2 fills the
    // rest.
    if (bar) bar->SetAmount(float(currentLevel - 1) / float(iterations));
    StartRoutine(NewSum());
}

void Controller::EnablePacifiers(bool on) {
    pacifiersEnabled_ = on;
    if (!pacifiers) return;
    // Reaches just the pacifiers lying in the tray; those in cloud slots have another parent.
    for (auto* p : pacifiers->children())
        if (auto* c = p->gameObject().GetComponent<engine::CircleCollider2D>()) c->SetEnabled(on);
}

engine::Routine Controller::NewSum() {
    // CheckAnswer asks for the next sum before it has emptied the cloud. Waiting a frame lets it
    // finish, so the returned pacifiers are in the tray when it is locked.
    co_await engine::NextFrame{};
    EnablePacifiers(false);
    if (!firstSum_) co_await engine::WaitSeconds{2.f};
    firstSum_ = false;
    EnablePacifiers(true);
    operation = Quobble::Operations::Addition(minResult, maxResult, 1, maxResult);
    engine::Log::Info(operation.ToString());
    userResult = 0;
    if (operationFirstText) operationFirstText->text = std::to_string(operation.x);
    if (operationSecondText) operationSecondText->text = std::to_string(operation.y);
    if (dotsHolder1) dotsHolder1->ActivateDots(operation.x);
    if (dotsHolder2) dotsHolder2->ActivateDots(operation.y);
    UpdateResult();
    co_await engine::NextFrame{};
    SpeakNumber(operation.x);
    co_await engine::WaitSeconds{0.5f};
    services::PlayNarration(plus);
    co_await engine::WaitSeconds{0.5f};
    SpeakNumber(operation.y);
}

void Controller::SpeakNumber(int k) const {
    // An operand 0 (1 + 0) and counts past the clips have nothing to say.
    if (k < 1 || k > int(numbers.size())) return;
    // Clips start at one, so the number 3 is at index 2.
    services::PlayNarration(numbers[size_t(k - 1)]);
}

// Gives the first empty slot in list order, or null when the cloud is full, in which case a
// dropped pacifier goes back to the tray.
engine::Transform* Controller::SetPos() const {
    for (auto* slot : cloudPos)
        if (slot && slot->childCount() == 0) return slot;
    return nullptr;
}

std::string Controller::ResultLabel(int count) {
    // No sum has 0 for its answer: an empty cloud is a question still open, not an answer of 0.
    return count > 0 ? std::to_string(count) : "?";
}

void Controller::UpdateResult() {
    if (resultText) resultText->text = ResultLabel(userResult);
    if (dotsHolderResult) dotsHolderResult->ActivateDots(userResult);
}

void Controller::Update2() {
    if (resultText) resultText->text = ResultLabel(userResult);
}

void Controller::CheckAnswer() {
    if (gameFinished) return;
    if (Hand* h = hand.get()) {
        engine::Destroy(&h->gameObject());
        hand = nullptr;
    }
    if (userResult == operation.z) {
        if (auto* m = Main::Instance()) m->OnAnswerGoodLevel(this, starsReward);
        Answer(true);
        services::StopType(SoundType::Narration);
        services::PlayEffect(starsGood);
        Next();
        for (auto* slot : cloudPos) {
            if (!slot || slot->childCount() == 0) continue;
            if (auto* p = slot->GetChild(0)->gameObject().GetComponent<PacifierOperation>()) p->NewOp();
        }
    } else {
        Answer(false);
    }
    // What the cloud holds is the count, whatever the triggers have said so far.
    if (pacifiers)
        for (auto* t : pacifiers->children())
            if (auto* p = t->gameObject().GetComponent<PacifierOperation>()) {
                // Covers the pacifiers in the tray, including those just sent back. Clearing the
                // flag makes a late trigger exit harmless, as it would otherwise lower the fresh
                // count. After a wrong answer the ones in the cloud stay put.
                p->onCloud = false;
                t->SetLocalPosition(p->startPos);
            }
    userResult = 0;
    // Each occupied slot adds one, so three filled slots give 3.
    for (auto* slot : cloudPos) userResult += slot && slot->childCount() > 0;
    UpdateResult();
}

void Controller::End2() {
    if (bar) bar->SetAmount(1.f);
}

void Controller::Restart2() { services::TransitionLoad("Operations", 0.33f); }

// --- PacifierOperation ---------------------------------------------------------------------------------

void PacifierOperation::Start() { startPos = transform().localPosition(); }

bool PacifierOperation::InSlot() const {
    Controller* c = cc.get();
    return c && c->pacifiers && transform().parent() != c->pacifiers;
}

void PacifierOperation::Reset() { transform().SetLocalPosition({0, 0, 0}); }

// Changes the parent and the place but neither onCloud nor userResult; those follow in
// OnTriggerExit2D or are reset by CheckAnswer.
void PacifierOperation::NewOp() {
    Controller* c = cc.get();
    if (!c || !c->pacifiers) return;
    transform().SetParent(c->pacifiers, false);
    transform().SetLocalPosition(startPos);
}

void PacifierOperation::Update() {
    if (!isDragging) return;
    engine::Vec3 p = services::PointerWorldPosition();
    transform().SetPosition({p.x, p.y, 0});
}

void PacifierOperation::OnMouseDown() {
    Controller* c = cc.get();
    if (!c || c->gameFinished) return;
    // A touch on a counted pacifier sends it home at once and starts no drag.
    if (onCloud) {
        NewOp();
        return;
    }
    isDragging = true;
    services::PlayEffect(c->pickSound);
    // Carried over everything else.
    if (auto* r = gameObject().GetComponent<engine::SpriteRenderer>()) r->sortingOrder = 20;
}

void PacifierOperation::OnMouseUp() {
    if (!isDragging) return;
    isDragging = false;
    if (auto* r = gameObject().GetComponent<engine::SpriteRenderer>()) r->sortingOrder = 10;
    Controller* c = cc.get();
    if (!c) return;
    services::PlayEffect(c->dropSound);
    // Being over the cloud is not enough, a slot must be free as well.
    engine::Transform* slot = onCloud ? c->SetPos() : nullptr;
    if (slot) {
        transform().SetParent(slot, false);
        Reset();
    } else {
        NewOp();
    }
    if (Hand* h = c->hand.get()) h->gameObject().SetActive(false);
}

void PacifierOperation::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Log::Info("TRIGGER ENTER CLOUD");
    Controller* c = cc.get();
    if (!c || !other.gameObject().CompareTag("MiddleNail")) return;
    onCloud = true;
    // Counts on entry, before the release, so the child hears the number while still holding the
    // pacifier.
    c->userResult++;
    c->UpdateResult();
    services::StopType(SoundType::Narration);
    c->SpeakNumber(c->userResult);
}

void PacifierOperation::OnTriggerExit2D(engine::Collider2D& other) {
    Controller* c = cc.get();
    if (!c || !onCloud || !other.gameObject().CompareTag("MiddleNail")) return;
    c->userResult--;
    c->UpdateResult();
    onCloud = false;
    services::StopType(SoundType::Narration);
    // Going from 3 to 2 says "two"; going down to 1 or 0 stays silent.
    if (c->userResult >= 2) c->SpeakNumber(c->userResult);
}

}  // namespace Operations
