/*
 * Runs an open cabinet: it flips the pages, sells items for stars or for a rewarded video, and
 * flies a copy of what was bought into the basket. The controller publishes itself in Awake
 * through the static refs that the items, arrows and swipe surface read, so they find it without
 * being wired up one by one. A click on an item enters Buy, which either pays and starts Flight,
 * or shows a video whose callback starts Reward and then Flight. Flight and Reward run on Main, so
 * they can outlast the cabinet and must recheck their refs after waiting.
 */
#include "petcare/cabinet/CabinetController.h"

#include <algorithm>

#include "core/ads/ManagerAds.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "petcare/consumables/CabinetGuard.h"
#include "petcare/consumables/NumberSprite.h"

namespace Cabinet {
namespace {

const engine::Color kGrey{0.6f, 0.6f, 0.6f, 1.f};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

void Click() {
    if (auto* m = Main::Instance()) services::PlayEffect(m->clickButtonMenu);
}

void Tint(engine::GameObject& g, engine::Color c) {
    if (auto* sr = g.GetComponent<engine::SpriteRenderer>()) sr->color = c;
}

}  // namespace

// --- CabinetController ---------------------------------------------------------------------------

void CabinetController::Awake() {
    cc = this;
    ConsumableItem::cc = this;
    CabinetArrows::cc = this;
    CabinetsDrag::cc = this;
}

void CabinetController::OnDestroy() {
    // Clears the ref only while it still points here, so a controller that has already taken over
    // keeps its place.
    if (cc.get() == this) cc = nullptr;
    Cabinet::CabinetGuard::Closed();
}

void CabinetController::Start() {
    // Asked once, at opening. ItemStart uses the answer to enable or grey out the video items, and
    // Buy checks it again before showing a video.
    hasAD = ManagerAds::IsRewardedVideoReady();
    services::DropDownHide();
    // A shop shows what there is to spend.
    if (auto* m = Main::Instance()) m->StarsCoud(true);
    // The pager gets a copy of the list, so a page added to `cabinets` after this point would not
    // take part in a flip.
    pager_.pages = cabinets;
    pager_.spacing = spacing;
}

void CabinetController::LeftArrow() {
    // Left is the way the pages travel: with a spacing of 14 the page waiting at x 14 slides to 0.
    // The callback lifts the lock that CabinetArrows sets before it calls here.
    pager_.Flip(*this, false, [this] { isMoving = false; });
}

void CabinetController::RightArrow() {
    pager_.Flip(*this, true, [this] { isMoving = false; });
}

engine::Routine CabinetController::EnableCloseShop() {
    // Outlasts the flight, which takes about 1.8 s: a wait of 1 s and two legs of 0.4 s. A longer
    // flight needs a longer wait here.
    co_await engine::WaitSeconds{2.f};
    if (auto* c = closeShop.get()) c->SetEnabled(true);
}

void CabinetController::HoldCloseShop() {
    // Without this stop, the timer of an earlier buy would bring the button back too soon: after
    // buys at 0 s and 1.5 s it must return at 3.5 s, not at 2 s.
    if (close) StopRoutine(close);
    close = StartRoutine(EnableCloseShop());
    if (auto* c = closeShop.get()) c->SetEnabled(false);
}

// The item id is added to the start, so item 5 of game 2 has flag 26. Blocks stay apart as long as
// ids are below 21.
int CabinetController::AdBlockStart() const {
    if (consumableGame == 1) return 0;
    if (consumableGame == 2) return 21;
    return 42;
}

// --- ConsumableItem ------------------------------------------------------------------------------

void ConsumableItem::Start() {
    sr_ = GetComponent<engine::SpriteRenderer>();
    StartRoutine(ItemStart());
}

// Badge and price tag exclude each other. They are found by child index, so this depends on the
// order in which the scene builder creates them.
void ConsumableItem::ShowPrice(bool show) {
    auto& t = transform();
    if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(!show);
    if (t.childCount() > 1) t.GetChild(1)->gameObject().SetActive(show);
}

engine::Routine ConsumableItem::ItemStart() {
    // Gives the controller's Start time to fill in `hasAD`, which is read further down.
    co_await engine::WaitSeconds{0.1f};
    auto& t = transform();
    if (price <= 0) {
        if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(Main::ads_enabled);
    } else if (auto* label = gameObject().GetComponentInChildren<Consumable::NumberSprite>(true)) {
        label->SetText(std::to_string(price));
    }
    if (t.childCount() > 1) starsPrice_ = t.GetChild(1)->gameObject().GetComponentInChildren<Consumable::NumberSprite>(true);
    User& user = ManagerUser::UserInfo;
    // With `Advertisment` off, every item costs stars: a negative price becomes 100, so Buy takes
    // the paying branch.
    if (!user.Advertisment) {
        ShowPrice(true);
        engine::Log::Info("NO ADS Consummible Item");
        price = 100;
        if (auto* label = starsPrice_.get()) label->SetText("100");
        co_return;
    }
    CabinetController* c = cc.get();
    const int flag = (c ? c->AdBlockStart() : 0) + itemID;
    // A negative price marks an item paid for with a video. With none ready its badge goes half
    // transparent and its collider is switched off, so it takes no clicks.
    if (price < 0) {
        ShowPrice(false);
        const bool ready = c && c->hasAD;
        if (auto* badge = ad.get()) badge->color = ready ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 0.5f};
        if (auto* box = GetComponent<engine::Collider2D>()) box->SetEnabled(ready);
        engine::Log::Warning((ready ? "THERE IS AD TO PLAY " : "NO AD TO PLAY ") + gameObject().name);
    }
    // Reward sets this flag once a video has paid for the item. From then on the price is 100,
    // which sends Buy down the star branch instead of to another video.
    if (flag >= 0 && size_t(flag) < user.consumibleAds.size() && user.consumibleAds[size_t(flag)]) {
        ShowPrice(true);
        engine::Log::Info("ad false showing price");
        price = 100;
        if (auto* label = starsPrice_.get()) label->SetText("100");
    }
}

