/*
 * Runs a fruit-slicing game as a chain of phases: shop, slicing, cheer, mixer, glass, drink and
 * done. Enter switches the objects that belong to a phase, while timing lives in routines that
 * wait and then enter the next one. The controller puts itself into a static cc of its helper
 * classes, and taps, swipes and drags come back to it through that reference. fruitCount is the
 * shared measure of progress: slices raise it, the spawn loop ends on it, and the shop refuses
 * purchases once it is above zero. Fruit ids also index the sprite lists, colours and shop
 * buttons, so those orders must agree.
 */
#include "minigames/ninjafruit/Controller.h"

#include <algorithm>
#include <charconv>

#include "core/ads/ManagerAds.h"
#include "core/art/AnimationNames.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/scenes/ManagerScenes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"
#include "shell/progress/ProgressBarUI.h"

using engine::GameObject;
using engine::Vec3;

namespace NinjaFruit {

// Translates a fruit id into its slot in the saved ad unlocks and in the controller's locks. The
// result is -1 for an unknown id, so callers check the sign before indexing.
int AdEntryOfFruit(int fruitId) {
    const FruitRow* fruit = FruitOf(fruitId);
    return fruit ? fruit->adEntry : -1;
}

const char* PhaseName(Phase phase) {
    switch (phase) {
    case Phase::Shop: return "shop";
    case Phase::Slicing: return "slicing";
    case Phase::Cheer: return "cheer";
    case Phase::Mixer: return "mixer";
    case Phase::Glass: return "glass";
    case Phase::Drink: return "drink";
    case Phase::Done: return "done";
    }
    // Reached by a value outside the enum. Without a default case, compilers can warn when a newly
    // added phase has no name here.
    return "?";
}

namespace {
// An unset or destroyed reference is skipped, so scene objects passed here are optional.
void Show(const engine::Ref<GameObject>& g, bool on) {
    if (auto* o = g.get()) o->SetActive(on);
}
// An object that is waiting to be destroyed already counts as gone, although its reference can
// still be set.
bool Exists(const engine::Ref<GameObject>& g) { return g && !g->IsMarkedForDestroy(); }
bool IsBig(int fruitId) {
    const FruitRow* fruit = FruitOf(fruitId);
    return fruit && fruit->big;
}
}  // namespace

// --- Controller ----------------------------------------------------------------------------------------

void Controller::Awake() {
    // One controller serves the scene: its helpers read these static references at the moment of
    // an event, and treat an empty one as a reason to do nothing.
    cc = this;
    Fruit::cc = this;
    FruitShopping::cc = this;
    Mixer::cc = this;
    MixerDrag::cc = this;
    PeacockDrink::cc = this;
    PowerMixer::cc = this;
}

void Controller::OnDestroy() {
    // The check matters when a scene is reloaded: if the next controller has already registered
    // itself, the old one must not wipe that reference.
    if (cc.get() == this) cc = nullptr;
}

// Converts a world position into the units the hint hand is placed in. World targets such as the
// glass or the mixer must pass through here before they are given to the hand.
Vec3 Controller::HandPoint(Vec3 world) {
    // The hand lives on a screen canvas, whose units are screen pixels with y up: the camera's
    // screen point already is one, on a screen of any size.
    if (engine::Camera* cam = engine::Camera::main()) {
        const Vec3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y, 0};
    }
    // No camera: the reference view (100 pixels a unit on 1334 x 750), stretched to the screen.
    const float kx = float(std::max(1, engine::Device::ScreenWidth())) / 1334.f;
    const float ky = float(std::max(1, engine::Device::ScreenHeight())) / 750.f;
    // Example: on a 2668 x 1500 screen both factors are 2, so world (1, 1) becomes x = (667 + 100)
    // * 2 = 1534 and y = (375 + 100) * 2 = 950.
    return {(667.f + world.x * 100.f) * kx, (375.f + world.y * 100.f) * ky, 0};
}

