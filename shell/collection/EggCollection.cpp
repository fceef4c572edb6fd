/*
 * Runs the card album: it fills spots from the profile's count of unlocked cards, pages through
 * the cabinets and answers the pointer. Awake publishes the album in the static cc of
 * CollectionArrows and CardPop, which is how arrows and spots reach it. An arrow sets isMoving and
 * asks for a page step; the sliding pages clear it, so presses in between turn no page. Update
 * derives the arrows' visibility and the page label from activeCollection.
 */
#include "shell/collection/EggCollection.h"

#include <algorithm>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kPageMoveSeconds = 0.5f;

void PlayClick() {
    if (Main* m = Main::Instance()) m->OnClickSound();
}

}  // namespace

void EggCollection::Awake() {
    CollectionArrows::cc = engine::Ref<EggCollection>(this);
    CardPop::cc = engine::Ref<EggCollection>(this);
    services::DropDownSetModeBack();
}

void EggCollection::OnDestroy() {
    // Another album may have registered since, so only a reference still naming this one is
    // cleared.
    if (CollectionArrows::cc.get() == this) CollectionArrows::cc = {};
    if (CardPop::cc.get() == this) CardPop::cc = {};
}

void EggCollection::Start() { FillCards(); }

void EggCollection::FillCards() {
    // A count beyond the album (an edited save) fills every spot and no more.
    const int limit = int(std::min(cards.size(), albumSpots.size()));
    // A negative count becomes 0. With 40 cards, 38 spots and a count of 50, n is 38.
    const int n = std::clamp(ManagerUser::UserInfo.cardsUnlocked, 0, limit);
    const engine::SpriteOptions drawn{{0.5f, 0.5f}, 100.f * cardScale};
    for (int i = 0; i < n; ++i) {
        auto* spot = albumSpots[size_t(i)].get();
        if (!spot) continue;
        engine::GameObject& g = spot->gameObject();
        g.transform().SetLocalScale({cardScale, cardScale, cardScale});
        spot->sprite = engine::Sprites::Load(cards[size_t(i)], cardPixelsWide, cardPixelsHigh, drawn);
        // Until this is set, the spot ignores the pointer.
        if (auto* pop = g.GetComponent<CardPop>()) pop->hasCard = true;
        // A fresh trigger fits the card picture rather than the empty spot.
        for (auto* old : g.GetComponents<engine::BoxCollider2D>())
            if (!old->IsMarkedForDestroy()) engine::Destroy(old);
        g.AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
    }
    filled_ = n;
    if (auto* hint = emptyHint.get()) hint->SetActive(n == 0);
}

void EggCollection::Update() {
    auto show = [](const engine::Ref<CollectionArrows>& arrow, bool on) {
        if (auto* a = arrow.get()) a->gameObject().SetActive(on);
    };
    const int last = PageCount();
    // With 11 pages, page 1 hides the left arrow and page 11 the right one; an album of a single
    // page hides both.
    show(rightArrow, activeCollection < last);
    show(leftArrow, activeCollection > 1);
    if (auto* label = pageNumber.get())
        label->text = std::to_string(activeCollection) + " / " + std::to_string(std::max(last, 1));

    // This key only raises and saves the count; the spots change at the next FillCards, which the
    // minus key below runs.
    if (engine::Input::GetDevKeyDown(engine::Key::KeypadPlus)) {
        User& user = ManagerUser::UserInfo;
        // One more card, up to the cards there are.
        if (user.cardsUnlocked < int(cards.size())) {
            user.cardsUnlocked = std::max(0, user.cardsUnlocked) + 1;
            services::DataSave();
        }
    }
    if (engine::Input::GetDevKeyDown(engine::Key::KeypadMinus)) FillCards();
}

// The pages move left by spacing, which brings in the next one. On the last page nothing slides,
// so isMoving is released here, or the arrows would stay locked.
void EggCollection::LeftArrow() {
    if (activeCollection >= PageCount()) {
        isMoving = false;
        return;
    }
    activeCollection += 1;
    MovePages(-spacing);
}

void EggCollection::RightArrow() {
    if (activeCollection <= 1) {
        isMoving = false;
        return;
    }
    activeCollection -= 1;
    MovePages(spacing);
}

// Each page gets its own routine; they start together and advance by the same frame times, so the
// pages keep their distance from one another.
void EggCollection::MovePages(float by) {
    for (const auto& page : cabinets)
        if (page.get()) StartRoutine(MovePage(page, by));
}

engine::Routine EggCollection::MovePage(engine::Ref<engine::Transform> page, float distance) {
    auto* p = page.get();
    if (!p) co_return;
    // The target is relative to where the page stands now, so a step begun mid-slide would end off
    // the page grid; the arrows' isMoving check prevents that.
    const float x0 = p->localPosition().x;
    const float x1 = x0 + distance;
    float t = 0;
    while (t < kPageMoveSeconds) {
        if (auto* q = page.get()) q->SetLocalPosition({x0 + (x1 - x0) * t / kPageMoveSeconds, q->localPosition().y, 0});
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    // Lands exactly on x1, however long the last frame was; y goes to 0 as well.
    if (auto* q = page.get()) q->SetLocalPosition({x1, 0, 0});
    isMoving = false;
}

// --- Arrows --------------------------------------------------------------------------------------------

void CollectionArrows::OnPointerDown(const engine::PointerEventData&) {
    if (EggCollection* album = cc.get(); album && !album->isMoving) {
        // Set before the step, because a refused step clears it again.
        album->isMoving = true;
        if (auto* img = GetComponent<engine::Image>()) img->color = engine::Color(0.6f, 0.6f, 0.6f, 1);
        if (isRight) album->LeftArrow();
        else album->RightArrow();
    }
    // The click sounds even for a press ignored during a slide.
    PlayClick();
}

void CollectionArrows::OnPointerUp(const engine::PointerEventData&) {
    if (auto* img = GetComponent<engine::Image>()) img->color = engine::Color::White();
}

// --- Card spots ----------------------------------------------------------------------------------------

void CardPop::OnMouseEnter() {
    EggCollection* album = cc.get();
    if (!hasCard || !album) return;
    // With the default layer of 10, a hovered card draws at 11 and goes to 9 when the pointer
    // leaves.
    if (auto* sp = GetComponent<engine::SpriteRenderer>()) sp->sortingOrder = album->layer + 1;
    if (auto* anim = GetComponent<engine::Animator>()) anim->Play("HoverCard");
}

void CardPop::OnMouseExit() {
    EggCollection* album = cc.get();
    if (!hasCard || !album) return;
    if (auto* sp = GetComponent<engine::SpriteRenderer>()) sp->sortingOrder = album->layer - 1;
    if (auto* anim = GetComponent<engine::Animator>()) anim->Play("ExitHover");
}
