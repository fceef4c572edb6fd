/*
 * Slides a three-page strip under the child's finger and opens the scenes behind its buttons.
 * Update stores where the pointer went down, OnDrag turns that into a target for Follow, and
 * OnEndDrag hands over to a page move; the arrows and the idle clock start PageMove and NudgeMove.
 * All three routines go through BeginMove, which ends the running one first. A page move sets
 * moonpuffWorld when it starts, not when it lands, and Start reads that static to place the strip
 * in a new hub. The drag handlers rely on Update having seen the press, since they measure from
 * the values it stored.
 */
#include "shell/hub/MenuControler.h"

#include <algorithm>
#include <cmath>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/scenes/ManagerScenes.h"
#include "core/scenes/Transition.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/dropdown/Desplegable.h"

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }

void PlayClick() {
    if (Main* m = Main::Instance()) services::PlayEffect(m->clickButtonMenu);
}

// Tests for held input, not fresh presses, so one long touch keeps the hub from counting as idle
// for as long as it lasts.
bool AnyInputHeld() {
    if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1) || engine::Input::GetMouseButton(2))
        return true;
    for (int k = 1; k < int(engine::Key::Count); ++k)
        if (engine::Input::GetKey(engine::Key(k))) return true;
    return false;
}

}  // namespace

// --- Pictures and availability --------------------------------------------------------------------

std::shared_ptr<engine::Texture> MenuControler::GetMoonpuffTex(const std::string& fileName) {
    // A missing file returns quietly, as a pet without a picture is an ordinary case; the log line
    // is kept for a file that exists but is empty, unreadable or does not decode.
    const std::string path = engine::files::Join(engine::paths::PersistentDataPath(), fileName);
    if (!engine::files::Exists(path)) return nullptr;
    auto bytes = engine::files::ReadBytes(path);
    auto texture = bytes && !bytes->empty() ? engine::Texture::Decode(*bytes) : nullptr;
    // A half-written or foreign file must not put a broken picture on the pet.
    if (!texture) engine::Log::Info("Pet picture could not be read: " + path);
    return texture;
}

bool MenuControler::IsAvailable(const std::string& sceneName) { return engine::SceneManager::HasScene(sceneName); }

// --- Strip geometry ---------------------------------------------------------------------------------

float MenuControler::PageX(MoonpuffWorld world) const {
    // Moving the strip right uncovers its left end, so Wild, the leftmost page, has the positive
    // x.
    switch (world) {
        case MoonpuffWorld::Wild: return float(maxX);
        case MoonpuffWorld::Sweet: return -float(maxX);
        default: return 0.f;
    }
}

MoonpuffWorld MenuControler::WorldAt(float x) const {
    // Integer half: with maxX 1920 the borders are -960 and 960, and a strip exactly on a border
    // still counts as Hair.
    const int half = maxX / 2;
    if (x < -float(half)) return MoonpuffWorld::Sweet;
    if (x > float(half)) return MoonpuffWorld::Wild;
    return MoonpuffWorld::Hair;
}

float MenuControler::StripX() const { return transform().localPosition().x; }
float MenuControler::StripY() const { return transform().localPosition().y; }
void MenuControler::SetStrip(float x, float y) {
    // On whole screen pixels: a page's picture is then copied pixel for pixel, where a fractional place
    // (a nudge passes many) has it rescaled by a pixel, at several times the cost.
    if (auto* parent = transform().parent()) {
        // Takes x to the screen, rounds it there and takes it back. With tx 400 and a 0.5, x 101
        // lands on 450.5, rounds to 451 and comes back as 102. The test leaves x as it is under a
        // rotated or mirrored parent, where this one-axis sum would not hold, and keeps a zero
        // scale out of the division.
        const engine::Affine m = parent->LocalToWorld();
        if (m.a > 0 && m.b == 0) x = (std::round(m.tx + m.a * x) - m.tx) / m.a;
    }
    transform().SetLocalPosition({x, y, 0});
}

engine::Vec2 MenuControler::PointerLocal() const {
    // The pointer in the strip's parent space, so that it compares with the strip's own position.
    const engine::Vec2 screen = engine::Input::mousePosition();
    if (auto* parent = transform().parent())
        if (auto* rect = parent->gameObject().GetComponent<engine::RectTransform>()) return rect->WorldToLocal(screen);
    return engine::Input::pointerPosition();
}