// Finds a button by its child position in the fruit row. The result is null for a missing row, an
// index out of range or a child without the component, so callers must check it.
FruitShopping* Controller::ShopButton(int index) const {
    GameObject* row = fruitUI.get();
    if (!row || index < 0 || index >= row->transform().childCount()) return nullptr;
    return row->transform().GetChild(index)->gameObject().GetComponent<FruitShopping>();
}

// Changes what is visible for the new phase and records it. It does not check that the phase
// follows the current one; the order is kept by the routines and events that call it.
void Controller::Enter(Phase next) {
    phase_ = next;
    engine::Log::Info(std::string("NinjaFruit: ") + PhaseName(next));
    switch (next) {
    case Phase::Shop: break;  // the scene opens on the shop
    case Phase::Slicing:
        Show(shop, false);
        Show(bg, false);
        break;
    case Phase::Cheer:
        if (auto* b = bar.get()) b->gameObject().SetActive(false);
        // The slice count belongs to the slicing: the mixer's kitchen does not show it.
        if (auto* t = pointText.get()) t->gameObject().SetActive(false);
        break;
    case Phase::Mixer:
        Show(rayObj, false);
        Show(bg, true);
        Show(mixer, true);
        break;
    // The mixer's corner stays visible here, since the glass is carried from there to the pet; it
    // is hidden on entering Drink.
    case Phase::Glass: Show(glassFull, true); break;
    case Phase::Drink:
        Show(mixer, false);
        Show(fase5, true);
        break;
    case Phase::Done: break;
    }
}

void Controller::Start2() {
    // The slicing trail's particle system sits under a parent object, and that parent is what gets
    // shown and hidden. It stays off until the first slice.
    if (auto* s = shinePS.get()) rayObj = &s->transform().parent()->gameObject();
    if (auto* t = pointText.get()) t->gameObject().SetActive(false);
    Show(rayObj, false);
    fruitsBought.clear();
    inGame = false;
    if (Hand* h = hand.get(); h && fruitUI) {
        // The last child of the row is left out of the hint: with five children the hand points at
        // one of the first four. A row with fewer than two children gets no hint.
        const int buttons = fruitUI->transform().childCount() - 1;
        if (buttons > 0) {
            h->gameObject().SetActive(true);
            h->Click(fruitUI->transform().GetChild(engine::Random::Range(0, buttons))->position());
        }
    }
    localTimer = 0;
    Enter(Phase::Shop);
    if (!Main::ads_enabled)
        for (auto& lock : blocked) Show(lock, false);
}

// True when the fruit has an ad entry and the user's data says it is unlocked. A fruit without an
// entry gives false and never reaches the lookup.
bool Controller::GetFruitAd(int fruitId) {
    ++fruitAd;
    const int entry = AdEntryOfFruit(fruitId);
    return entry >= 0 && ManagerUser::GetFruitAd(entry);
}

// Adds a fruit to the pool that ThrowFruit draws from. Payment is the caller's business: BuyFruid
// has charged the price by now, and UnlockFruit comes here after a video.
void Controller::BuyFruit(int index) {
    if (Hand* h = hand.get(); h && h->gameObject().activeSelf()) h->gameObject().SetActive(false);
    fruitsBought.push_back(index);
    // The first purchase shrinks the mixer picture away and pops up the play button in its place;
    // the flag keeps later purchases from replaying this.
    if (!mixerAnimated) {
        mixerAnimated = true;
        if (auto* b = batedora.get())
            StartRoutine(engine::tween::Scale(&b->transform(), {0.01f, 0.01f, 1}, 0.3f, {.ease = engine::Ease::InQuad}));  // "ScaleOut"
        if (auto* p = play.get()) {
            p->SetActive(true);
            p->transform().SetLocalScale({0.2f, 0.2f, 1});
            StartRoutine(engine::tween::Scale(&p->transform(), {1, 1, 1}, 0.4f, {.ease = engine::Ease::OutBack}));  // "PLAYin"
        }
    }
}