void ConsumableItem::OnMouseDown() { pressed_ = true; }

void ConsumableItem::OnMouseUp() {
    pressed_ = false;
    Tint(gameObject(), engine::Color::White());
}

void ConsumableItem::OnMouseUpAsButton() { Buy(); }

void ConsumableItem::Buy() {
    CabinetController* c = cc.get();
    Main* main = Main::Instance();
    const int stars = ManagerUser::UserInfo.starsAmount;
    // Holding 60 stars against a price of 100 gives the "wrong" response here and leaves just
    // below. A negative price never gets it, as long as the star count is not negative.
    if (stars < price && main) main->OnAnswerWrongLevel(nullptr);
    if (price >= 0) {
        if (stars < price || !c) return;
        // Sound, tint and flight follow every affordable click, while payment also needs checkMax
        // to agree.
        services::PlayEffect(c->buyItem);
        Tint(gameObject(), kGrey);
        // The whole price goes at the tap, so quick taps can never spend the same stars twice; the
        // price and the unit are saved together.
        if (ManagerUser::checkMax(itemID, c->scID)) {
            // Plain copies, so the callback depends on neither the item nor the controller still
            // being there.
            const int id = itemID, sc = c->scID;
            if (main) main->PayItem(price, {.receive = [id, sc](User&) { ManagerUser::AddConsumable(id, sc); }});
            else ManagerUser::BuyConsumable(id, sc);
        }
        if (main) main->StartRoutine(Flight(this, c));
        return;
    }
    if (c && c->hasAD) {
        // The cabinet may close while the video plays, so the callback holds a ref and starts
        // Reward only if the item still exists.
        engine::Ref<ConsumableItem> self(this);
        ManagerAds::ShowRewardedVideo([self] {
            if (auto* m = Main::Instance())
                if (auto* item = self.get()) m->StartRoutine(item->Reward());
        });
    }
}

engine::Routine ConsumableItem::Reward() {
    engine::Ref<ConsumableItem> self(this);
    co_await engine::WaitSeconds{0.2f};
    CabinetController* c = cc.get();
    // Until this check only the static `cc` is read, because the item itself may have gone during
    // the wait.
    if (!self || !c) co_return;
    services::PlayEffect(c->buyItem);
    Tint(gameObject(), kGrey);
    if (ManagerUser::checkMax(itemID, c->scID)) ManagerUser::AddConsumable(itemID, c->scID);
    ShowPrice(true);
    price = 100;
    if (auto* label = starsPrice_.get()) label->SetText("100");
    const int flag = c->AdBlockStart() + itemID;
    auto& ads = ManagerUser::UserInfo.consumibleAds;
    if (flag >= 0 && size_t(flag) < ads.size()) ads[size_t(flag)] = true;
    // Saved after both the unit and the flag are set, so that one is not stored without the other.
    services::DataSave();
    if (auto* m = Main::Instance()) m->StartRoutine(Flight(self, c));
}

// --- Flight --------------------------------------------------------------------------------------