bool MenuControler::IsMoving() const { return move_.IsRunning(); }

// The single entry for movements. It clears the drag flags along with the old routine, so a caller
// that starts Follow must set following_ after this call, not before.
void MenuControler::BeginMove(engine::Routine routine) {
    StopRoutine(move_);
    following_ = false;
    retargeted_ = false;
    move_ = StartRoutine(std::move(routine));
}

void MenuControler::StopAmbient() {
    if (auto* p = part1.get()) p->Stop();
    if (auto* p = part2.get()) p->Stop();
}

void MenuControler::PlayAmbient() {
    if (auto* p = part1.get()) p->Play();
    if (auto* p = part2.get()) p->Play();
}

void MenuControler::ResetIcon() {
    if (auto* icon = collectibleICO.get())
        if (!colSprites.empty()) icon->sprite = colSprites[0];
}

// --- Lifecycle ---------------------------------------------------------------------------------------

void MenuControler::Awake() {
    if (Main* m = Main::Instance()) {
        m->StarsCoud(true);
        m->GetStars(Main::ads_enabled);
    }
    // The idle clock starts with the scene; left at 0, it would count all the time played before
    // and could nudge on the first frame.
    lastAfkTime = engine::Time::time();
}

void MenuControler::Start() {
    if (auto* d = Desplegable::Instance()) d->SetMode(DesplegableMode::OPTIONS);
    // canMove is static and may still be false from the last hub, for example after
    // LoadCollectionables, so it is set anew here. It has to come before the daily gift check
    // below, which may clear it again.
    canMove = true;
    services::PlayBackground(bgMusic, true);

    SetStrip(PageX(moonpuffWorld), StripY());
    ApplyPictures();

    // The daily gift opens on top of the hub once its screen is in the build.
    if (ManagerUser::UserInfo.FirstTime && engine::SceneManager::HasScene("DailyReward")) {
        services::LoadAdditiveMerge("DailyReward");
        canMove = false;
    }
}

void MenuControler::ApplyPictures() {
    struct Pet {
        const char* file;
        size_t entry;
        bool played;
        size_t pose;
    };
    const User& user = ManagerUser::UserInfo;
    // Entry indexes characters and pose indexes dressedPoses, and the two orders differ: the
    // unicorn is entry 5 but pose 2, the cat entry 3 but pose 1. A pet with a picture whose played
    // flag is false gets the picture but keeps its usual place and scale.
    const Pet pets[] = {{"Sloth.png", 1, user.slothPlayed, 0},
                        {"Unicorn.png", 5, user.unicornPlayed, 2},
                        {"Cat.png", 3, user.catPlayed, 1}};
    for (const Pet& pet : pets) {
        auto texture = GetMoonpuffTex(pet.file);
        if (!texture || pet.entry >= characters.size()) continue;
        auto* group = characters[pet.entry].get();
        auto* graphic = group ? group->GetComponentInChildren<engine::SkeletonGraphic>() : nullptr;
        if (!graphic) continue;
        graphic->overrideTexture = texture;
        if (pet.played) {
            graphic->transform().SetLocalScale(dressedPoses[pet.pose].scale);
            graphic->transform().SetLocalPosition(dressedPoses[pet.pose].position);
        }
    }
}

void MenuControler::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vec2 p = PointerLocal();
        // The gap between finger and strip, kept so that the strip does not jump to the finger.
        // Pressing at 300 with the strip at 1920 gives -1620; dragging to 200 then asks for 200 +
        // 1620 = 1820.
        offset = p.x - StripX();
        pressX_ = p.x;
    }

    const double now = engine::Time::time();
    if (AnyInputHeld()) lastAfkTime = now;
    if (now - lastAfkTime > double(afkTimeSetting)) {
        Nudge();
        // Restarting the clock spaces the nudges a full afkTimeSetting apart; without it a new one
        // would start every frame.
        lastAfkTime = now;
    }

    auto show = [](const engine::Ref<engine::GameObject>& g, bool on) {
        if (auto* o = g.get()) o->SetActive(on);
    };
    // Wild has no page to its left and Sweet none to its right, so the arrow that would lead
    // nowhere is hidden.
    switch (moonpuffWorld) {
        case MoonpuffWorld::Hair: show(leftArrow, true); show(rightArrow, true); break;
        case MoonpuffWorld::Wild: show(leftArrow, false); break;
        default: show(rightArrow, false); break;
    }
}