// Makes a fruit free after a rewarded video and adds it to the round. The index serves both as
// child position in the row and as fruit id. The unlock is written to the user's data before
// DataSave, so that the save includes it.
void Controller::UnlockFruit(int index) {
    if (auto* button = ShopButton(index)) button->SetPrice(0);
    const int entry = AdEntryOfFruit(index);
    if (entry >= 0 && entry < int(ManagerUser::UserInfo.ninjaFruitAds.size()))
        ManagerUser::UserInfo.ninjaFruitAds[size_t(entry)] = true;
    BuyFruit(index);
    services::DataSave();
}

void Controller::StartGame() {
    // A round starts once per scene: inGame covers a running one, and fruitCount stays above zero
    // after it has ended.
    if (inGame || fruitCount > 0) return;
    // ThrowFruit picks from this list by random index, so it must not be empty; fruit 0 is the
    // fallback.
    if (fruitsBought.empty()) fruitsBought.push_back(0);
    Enter(Phase::Slicing);
    services::DropDownSetModeBack();
    StartRoutine(FruitSpawn());
}

engine::Routine Controller::FruitSpawn() {
    co_await engine::NextFrame{};
    if (Hand* h = hand.get(); h && point1 && point2) {
        h->gameObject().SetActive(true);
        h->HoldAndTravel(HandPoint(point1->position()), HandPoint(point2->position()), 2.f);
    }
    inGame = true;
    if (auto* b = bar.get()) b->gameObject().SetActive(true);
    // The loop counts slices, not throws, so a missed fruit is simply followed by another until
    // enough have been cut.
    while (fruitCount < fruitToSlice) {
        co_await engine::WaitSeconds{engine::Random::Range(waitTime.x, waitTime.y)};
        // Fruits can be sliced during the wait above; without this second check one more would be
        // thrown after the goal was met.
        if (fruitCount >= fruitToSlice) break;
        ThrowFruit();
        co_await engine::NextFrame{};
    }
    engine::Log::Info("Finish Game");
    inGame = false;
    Enter(Phase::Cheer);
    if (auto* m = Main::Instance()) m->WellDone(0);
    services::StarsExplosionMiddle(40);
    // Fruits still in the air can be sliced and paid; once none is left (or after the full pause)
    // the mixer comes, so that the child never faces an empty screen for long.
    for (float waited = 0; waited < kFinishPause; waited += engine::Time::deltaTime()) {
        // kFinishCheer is the shortest stay even with nothing in the air, so the praise and the
        // star burst get their time; kFinishPause is the longest.
        if (waited >= kFinishCheer && !FruitInTheAir()) break;
        co_await engine::NextFrame{};
    }
    MixerPhase();
}

bool Controller::FruitInTheAir() const {
    for (const auto& f : liveFruits)
        if (Exists(f)) return true;
    return false;
}

void Controller::ThrowFruit() {
    const float x = engine::Random::Range(-spawnRange, spawnRange);
    GameObject* g = engine::Instantiate(fruitTemplate, {x, fruitStartY, 0});
    if (!g) return;
    // Each entry in the list has the same chance: with fruits 0 and 3 bought, about half the
    // throws are of each kind.
    const int id = fruitsBought[size_t(engine::Random::Range(0, int(fruitsBought.size())))];
    if (auto* f = g->GetComponent<Fruit>()) f->spriteIndex = id;
    // An id outside the sprite list leaves the template's own picture in place.
    if (auto* r = g->GetComponentInChildren<engine::SpriteRenderer>(true))
        if (id >= 0 && id < int(fruitsSprites.size())) r->sprite = fruitsSprites[size_t(id)];
    if (IsBig(id)) g->transform().SetLocalScale({2, 2, 1});
    // A fruit lives three seconds at most, sliced or not, which also limits how long FruitInTheAir
    // can stay true after the last throw.
    engine::Destroy(g, 3.f);
    // Drops the fruits that are gone before adding the new one, so the list does not grow over a
    // long round.
    std::erase_if(liveFruits, [](const engine::Ref<GameObject>& f) { return !Exists(f); });
    liveFruits.push_back(g);
}

