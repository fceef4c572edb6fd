/*
 * Shows stars travelling between the pointer and the star counter, and keeps their count right if
 * the flights are cut short. Collect books a win in owed_ (not yet in the balance) or arriving_
 * (in the balance, not yet shown); Credit draws these down as stars land, and OnDestroy settles
 * what remains. PayStars charges first and then only shows the stars leaving. The routines run on
 * Main when it exists and so can outlive this object: those that need it after a wait check a Ref
 * to it first.
 */
#include "rewards/jackpot/CollectJackpot.h"

#include <cstdio>
#include <string>

#include "core/main/Main.h"
#include "core/profile/ManagerUser.h"
#include "core/stars/StarCounting.h"
#include "core/quobble/Routines.h"
#include "core/sound/ManagerSound.h"
#include "engine/anim/Animator.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/jackpot/Wallet.h"

using namespace engine;
using engine::math::Lerp;

namespace {

Vec3 Pointer() {
    Vec2 p = Input::mousePosition();
    return {p.x, p.y, 0};
}

std::string VectorText(Vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

// A missing target, Animator or state just means no animation, so the flights do not depend on the
// counter being there.
void PlayOn(const Ref<GameObject>& target, const char* state) {
    if (auto* g = target.get())
        if (auto* a = g->GetComponent<Animator>())
            if (a->HasState(state)) a->Play(state);
}

void BurstAtScreen(int n, Vec3 screen) {
    if (auto* w = Wallet::instance.get()) w->StarsExplosionUI(n, screen);
}

// Does not clamp f, so a curve value above 1 overshoots: from 1 to 0.5 at f = 1.1 gives 0.45.
Vec3 Scaled(Vec3 from, Vec3 to, float f) { return from + (to - from) * f; }

Color Blend(Color x, Color y, float f) {
    return {x.r + (y.r - x.r) * f, x.g + (y.g - x.g) * f, x.b + (y.b - x.b) * f, x.a + (y.a - x.a) * f};
}

}  // namespace

namespace {
// Straight into the profile, for when the root is no longer there to count (the game is closing).
void CreditProfile(int n) {
    User& user = ManagerUser::UserInfo;
    // The sum is made in 64 bits, so a large win cannot overflow before ClampBalance limits it.
    user.starsAmount = stars::ClampBalance(int64_t(user.starsAmount) + n);
    ManagerUser::DataSave();
}
}  // namespace

// With credited set, the balance already holds the stars and only the counter has to catch up;
// otherwise they are added now. Either way the matching total drops by n first, so OnDestroy will
// not settle the same stars again.
void CollectJackpot::Credit(int n, bool credited) {
    if (credited) {
        arriving_ -= n;
        if (Main* m = Main::Instance()) m->ShowStarsArriving(n, 0.1f);
        return;
    }
    owed_ -= n;
    if (Main* m = Main::Instance()) m->AddAmount(n, 0.1f);
    else CreditProfile(n);
}

void CollectJackpot::OnDestroy() {
    // The flights die with the root; the stars they still carried are the child's all the same.
    if (owed_ > 0) CreditProfile(owed_);
    // Cleared so that the same stars cannot be paid twice.
    owed_ = 0;
    // These stars are already in the balance, so only the display is brought up to date, and
    // without Main there is nothing to do.
    if (arriving_ > 0)
        if (Main* m = Main::Instance()) m->ShowStarsArriving(arriving_, 0);
    arriving_ = 0;
}

Behaviour& CollectJackpot::Host() {
    // The root outlives every scene; without one (a test, a gallery) the jackpot runs its own.
    if (Main* m = Main::Instance()) return *m;
    return *this;
}

Vec3 CollectJackpot::CounterPosition() const {
    if (Main* m = Main::Instance())
        if (auto* cloud = m->starsCloud.get()) return cloud->transform().position();
    return transform().position();
}

// The time d is for each half, so a flight lasts 2d. The first half goes halfway across, dips by
// magicNumber and reaches the end size; the second climbs to the target. From (100, 200) to (500,
// 600) with a dip of 50, the turning point is (300, 150) if the curve ends at 1.
Routine CollectJackpot::Flight(Ref<Transform> s, Vec3 start, Vec3 target, Vec3 startSize, Vec3 endSize, float d) {
    // The curves and the dip are copied because the steps may still run after this object is gone.
    AnimationCurve v = pieceVerticalCurve, a = accelerar;
    float dip = magicNumber;
    float midX = start.x + (target.x - start.x) / 2;
    // Both phases are driven by the shared progress loop; the last value may pass 1, which the scale
    // (unclamped) shows as a small overshoot and the positions (clamped) do not. The steps are named
    // rather than written inside co_await: GCC 12 frees a capturing lambda there twice.
    Quobble::Routines::FloatMethod step1 = [=](float p) {
        // Looked up again at each step, since the star can be destroyed in mid-flight.
        Transform* t = s.get();
        if (!t) return;
        float vp = v.Evaluate(p);
        t->SetLocalScale(Scaled(startSize, endSize, vp));
        Vec3 pos = t->position();
        t->SetPosition({Lerp(start.x, midX, p), Lerp(start.y, start.y - dip, vp), pos.z});
    };
    co_await Quobble::Routines::DoWhile(d, step1);
    Quobble::Routines::FloatMethod step2 = [=](float p) {
        Transform* t = s.get();
        if (!t) return;
        Vec3 pos = t->position();
        t->SetPosition({Lerp(midX, target.x, p), Lerp(start.y - dip, target.y, a.Evaluate(p)), pos.z});
    };
    co_await Quobble::Routines::DoWhile(d, step2);
}

Routine CollectJackpot::FlyIn(Ref<Transform> s, Vec3 start, bool fast, bool credited) {
    Ref<CollectJackpot> self(this);
    Transform* t = s.get();
    if (!t) {
        Credit(1, credited);  // a pool star gone missing still pays its star
        co_return;
    }
    Vec3 startSize = t->localScale();
    Vec3 target = CounterPosition();
    float d = fast ? 0.1f : 0.3f;
    // The star appears where it was won, and the burst is there with it.
    t->SetPosition({start.x, start.y, t->position().z});
    t->gameObject().SetActive(true);
    ManagerSound::PlayEffect(appearStar);
    BurstAtScreen(30, start);

    co_await Flight(s, start, target, startSize, {0.5f, 0.5f, 0.5f}, d);
    // If the jackpot went away during the flight, OnDestroy has already settled this star, so
    // going on would pay it twice.
    if (!self) co_return;

    Main* m = Main::Instance();
    if (m) PlayOn(m->starsCloud, "ScaleStars");
    ManagerSound::PlayEffect(lateStar);
    BurstAtScreen(30, target);
    Credit(1, credited);
    if ((t = s.get())) {
        t->SetLocalScale(startSize);
        t->gameObject().SetActive(false);
        t->SetLocalScale({0.5f, 0.5f, 0.5f});
    }
}

Routine CollectJackpot::Collect(int ammount, bool fast, bool credited) {
    Ref<CollectJackpot> self(this);
    // Booked before the first wait, so that a win survives even if the jackpot is destroyed before
    // any star sets off. Zero or less books nothing.
    if (ammount > 0) (credited ? arriving_ : owed_) += ammount;
    co_await WaitSeconds{0.2f};
    if (!self) co_return;
    Vec3 start = Pointer();
    Host().StartRoutine(BonusText(ammount));
    int pool = int(star.size());
    // Each pool star flies once at most. With a pool of 10 and a win of 25, ten fly and the other
    // 15 are credited together after the last one has set off.
    int flying = ammount <= pool ? ammount : pool;
    for (int i = 0; i < flying; ++i) {
        Host().StartRoutine(FlyIn(star[size_t(i)], start, fast, credited));
        co_await WaitSeconds{0.1f};
        // The stars not yet launched are still booked, so OnDestroy has covered them.
        if (!self) co_return;
    }
    if (ammount > pool) Credit(ammount - pool, credited);
}

Routine CollectJackpot::FlyOut(Ref<Transform> s, Vec3 target) {
    Ref<CollectJackpot> self(this);
    Main* m = Main::Instance();
    Transform* t = s.get();
    // The counter counts the star down as it leaves (the price itself was taken up front).
    if (m) m->ShowStarsLeaving(1, 0.1f);
    // The counter has already gone down by one, so a missing star costs only its picture.
    if (!t) co_return;
    Vec3 startSize = t->localScale();
    Vec3 start = CounterPosition();
    t->SetPosition({start.x, start.y, t->position().z});
    t->gameObject().SetActive(true);
    if (m) PlayOn(m->starsCloud, "ScaleInStars");

    co_await Flight(s, start, target, startSize, startSize * 0.5f, 0.3f);
    if (!self) co_return;

    BurstAtScreen(30, target);
    if ((t = s.get())) {
        t->SetLocalScale(startSize);
        t->gameObject().SetActive(false);
        t->SetLocalScale({1, 1, 1});
    }
}

// Purely the show: it charges nothing, so the price must have been taken before. The pointer is
// read once, so all stars head for the same spot even if the finger moves on.
Routine CollectJackpot::ShowPayment(int ammount) {
    Ref<CollectJackpot> self(this);
    Vec3 target = Pointer();
    ManagerSound::PlayEffect(jackpotStars);
    int pool = int(star.size());
    int flying = ammount <= pool ? ammount : pool;
    for (int i = 0; i < flying; ++i) {
        Host().StartRoutine(FlyOut(star[size_t(i)], target));
        co_await WaitSeconds{0.1f};
        if (!self) co_return;
    }
    if (ammount > pool)
        if (Main* m = Main::Instance()) m->ShowStarsLeaving(ammount - pool, 0.1f);
}

Routine CollectJackpot::PayStars(int ammount) {
    // When the charge is refused, no star leaves. Without Main nothing is charged and only the
    // flight is shown.
    if (Main* m = Main::Instance())
        if (!m->ChargeStars(ammount)) co_return;
    co_await ShowPayment(ammount);
}

Routine CollectJackpot::BonusText(int ammount) {
    Ref<CollectJackpot> self(this);
    Text* label = text.get();
    if (!label) co_return;
    label->SetEnabled(true);
    label->text = "+" + std::to_string(ammount);
    Vec3 start = Pointer();
    Vec3 end = start + Vec3{0, 200, 0};
    label->transform().SetPosition(start);
    Log::Info("END POS = " + VectorText(end));
    Color startCol = label->color;
    // Clear white, so a coloured label also pales while it fades.
    Color finalCol{1, 1, 1, 0};
    AnimationCurve v = pieceVerticalCurve;
    Ref<Text> ref(label);
    Quobble::Routines::FloatMethod step3 = [=](float p) {
        if (auto* l = ref.get()) l->transform().SetPosition(start + (end - start) * v.Evaluate(p));
    };
    co_await Quobble::Routines::DoWhile(0.3f, step3);
    Quobble::Routines::FloatMethod step4 = [=](float p) {
        if (auto* l = ref.get()) l->color = Blend(startCol, finalCol, p);
    };
    co_await Quobble::Routines::DoWhile(0.5f, step4);
    if ((label = ref.get())) {
        // The fade ends at alpha 0, so the colour is reset here; otherwise the next bonus would
        // start invisible.
        label->color = Color::White();
        label->SetEnabled(false);
    }
}

// Raises the picture by 300 in `rise` seconds, then fades it in `fade` seconds. After the start it
// works on copies and on the image's Ref, so it does not need this object to live on.
Routine CollectJackpot::BonusPicture(Ref<Image> image, SpritePtr img, Vec3 offset, float rise, float fade) {
    Image* pic = image.get();
    if (!pic) co_return;
    pic->SetEnabled(true);
    pic->sprite = std::move(img);
    Vec3 start = Pointer() + offset;
    Vec3 end = start + Vec3{0, 300, 0};
    pic->transform().SetPosition(start);
    Log::Info("END POS = " + VectorText(end));
    // Only the "+1" label; no star is credited here.
    Host().StartRoutine(BonusText(1));
    Color startCol = pic->color;
    Color finalCol{1, 1, 1, 0};
    AnimationCurve v = pieceVerticalCurve;
    Quobble::Routines::FloatMethod step5 = [=](float p) {
        if (auto* i = image.get()) i->transform().SetPosition(start + (end - start) * v.Evaluate(p));
    };
    co_await Quobble::Routines::DoWhile(rise, step5);
    Quobble::Routines::FloatMethod step6 = [=](float p) {
        if (auto* i = image.get()) i->color = Blend(startCol, finalCol, p);
    };
    co_await Quobble::Routines::DoWhile(fade, step6);
    if ((pic = image.get())) {
        pic->color = Color::White();
        pic->SetEnabled(false);
    }
}

void CollectJackpot::BonusItem(SpritePtr img) {
    Host().StartRoutine(BonusPicture(bonusItem, std::move(img), {0, 0, 0}, 0.6f, 0.6f));
}

void CollectJackpot::BonusCard(SpritePtr img) {
    // The card rises from what was tapped. When an item is rising from there too, the card rises
    // beside it, on the side with room.
    Vec3 offset{};
    // BonusPicture disables the image when it ends, so an enabled item is one still on show. On a
    // screen 1280 wide, a tap at x = 900 lies beyond 640 and sends the card to the left; at 640 or
    // less it goes right.
    if (const Image* item = bonusItem.get(); item && item->enabled())
        offset.x = Pointer().x > float(Device::ScreenWidth()) / 2 ? -kBesideItem : kBesideItem;
    Host().StartRoutine(BonusPicture(bonusCard, std::move(img), offset, 0.7f, 0.7f));
}