// --- Drags -------------------------------------------------------------------------------------------

void MenuControler::OnDrag(const engine::PointerEventData&) {
    if (!canMove) return;
    const float target = std::clamp(PointerLocal().x - offset, -float(maxX), float(maxX));
    // Read from where the strip is now, not from the new target, so the world changes once the
    // strip itself has passed a border.
    moonpuffWorld = WorldAt(StripX());
    if (moonpuffWorld == MoonpuffWorld::Wild) PlayAmbient();
    else StopAmbient();
    // A drag already following takes the new target; one that starts stops any other movement.
    followTarget_ = {target, StripY(), 0};
    // Follow reads followTarget_ afresh each frame, so raising the flag is enough and the routine
    // need not be restarted.
    if (following_ && IsMoving()) {
        retargeted_ = true;
        return;
    }
    BeginMove(Follow());
    following_ = true;
}

void MenuControler::OnEndDrag(const engine::PointerEventData&) {
    if (!canMove) return;
    // Measured from the press, not from the last drag event, so only the net direction counts; a
    // finger that returns to its starting x gives 0 and starts no page move.
    const float d = pressX_ - PointerLocal().x;  // positive when the finger moved left
    switch (moonpuffWorld) {
        case MoonpuffWorld::Hair:
            if (d > 0) { BeginMove(PageMove(-float(maxX))); moonpuffWorld = MoonpuffWorld::Sweet; }
            else if (d < 0) { BeginMove(PageMove(float(maxX))); moonpuffWorld = MoonpuffWorld::Wild; }
            break;
        case MoonpuffWorld::Wild:
            if (d > 0) { BeginMove(PageMove(0)); moonpuffWorld = MoonpuffWorld::Hair; }
            break;
        case MoonpuffWorld::Sweet:
            // With the strip left of 0 this pages back to Hair, and unlike the other cases it also
            // plays the arrow sound and shows both arrows at once.
            if (d < 0) { InstantMoveScene(true); moonpuffWorld = MoonpuffWorld::Hair; }
            break;
        default: break;
    }
    ResetIcon();
}

// At time scale 1, k is a frame count: frame 0 draws the start, frame 1 reaches the target, and
// the strip is then held there until k is 10. The hold keeps the routine alive between drag
// events, so the next one can retarget it.
engine::Routine MenuControler::Follow() {
    const engine::Vec3 start = transform().localPosition();
    float k = 0;
    while (k < 10) {
        const float f = Clamp01(k);
        transform().SetLocalPosition({Lerp(start.x, followTarget_.x, f), Lerp(start.y, followTarget_.y, f), 0});
        co_await engine::NextFrame{};
        k += engine::Time::timeScale();
        // A new drag event: reach its target next frame and keep holding it from there.
        if (retargeted_) {
            retargeted_ = false;
            // Capping at 1 renews the hold without blending from the start again; a k still below
            // 1, as in slowed time, is left to finish its blend.
            k = std::min(k, 1.f);
        }
    }
    transform().SetLocalPosition(followTarget_);
}