engine::Routine Flight(engine::Ref<ConsumableItem> item, engine::Ref<CabinetController> controller) {
    if (auto* c = controller.get()) c->HoldCloseShop();
    co_await engine::WaitSeconds{1.f};
    ConsumableItem* it = item.get();
    CabinetController* c = controller.get();
    if (!it || !c) co_return;
    engine::SpriteRenderer* from = it->picture();
    if (from) from->color = engine::Color::White();
    // The copy is only the picture (no badge, no price tag), drawn over the pages.
    auto* copy = engine::GameObject::Create("Flying", c->transform().parent() ? c->transform().parent() : &c->transform());
    copy->transform().SetPosition(it->transform().position());
    auto* sr = copy->AddComponent<engine::SpriteRenderer>();
    if (from) {
        sr->sprite = from->sprite;
        sr->sortingLayer = from->sortingLayer;
        // Items are drawn at the base order + 5, so the copy lands at + 15: above the price tags
        // (+ 6 and + 7) and below the basket (+ 20).
        sr->sortingOrder = from->sortingOrder + 10;
    }
    // The two legs take 0.8 s, so the copy outlives its flight by a little and is removed even if
    // this routine stops early.
    engine::Destroy(copy, 1.f);
    engine::Ref<engine::GameObject> fly(copy);
    const engine::Vec3 start = copy->transform().position();
    engine::GameObject* b = c->basket.get();
    const engine::Vec3 target = b ? b->transform().position() : start;
    auto ease = [](const std::function<float(float)>& f, float x) { return f ? f(x) : x; };
    // Copied out of the controller so that the legs below can finish if the cabinet is destroyed
    // in mid-flight.
    const auto curve = c->curve, accel = c->accelerationCurve;
    const float dip = c->magicNumber;
    // The path has two legs that meet halfway across, `dip` below the start. From (0.85, 0.95) to
    // a basket at (5.3, -2.7) with a dip of 1.2, they meet at (3.075, -0.25).
    const float midX = start.x + (target.x - start.x) * 0.5f;
    for (float e = 0; e < 0.4f; e += engine::Time::deltaTime()) {
        engine::GameObject* g = fly.get();
        if (!g) co_return;
        const float f = e / 0.4f;
        const float s = Lerp(1.2f, 1.f, ease(curve, f));
        g->transform().SetLocalScale({s, s, s});
        g->transform().SetPosition({Lerp(start.x, midX, f), Lerp(start.y, start.y - dip, ease(curve, f)), start.z});
        co_await engine::NextFrame{};
    }
    for (float e = 0; e < 0.4f; e += engine::Time::deltaTime()) {
        engine::GameObject* g = fly.get();
        if (!g) co_return;
        const float f = e / 0.4f;
        g->transform().SetPosition({Lerp(midX, target.x, f), Lerp(start.y - dip, target.y, ease(accel, f)), start.z});
        co_await engine::NextFrame{};
    }
    if (auto* bk = controller.get() ? controller->basket.get() : nullptr)
        if (auto* a = bk->GetComponent<engine::Animator>()) a->Play("basket");
    if (auto* m = Main::Instance()) m->OnScoreLevel();
    if (auto* g = fly.get()) {
        g->transform().SetLocalScale({1.2f, 1.2f, 1.2f});
        g->SetActive(false);
        g->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    }
}

// --- arrows and swipe ----------------------------------------------------------------------------

void CabinetArrows::OnMouseDown() {
    Click();
    CabinetController* c = cc.get();
    // Presses during a slide are dropped; the flag is cleared when the pager reports the slide
    // done.
    if (!c || c->isMoving) return;
    c->isMoving = true;
    Tint(gameObject(), kGrey);
    // The right arrow asks for the next page on the right, so the strip has to move left.
    if (isRight) c->LeftArrow();
    else c->RightArrow();
}

void CabinetArrows::OnMouseUp() { Tint(gameObject(), engine::Color::White()); }

void CabinetsDrag::OnMouseDown() { click = engine::Input::mousePosition().x; }

void CabinetsDrag::OnMouseUp() {
    // Positive when the pointer moved left: pressed at 500 and released at 300 gives 200, and the
    // pages follow it left. A tap without movement gives 0 and flips nothing.
    travel = click - engine::Input::mousePosition().x;
    if (CabinetController* c = cc.get()) {
        if (travel > 0) c->LeftArrow();
        else if (travel < 0) c->RightArrow();
    }
    click = travel = 0;
}

}  // namespace Cabinet