// Counts and pays one slice, then replaces the fruit with two flying halves. The caller must make
// sure a fruit gets here once and must destroy it afterwards; `fruit` supplies the position and
// rotation the pieces take over.
void Controller::CutFruit(int spriteIndex, engine::Transform& fruit, float velRot) {
    Show(rayObj, true);
    if (Hand* h = hand.get()) h->gameObject().SetActive(false);
    ++fruitCount;
    // With 3 of 12 fruits sliced the bar stands at 0.25. The lower bound of 1 avoids a division by
    // zero when the goal is 0.
    if (auto* b = bar.get()) b->SetAmount(float(fruitCount) / float(std::max(1, fruitToSlice)));
    // Praise is rationed: Update2 raises this flag at intervals and the next slice uses it up, so
    // quick slices in a row do not each trigger a cheer.
    if (nicePop) {
        if (auto* m = Main::Instance()) m->Yeah();
        nicePop = false;
    }
    ++points;
    if (auto* t = pointText.get()) {
        t->gameObject().SetActive(true);
        t->text = std::to_string(points);
    }
    services::JackpotCollect(this, starsReward, true);
    if (!slashSFX.empty()) services::PlayEffect(slashSFX[size_t(engine::Random::Range(0, int(slashSFX.size())))]);

    const Vec3 at = fruit.position();
    const bool valid = spriteIndex >= 0 && spriteIndex < int(cuttedFruitsSprites.size());
    if (GameObject* cut = engine::Instantiate(cuttedFruitTemplate, at)) {
        cut->transform().SetRotation(fruit.rotation());
        if (IsBig(spriteIndex)) cut->transform().SetLocalScale({2, 2, 1});
        for (engine::Transform* half : cut->transform().children()) {
            auto* f = half->gameObject().GetComponent<Fruit>();
            if (!f) continue;
            // The pieces carry on with the spin the whole fruit had.
            f->maxRot = velRot;
            f->spriteIndex = spriteIndex;
            if (auto* rb = half->gameObject().GetComponent<engine::Rigidbody2D>()) {
                const float push = engine::Random::Range(0.f, 5.f);
                // Pushes the halves apart: one lying left of the cut goes left, the other goes
                // right, each with its own random strength from 0 to 5.
                rb->AddForce({half->position().x < at.x ? -push : push, 0}, engine::ForceMode2D::Impulse);
            }
        }
        for (auto* r : cut->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (valid) r->sprite = cuttedFruitsSprites[size_t(spriteIndex)];
        if (auto* ps = cut->GetComponentInChildren<engine::ParticleSystem>(true)) {
            if (spriteIndex >= 0 && spriteIndex < int(colorPS.size())) ps->settings().startColor = colorPS[size_t(spriteIndex)];
            ps->Emit(24);
        }
        engine::Destroy(cut, 2.f);
    }

    if (const FruitRow* row = FruitOf(spriteIndex)) SliceEffect(*row, fruit);
}

void Controller::SliceEffect(const FruitRow& row, const engine::Transform& fruit) {
    // One special effect at a time: while a stain, palm or dragon still exists, further slices
    // show none.
    if (Exists(currPineapleStain) || Exists(currCocoTree) || Exists(currDragon)) return;
    const Vec3 at = fruit.position();
    switch (row.effect) {
    case Effect::Stain:
        if (GameObject* s = engine::Instantiate(pineapleStain, {at.x, at.y, 0})) {
            currPineapleStain = s;
            engine::Destroy(s, 2.f);
        }
        break;
    case Effect::Dragon:
        // The dragon starts far to the left, at the height taken from the sliced fruit.
        if (GameObject* d = engine::Instantiate(dragon, {-20.f, fruit.localPosition().y, 0})) {
            currDragon = d;
            engine::Destroy(d, 2.f);
        }
        break;
    case Effect::Palm: currCocoTree = engine::Instantiate(cocoTree, {0, 0, 0}); break;
    case Effect::None: break;
    }
}

void Controller::Update2() {
    // The trail follows the pointer during slicing and is switched by press and release; outside
    // the round the pointer is ignored.
    if (inGame) {
        if (auto* s = shinePS.get()) {
            if (engine::Input::GetMouseButtonDown(0)) s->Play();
            if (engine::Input::GetMouseButtonUp(0)) s->Stop();
            Vec3 p = services::PointerWorldPosition();
            s->transform().SetPosition({p.x, p.y, 0});
        }
    }
    // The timer runs in all phases. Several intervals without a slice still earn a single cheer,
    // because the flag does not add up.
    localTimer += engine::Time::deltaTime();
    if (localTimer > niceTimer) {
        localTimer = 0;
        nicePop = true;
    }
}

void Controller::MixerPhase() { StartRoutine(MixerPhaseRoutine()); }

engine::Routine Controller::MixerPhaseRoutine() {
    Enter(Phase::Mixer);
    if (Hand* h = hand.get(); h && mixer) {
        // `mixer` is the whole corner (mixer, glass, pet): the hand taps the mixer itself.
        engine::Transform* target = &mixer->transform();
        if (auto* m = mixer->GetComponentInChildren<Mixer>(true)) target = &m->transform();
        h->gameObject().SetActive(true);
        // Aims 1.5 units below the target's centre.
        h->Click(HandPoint(target->position() - Vec3{0, 1.5f, 0}));
    }
    co_await engine::WaitSeconds{0.4f};
    services::PlayEffect(fallFruit);
}

// Plays the handover of the glass and pays for it: with a starsReward of 10 the glass brings 20.
// The phase changes at the end, so the pet cannot be expected to react before both waits are over.
engine::Routine Controller::DrinkingMilkshake() {
    if (auto* m = Main::Instance()) m->Yeah();
    if (Hand* h = hand.get()) h->gameObject().SetActive(false);
    co_await engine::WaitSeconds{0.8f};
    services::PlayEffect(glassFill);
    services::Collect(2 * starsReward);
    // Long enough to see the glass's stars fly, short enough that the pet's tap (and its hand) come
    // before a child wonders what to do.
    co_await engine::WaitSeconds{kDrinkPause};
    Enter(Phase::Drink);
}

// Closes the game about three seconds after the pet is tapped: the drinking sound gets two
// seconds, then come the reward and the happy animation, and one second later the level ends as
// won.
engine::Routine Controller::Finish() {
    services::PlayEffect(drinking);
    co_await engine::WaitSeconds{2.f};
    if (Hand* h = hand.get()) h->gameObject().SetActive(false);
    services::Collect(winReward);
    if (auto* m = Main::Instance()) m->Yeah();
    if (auto* f = fase5.get(); f && f->transform().childCount() > 0)
        kit::PlayOnce(f->transform().GetChild(0)->gameObject().GetComponent<engine::SkeletonAnimation>(), AnimationNames::NsOk);
    co_await engine::WaitSeconds{1.f};
    Enter(Phase::Done);
    End(true);
}

// Loads the scene afresh instead of resetting fields: Start2 does not set back fruitCount, points
// or mixerAnimated, and StartGame would refuse to run with the old count.
void Controller::Restart2() { ManagerScenes::LoadScene("NinjaFruit"); }

// --- Fruit ---------------------------------------------------------------------------------------------

void Fruit::Start() {
    auto* rb = GetComponent<engine::Rigidbody2D>();
    if (!rb) return;
    rb->AddForce({0, engine::Random::Range(force.x, force.y)}, engine::ForceMode2D::Impulse);
    if (!isCutted) {
        const float side = engine::Random::Range(0.f, 2.f);
        // The sideways push points to the middle, so fruits thrown near an edge curve inwards: at
        // x = 3 a draw of 1.5 gives -1.5.
        rb->AddForce({transform().position().x > 0 ? -side : side, 0}, engine::ForceMode2D::Impulse);
        if (auto* s = spin.get()) s->SetLocalRotation(float(engine::Random::Range(0, 359)));
        // maxRot changes its meaning here from the limit to the chosen spin: 4 becomes a value
        // between -4 and 4, which Update adds on each frame. A cut piece skips this and keeps the
        // spin CutFruit gave it.
        maxRot = engine::Random::Range(-maxRot, maxRot);
    }
}

void Fruit::Update() {
    if (auto* s = spin.get()) s->SetLocalRotation(s->localRotation() + maxRot);
}

void Fruit::OnMouseEnter() {
    Controller* c = cc.get();
    // A slice needs the button held while the pointer enters, so hovering does nothing. Fruits
    // already cut or about to be destroyed are refused, which keeps one fruit from being counted
    // and paid twice.
    if (isCutted || !c || !engine::Input::GetMouseButton(0) || IsMarkedForDestroy() || gameObject().IsMarkedForDestroy()) return;
    isCutted = true;
    // The turning child holds the visible angle, so the halves copy from it; without one the
    // fruit's own transform is used.
    engine::Transform* t = spin.get() ? spin.get() : &transform();
    c->CutFruit(spriteIndex, *t, maxRot);
    engine::Destroy(&gameObject());
}

// --- FruitShopping -------------------------------------------------------------------------------------

bool FruitShopping::bought() const {
    // There is no separate flag: child 0 is the price label and child 1 the bought mark, and a
    // visible mark means bought. Reordering these children in the scene would break this.
    auto& t = transform();
    return t.childCount() > 1 && t.GetChild(1)->gameObject().activeSelf();
}

void FruitShopping::SetPrice(int price) {
    money = price;
    if (transform().childCount() > 0)
        if (auto* label = transform().GetChild(0)->gameObject().GetComponent<engine::Text>()) label->text = std::to_string(price);
}

void FruitShopping::Start() {
    // The price is the number on the label; a label without one makes the fruit free.
    money = 0;
    if (transform().childCount() > 0)
        if (auto* label = transform().GetChild(0)->gameObject().GetComponent<engine::Text>()) {
            const std::string& s = label->text;
            // Leading digits are enough: "25x" gives 25, while "x25" is logged and becomes 0. An
            // empty label gives 0 without a log line.
            if (!s.empty() && std::from_chars(s.data(), s.data() + s.size(), money).ec != std::errc{}) {
                engine::Log::Error("NinjaFruit: the price of fruit " + std::to_string(fruitId) + " is not a number: " + s);
                money = 0;
            }
        }
    // `add` marks a fruit that must be unlocked with a video. If the user's data already has the
    // unlock, the lock goes away; otherwise the button is greyed and disabled.
    if (!add) return;
    Controller* c = cc.get();
    const int entry = AdEntryOfFruit(fruitId);
    if (c && c->GetFruitAd(fruitId)) {
        add = false;
        if (entry >= 0) Show(c->blocked[size_t(entry)], false);
        return;
    }
    if (ad) ad->color = engine::Color(0.45f, 0.45f, 0.45f, 1.f);
    if (click) click->interactable = false;
}

void FruitShopping::BuyFruid(int index) {
    Controller* c = cc.get();
    if (!c || c->inGame || c->fruitCount > 0) return;
    adID = index;
    if (add) {
        // The video can outlast the scene, so the callback keeps a reference instead of a bare
        // pointer, and looks up both the button and the controller again before touching them.
        engine::Ref<FruitShopping> self(this);
        ManagerAds::ShowRewardedVideo([self, index] {
            FruitShopping* s = self.get();
            Controller* ctl = cc.get();
            if (!s || !ctl) return;
            s->add = false;
            const int entry = AdEntryOfFruit(index);
            if (entry >= 0) Show(ctl->blocked[size_t(entry)], false);
            if (s->ad) s->ad->color = engine::Color::White();
            if (s->click) s->click->interactable = true;
            ctl->UnlockFruit(index);
        });
        return;
    }
    // A fruit already marked as bought is neither charged nor added again.
    if (bought()) return;
    Main* m = Main::Instance();
    if (!m) return;
    m->OnClickSound();
    // The price is checked and taken in one step, so that a second quick tap sees what is left.
    if (!m->PayItem(money)) return;
    if (transform().childCount() > 1) {
        transform().GetChild(0)->gameObject().SetActive(false);
        transform().GetChild(1)->gameObject().SetActive(true);
    }
    c->BuyFruit(index);
}

// --- Mixer ---------------------------------------------------------------------------------------------

void Mixer::Update() {
    // The "shake": a wobble whose pace follows the animation speed.
    if (!hasMixed) return;
    // At speed 0.4 the phase grows by 12 radians a second, nearly two wobbles, each swinging 4
    // degrees to either side. Speed 1 means finished and sets the mixer upright.
    phase_ += engine::Time::deltaTime() * animationSpeed * 30.f;
    transform().SetLocalRotation(animationSpeed < 1.f ? 4.f * std::sin(phase_) : 0.f);
}

void Mixer::OnMouseDown() {
    // hasMixed is never cleared here, so repeated taps cannot start a second Mixing routine.
    if (hasMixed || !cc) return;
    hasMixed = true;
    animationSpeed = 0.4f;
    StartRoutine(Mixing());
}

engine::Routine Mixer::Mixing() {
    Controller* c = cc.get();
    sound_ = services::PlaySound(c->mixerAudio, true, services::SoundChannel::Effect, 0, services::SoundType::Effect);
    if (Hand* h = c->hand.get()) h->gameObject().SetActive(false);
    co_await engine::WaitSeconds{7.f};
    if (sound_) services::StopSound(sound_);
    sound_ = nullptr;
    animationSpeed = 1.f;
    // Seven seconds have passed, so the controller is looked up again rather than trusting the
    // earlier pointer. The sound is stopped first, so that it ends even if the controller is gone.
    c = cc.get();
    if (!c) co_return;
    c->Enter(Phase::Glass);
    if (Hand* h = c->hand.get(); h && c->glassFull && c->point2) {
        h->gameObject().SetActive(true);
        h->HoldAndTravel(Controller::HandPoint(c->glassFull->transform().position()), Controller::HandPoint(c->point2->position()), 2.f);
    }
}

// --- MixerDrag -----------------------------------------------------------------------------------------

void MixerDrag::OnMouseDown() {
    // Once delivered, the glass cannot be picked up again.
    if (!delivered) isDragging = true;
}
void MixerDrag::OnMouseUp() { isDragging = false; }

void MixerDrag::Update() {
    if (!isDragging) return;
    Vec3 p = services::PointerWorldPosition();
    // Moves through the rigidbody when there is one, so that the drag takes part in the physics
    // that reports the trigger; otherwise the transform is set directly.
    if (auto* rb = GetComponent<engine::Rigidbody2D>()) rb->MovePosition({p.x, p.y});
    else transform().SetPosition({p.x, p.y, 0});
}

void MixerDrag::OnTriggerEnter2D(engine::Collider2D& other) {
    Controller* c = cc.get();
    // Only the first entry hands the glass over: each later one would pay the glass again.
    if (delivered || !c || !other.gameObject().CompareTag("Finish")) return;
    delivered = true;
    isDragging = false;
    // The carried glass loses its picture as the one at the pet appears, so the two look like a
    // single glass.
    if (auto* s = sprite.get()) s->sprite = nullptr;
    if (auto* g = c->glass.get()) {
        // "drop": the glass at the pet's mouth tips over.
        g->gameObject().SetActive(true);
        c->StartRoutine(engine::tween::Scale(&g->transform(), {1, 1, 1}, 0.3f, {.ease = engine::Ease::OutBack}));
    }
    // Runs on the controller, because the glass is in the mixer's corner, which this routine hides
    // when it enters Drink.
    c->StartRoutine(c->DrinkingMilkshake());
}

// --- PeacockDrink --------------------------------------------------------------------------------------

void PeacockDrink::Start() {
    Controller* c = cc.get();
    Hand* h = c ? c->hand.get() : nullptr;
    if (!h) return;
    // Ends whatever hint motion the hand is still running, so that it does not compete with the
    // new tap hint.
    h->StopAllRoutines();
    h->gameObject().SetActive(true);
    h->Click(Controller::HandPoint(transform().position() + Vec3{0, 2.2f, 0}));
}

void PeacockDrink::OnMouseDown() {
    Controller* c = cc.get();
    if (tapped || !c) return;
    // Set before anything else starts: Finish pays the win reward and ends the level, so it must
    // run once.
    tapped = true;
    kit::PlayOnce(c->drink.get(), AnimationNames::Drink);
    c->StartRoutine(c->Finish());
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
}

}  // namespace NinjaFruit