engine::Routine MenuControler::PageMove(float finalX) {
    engine::Log::Info("START COROUTINE");
    const float startX = StripX();
    float t = 0;
    while (t < 0.8f) {
        // The factor 2 completes the travel in 0.5 s: from 0 to 1920 the strip is at 960 after
        // 0.25 s. It then rests at finalX until 0.8 s, and IsMoving stays true for that time.
        SetStrip(Lerp(startX, finalX, Clamp01(2 * t)), StripY());
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    SetStrip(finalX, StripY());
}

// The blend factor is the time itself, so each leg covers only about 0.4 of its distance: a nudge
// by -190 from 0 gets to about -76, then returns to about -46. The last line sets the page's exact
// x, which also holds when the nudge began off the page.
engine::Routine MenuControler::NudgeMove(float by, float settleX) {
    const float startX = StripX();
    float t = 0;
    while (t < 0.4f) {
        SetStrip(Lerp(startX, startX + by, Clamp01(t)), StripY());
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    const float fromX = StripX();
    t = 0;
    while (t < 0.4f) {
        SetStrip(Lerp(fromX, startX, Clamp01(t)), StripY());
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    SetStrip(settleX, StripY());
}

void MenuControler::Nudge() {
    // Each nudge leans towards a neighbour: Wild and Hair move left to show the page on their
    // right, Sweet moves right to show Hair.
    switch (moonpuffWorld) {
        case MoonpuffWorld::Wild: BeginMove(NudgeMove(-190, float(maxX))); break;
        case MoonpuffWorld::Hair: BeginMove(NudgeMove(-190, 0)); break;
        case MoonpuffWorld::Sweet: BeginMove(NudgeMove(190, -float(maxX))); break;
        default: break;
    }
}

// --- Controls ----------------------------------------------------------------------------------------

void MenuControler::InstantMoveScene(bool isLeft) {
    if (!canMove) return;
    services::PlayEffect(arrows);
    // The choice rests on the strip's place, not on moonpuffWorld: off centre an arrow can only
    // bring it back to Hair, and only from exactly 0 does it go on to Wild or Sweet.
    const float x = StripX();
    auto show = [](const engine::Ref<engine::GameObject>& g, bool on) {
        if (auto* o = g.get()) o->SetActive(on);
    };
    if (isLeft) {
        if (x < 0) {
            StopAmbient();
            BeginMove(PageMove(0));
            moonpuffWorld = MoonpuffWorld::Hair;
            show(leftArrow, true); show(rightArrow, true);
        } else if (x == 0) {
            BeginMove(PageMove(float(maxX)));
            moonpuffWorld = MoonpuffWorld::Wild;
            show(leftArrow, false);
            PlayAmbient();
        }
    } else {
        if (x > 0) {
            StopAmbient();
            BeginMove(PageMove(0));
            moonpuffWorld = MoonpuffWorld::Hair;
            show(leftArrow, true); show(rightArrow, true);
        } else if (x == 0) {
            StopAmbient();
            BeginMove(PageMove(-float(maxX)));
            moonpuffWorld = MoonpuffWorld::Sweet;
            show(rightArrow, false);
        }
    }
    ResetIcon();
}

void MenuControler::StartGame(const std::string& sceneName) {
    // One tap, one load: the hub is on its way out once a load has started.
    if (leaving_ || Transition::IsRunning()) return;
    // Checked before leaving_ is set, because that flag is never cleared: a refused name must
    // leave the hub's other buttons working.
    if (!IsAvailable(sceneName)) {
        engine::Log::Info("Not in this build yet: " + sceneName);
        return;
    }
    leaving_ = true;
    PlayClick();
    if (Main* m = Main::Instance()) m->LetsGo();
    ManagerScenes::LoadScene(sceneName);
    if (Main* m = Main::Instance()) m->GetStars(false);
}

void MenuControler::LoadCollectionables() {
    if (leaving_ || Transition::IsRunning()) return;
    if (!IsAvailable("EggCollection")) {
        engine::Log::Info("Not in this build yet: EggCollection");
        return;
    }
    leaving_ = true;
    PlayClick();
    services::TransitionLoad("EggCollection", 0.33f);
    // Stops drags and arrow taps while the transition runs; the next hub's Start allows them
    // again.
    canMove = false;
}

void MenuControler::SelectCharacter(int character) {
    auto showChildren = [this](int index, bool on) {
        if (index < 0 || size_t(index) >= characters.size()) return;
        auto* group = characters[size_t(index)].get();
        if (!group) return;
        for (int c = 0; c < 2 && c < group->transform().childCount(); ++c)
            group->transform().GetChild(c)->gameObject().SetActive(on);
    };
    // Hides the old choice before showing the new one, so picking the same character twice leaves
    // it visible. An index outside characters, such as the initial -1, shows nothing.
    if (characterSelected >= 0) showChildren(characterSelected, false);
    characterSelected = character;
    showChildren(character, true);
}

void MenuControler::PlayPop() { services::PlayEffect(popMoonpuffs); }
