/*
 * Runs the tracing game: each round draws an unused letter, builds its picture, its touchable
 * outline and its checkpoints from the same strokes, then judges the finger's path. Just one
 * checkpoint is shown at a time, and touching it goes through NextPointer, which sets the expected
 * direction and opens a new group of dots. While the button is held, Update2 feeds the pointer to
 * Trace, which paints dots. Leaving the outline or heading the wrong way raises `needRedo`, and
 * GoBack then wipes the current section and steps back one checkpoint. The last checkpoint leads
 * to the next letter or the end of the game.
 */
#include "minigames/tracing/Controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/art/AnimationNames.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/scenes/ManagerScenes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Svg.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"
#include "shell/progress/ProgressBarUI.h"

namespace Tracing {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kRadToDeg = 57.29578f;
}  // namespace

// --- Pointers and Letters --------------------------------------------------------------------------------

void Pointers::OnMouseEnter() {
    // Sliding onto a checkpoint counts only while painting is already on, hence the false: a
    // stroke cannot begin by drifting over its start. The sound plays even when NextPointer
    // ignores the touch.
    Controller* c = controller.get();
    if (!c || c->gameFinished) return;
    services::PlayEffect(c->dotCheckpoint);
    c->NextPointer(false);
}

// A press is what opens painting, at the start of a stroke or at the checkpoint shown again after
// a redo.
void Pointers::OnMouseDown() {
    Controller* c = controller.get();
    if (!c || c->gameFinished) return;
    services::PlayEffect(c->dotCheckpoint);
    c->NextPointer(true);
}

// The outline is the union of overlapping circles and boxes, so a hit on one of them is enough.
bool Letters::Contains(Vec2 world) const {
    for (auto* c : shape)
        if (c && c->OverlapPoint(world)) return true;
    return false;
}

void Letters::Update() {
    Controller* c = controller.get();
    // Only a finger on the screen can leave the letter; a mouse hovering with no button down is no trace.
    if (!c || !engine::Input::GetMouseButton(0)) {
        // Lifting the finger forgets where it was, so coming down again outside the letter is not
        // taken for leaving it.
        inside_ = false;
        return;
    }
    const bool now = Contains(services::PointerWorldPosition().xy());
    // Fires on the step from inside to outside only: staying outside does not ask again, and a
    // touch that began outside must enter the letter first.
    if (inside_ && !now) c->RedoSection();
    inside_ = now;
}

// --- Controller ----------------------------------------------------------------------------------------

void Controller::Awake() {
    Pointers::controller = this;
    Letters::controller = this;
}

void Controller::OnDestroy() {
    // Cleared only while they still refer to this controller, so that one which woke later keeps
    // its place.
    if (Pointers::controller.get() == this) Pointers::controller = nullptr;
    if (Letters::controller.get() == this) Letters::controller = nullptr;
}

float Controller::AngleBetween(Vec2 a, Vec2 b) {
    const float la = a.Length(), lb = b.Length();
    // A direction of no length points nowhere: nothing to judge.
    if (la < 1e-6f || lb < 1e-6f) return 0.f;
    // Rounding can push the quotient just past 1 or -1, where acos has no answer; the clamp
    // prevents that. For (1, 0) and (0, 1) the cosine is 0 and the result 90 degrees.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.f, 1.f);
    return std::acos(cosine) * kRadToDeg;
}

// The letter being traced, or null when there is none. Finishing a letter advances
// `counterLetters` at once, so this is null from then until LoadItem fills the next slot, although
// the old picture is still on screen.
const LetterData* Controller::letter() const {
    if (counterLetters >= int(itemIndexUsed.size())) return nullptr;
    const int k = itemIndexUsed[size_t(counterLetters)];
    return k >= 0 && k < int(items.size()) && itemUsing ? &items[size_t(k)] : nullptr;
}

// World position of checkpoint k; an index out of range or an empty entry gives the origin.
Vec2 Controller::PointerPosition(int k) const {
    if (k < 0 || k >= int(pointers.size()) || !pointers[size_t(k)]) return {};
    return pointers[size_t(k)]->transform().position().xy();
}

void Controller::Start2() {
    counterLetters = 0;
    // Letters never repeat within a game: with fewer letters than rounds, each is played once.
    if (int(items.size()) < iterations) {
        engine::Log::Info("Tracing: " + std::to_string(items.size()) + " letters for " + std::to_string(iterations) +
                          " rounds; each letter is played once");
        iterations = int(items.size());
    }
    // One slot per round, -1 until LoadItem writes the letter drawn for it.
    itemIndexUsed.assign(size_t(std::max(iterations, 0)), -1);
    const auto view = engine::Physics2D::MainView();
    if (moonpuff && view.aspect() < 1.5f && view.orthographicSize > 5.5f)
        moonpuff->SetActive(false);
    if (iterations <= 0) {
        engine::Log::Info("Tracing: no letters to trace");
        return;
    }
    Next();
}

void Controller::Next2() {
    LoadItem();
    // Counts finished rounds: in the third of five the bar stands at 2/5. End2 fills it
    // completely.
    if (currentLevel > 1 && bar) bar->SetAmount(float(currentLevel - 1) / float(iterations));
    if (Hand* h = hand.get()) {
        std::vector<Hand::Pair> path;
        const auto view = engine::Physics2D::MainView();
        // The demonstration visits the checkpoints in tracing order; the flag marks the end of a
        // stroke, where the next point belongs to another one.
        for (int k = 0; k < int(pointers.size()); ++k)
            path.push_back({view.WorldToScreen(PointerPosition(k)), pointers[size_t(k)]->pointerType == PointerType::EndPointer});
        h->HoldAndTrace(path, 300, 0);
    }
}

void Controller::LoadItem() {
    positions.clear();
    if (items.empty() || counterLetters >= int(itemIndexUsed.size())) return;
    int pick = 0;
    auto usedBefore = [&](int k) {
        return std::find(itemIndexUsed.begin(), itemIndexUsed.begin() + counterLetters, k) != itemIndexUsed.begin() + counterLetters;
    };
    // Draws until a letter turns up that no earlier round used. This ends because Start2 caps the
    // rounds at the number of letters: with three letters and 2 and 0 used, only 1 is accepted.
    // The current slot is not compared, so a letter skipped with the developer key may come up
    // again.
    do pick = engine::Random::Range(0, int(items.size()));
    while (usedBefore(pick));
    itemIndexUsed[size_t(counterLetters)] = pick;
    engine::Log::Info("Tracing letter: " + items[size_t(pick)].name);
    BuildLetter(items[size_t(pick)]);
    index = 0;
}

// Stroke points have y growing downwards, the world upwards, so y is flipped while the letter is
// centred on its bounds. With centre (50, 50) and scale 0.02, the point (60, 30) lands at (0.2,
// 0.4).
Vec3 Controller::LetterLocal(const LetterData& l, Vec2 p) const {
    const Vec2 centre = l.Bounds().Center();
    return {(p.x - centre.x) * letterScale, (centre.y - p.y) * letterScale, 0};
}

void Controller::BuildLetter(const LetterData& l) {
    auto* root = kit::Part("Letter " + l.name, pivot);
    itemUsing = root;

    // The picture, drawn from the strokes at the size it shows.
    auto* view = kit::Sprite("Picture", &root->transform(), {.order = 1});
    // A failed picture is only logged: the outline and checkpoints come from the strokes, so the
    // letter can still be traced.
    auto raster = engine::svg::RasterizeMemory(LetterSvg(l, letterScale * 100.f), 0, 0);
    if (raster.texture) view->sprite = engine::Sprite::Create(raster.texture);
    else engine::Log::Info("Tracing: the picture of " + l.source + " failed: " + raster.error);

    BuildShape(l, &root->transform());
    BuildCheckpoints(l, &root->transform());
    if (!pointers.empty()) Activate(0);
}

void Controller::BuildShape(const LetterData& l, engine::Transform* letter) {
    // A band along every stroke, rounded at each point.
    auto* shapeObject = kit::Part("Shape", letter);
    auto* shape = shapeObject->AddComponent<Letters>();
    // Half the stroke's width in world units: the radius of the joints and half the height of the
    // bands.
    const float half = l.strokeWidth * 0.5f * letterScale;
    for (const auto& stroke : l.strokes) {
        for (size_t k = 0; k < stroke.size(); ++k) {
            auto* joint = kit::Part("Joint", &shapeObject->transform(), LetterLocal(l, stroke[k]));
            shape->shape.push_back(kit::AddBody(*joint, {.shape = kit::BodyDef::Shape::Circle, .radius = half, .trigger = true}));
            if (k == 0) continue;
            const Vec3 a = LetterLocal(l, stroke[k - 1]), c = LetterLocal(l, stroke[k]);
            auto* band = kit::Part("Band", &shapeObject->transform(), (a + c) * 0.5f);
            // The box is built lying along x, so it is turned to the segment's direction. It
            // reaches from point to point, and the joints' circles round off its ends and fill the
            // corners.
            band->transform().SetLocalRotation(std::atan2(c.y - a.y, c.x - a.x) * kRadToDeg);
            const Vec2 size{(c - a).xy().Length(), half * 2};
            shape->shape.push_back(kit::AddBody(*band, {.shape = kit::BodyDef::Shape::Box, .size = size, .trigger = true}));
        }
    }
}

void Controller::BuildCheckpoints(const LetterData& l, engine::Transform* letter) {
    // In tracing order: only they go into `pointers`.
    pointers.clear();
    // Divided by 100 again below, this scales the marker to 0.95 of the stroke's width in world
    // units.
    const float markerPx = l.strokeWidth * letterScale * 100.f * 0.95f;
    for (const auto& stroke : l.strokes)
        for (size_t k = 0; k < stroke.size(); ++k) {
            // A stroke of four points becomes a start, two continue points and an end.
            const PointerType type = k == 0 ? PointerType::StartPointer
                                     : k + 1 == stroke.size() ? PointerType::EndPointer
                                                              : PointerType::ContinuePointer;
            auto* go = kit::Part("Pointer" + std::to_string(pointers.size()), letter, LetterLocal(l, stroke[k]));
            auto* marker = kit::AddSprite(*go, markers[size_t(type)], 6);
            marker->transform().SetLocalScale({markerPx / 100.f, markerPx / 100.f, 1});
            // Well inside the band: entered early, a checkpoint at a corner would have the finger
            // still heading the old way when the new direction is first judged.
            kit::AddBody(*go, {.shape = kit::BodyDef::Shape::Circle, .radius = 0.42f, .trigger = true});
            auto* p = go->AddComponent<Pointers>();
            p->pointerType = type;
            // Hidden until Activate shows it. NextPointer does not ask which checkpoint was
            // touched, so it relies on the awaited one alone being active.
            go->SetActive(false);
            pointers.push_back(p);
        }
}

void Controller::Activate(int k) {
    if (k < 0 || k >= int(pointers.size())) return;
    Pointers* p = pointers[size_t(k)];
    p->gameObject().SetActive(true);
    // The marker is turned towards the next checkpoint; an end has no onward direction within its
    // stroke and keeps its rotation.
    if (p->pointerType != PointerType::EndPointer && k + 1 < int(pointers.size())) {
        const Vec2 d = PointerPosition(k + 1) - PointerPosition(k);
        p->transform().SetLocalRotation(std::atan2(d.y, d.x) * kRadToDeg);
    }
}

// Accepts the awaited checkpoint and moves on to the next. An end closes painting, so the next
// stroke needs a fresh press; other checkpoints set the direction to judge by and start a new
// section.
void Controller::NextPointer(bool isClicked) {
    if (!canPaint && !isClicked) return;
    if (index < 0 || index >= int(pointers.size())) return;
    services::PlayEffect(pointerSound);
    Pointers* current = pointers[size_t(index)];
    if (current->pointerType == PointerType::EndPointer) {
        firstPoint = true;
        canPaint = false;
    } else {
        const Vec2 d = PointerPosition(index + 1) - PointerPosition(index);
        const float len = d.Length();
        expectDir = len > 0 ? d * (1.f / len) : Vec2{};
        buttPressed = true;
        // Each section gets its own group under the brush parent, so GoBack can remove the newest
        // one and leave the earlier ones.
        GameObject::Create("Zone " + std::to_string(index), brushParent);
    }
    current->gameObject().SetActive(false);
    ++index;
    if (index < int(pointers.size())) {
        Activate(index);
        // The direction is judged over recent points; keeping those from before the checkpoint
        // would measure the turn itself as an error.
        positions.clear();
    } else {
        ++counterLetters;
        services::StarsExplosion(42, services::PointerWorldPosition(), true);
        if (counterLetters < iterations) {
            if (Hand* h = hand.get()) {
                // The hand has shown how tracing works on this letter and is not needed for the
                // following ones.
                engine::Destroy(&h->gameObject());
                hand = nullptr;
            }
            StartRoutine(NextLabel());
        } else {
            StartRoutine(EndAfter(0.42f));
        }
    }
    // Reaching a checkpoint cancels a pending redo, such as one raised by leaving the letter while
    // nothing was being painted.
    needRedo = false;
}

void Controller::RedoSection() {
    // Ignored between touching a checkpoint and the Update2 that takes it up, so a section is not
    // wiped as it begins.
    if (!buttPressed) needRedo = true;
}

void Controller::Update2() {
    if (canPaint && engine::Input::GetMouseButton(0)) Trace(services::PointerWorldPosition().xy());
    // Handled after Trace, so a press on a start begins painting with the following update.
    if (buttPressed) {
        canPaint = true;
        buttPressed = false;
    }
    if (engine::Input::GetDevKeyDown(engine::Key::Space) && itemUsing && !redoing_) {
        RemoveItem();
        canPaint = false;
        firstPoint = true;
        LoadItem();
    }
}

void Controller::Trace(Vec2 p) {
    if (redoing_) return;
    if (positions.empty()) {
        CreatePoint(p);
        firstPoint = false;
        positions.push_back(p);
    } else {
        // `positions` holds the newest point first.
        const Vec2 newest = positions.front();
        if (std::fabs(p.x - newest.x) > minDistance || std::fabs(p.y - newest.y) > minDistance) {
            CreatePoint(p);
            if ((p - newest).Length() > maxDistance && !firstPoint) CreateMiddlePoint(newest, p);
            positions.insert(positions.begin(), p);
            // The tenth point completes the window: the line from oldest to newest is compared
            // with the expected direction, which smooths out small wobbles. Dropping the oldest
            // leaves nine, so each further accepted point is judged too.
            if (positions.size() == 10) {
                if (AngleBetween(expectDir, positions.front() - positions.back()) > maxAngle) needRedo = true;
                positions.pop_back();
            }
        }
    }
    // Both causes, the wrong direction and leaving the letter, are acted on here, so only while
    // the finger is painting.
    if (needRedo) StartRoutine(GoBack());
}

void Controller::CreatePoint(Vec2 p) {
    if (!brushParent) return;
    engine::Transform* zone = nullptr;
    // The last group not awaiting destruction is the current section; a doomed one would take the
    // new dots with it.
    for (auto* child : brushParent->children())
        if (!child->gameObject().IsMarkedForDestroy()) zone = child;
    if (!zone) zone = &GameObject::Create("Zone", brushParent)->transform();
    auto* dot = GameObject::Create("Dot", zone);
    dot->transform().SetPosition({p.x, p.y, 0});
    auto* r = dot->AddComponent<engine::SpriteRenderer>();
    r->sprite = brush;
    r->color = rightColor;
    r->sortingOrder = 3;
}

void Controller::CreateMiddlePoint(Vec2 initialPos, Vec2 lastPos) {
    const Vec2 mid = (initialPos + lastPos) * 0.5f;
    CreatePoint(mid);
    // Halves the gap until the pieces are no longer than `maxDistance`, so a fast finger leaves no
    // holes. A gap of three times that length gets a dot in the middle, then one in each half:
    // three dots, 0.75 of the limit apart.
    if ((mid - initialPos).Length() > maxDistance) {
        CreateMiddlePoint(initialPos, mid);
        CreateMiddlePoint(mid, lastPos);
    }
}

// Dots in the newest live section, found by searching the groups from the back.
int Controller::DotsInSection() const {
    if (!brushParent) return 0;
    for (auto it = brushParent->children().rbegin(); it != brushParent->children().rend(); ++it)
        if (!(*it)->gameObject().IsMarkedForDestroy()) return (*it)->childCount();
    return 0;
}

int Controller::TotalDots() const {
    int n = 0;
    if (brushParent)
        for (auto* zone : brushParent->children())
            if (!zone->gameObject().IsMarkedForDestroy()) n += zone->childCount();
    return n;
}

void Controller::ColourDots(engine::Color c) {
    if (!brushParent) return;
    for (auto* zone : brushParent->children()) {
        if (zone->gameObject().IsMarkedForDestroy()) continue;
        for (auto* dot : zone->children())
            if (auto* r = dot->gameObject().GetComponent<engine::SpriteRenderer>()) r->color = c;
    }
}

// Shows the mistake for a second, then wipes the section. `redoing_` keeps Trace from starting a
// second redo, and hiding the awaited checkpoint keeps the finger from reaching it meanwhile.
engine::Routine Controller::GoBack() {
    redoing_ = true;
    canPaint = false;
    needRedo = false;
    firstPoint = true;
    if (index >= 0 && index < int(pointers.size())) pointers[size_t(index)]->gameObject().SetActive(false);
    positions.clear();
    ColourDots(errorColor);
    if (auto* m = Main::Instance()) m->OnAnswerWrongLevelVoice(this);
    kit::PlayOnce(anim.get(), AnimationNames::Wrong);
    co_await engine::WaitSeconds{1.f};
    if (brushParent && brushParent->childCount() > 0) engine::Destroy(&brushParent->GetChild(brushParent->childCount() - 1)->gameObject());
    // All sections were coloured as wrong, so the ones that stay get their usual colour back.
    ColourDots(rightColor);
    // `index` was the checkpoint being headed for; one back is where the wiped section began. With
    // painting off, it has to be pressed to go on.
    if (index > 0) --index;
    Activate(index);
    redoing_ = false;
}

engine::Routine Controller::NextLabel() {
    auto* m = Main::Instance();
    if (m) {
        m->OnAnswerGoodLevel(this);
        m->Yeah();
    }
    kit::PlayOnce(anim.get(), AnimationNames::Ok);
    if (m) m->Collect(starsReward);
    co_await engine::WaitSeconds{2.f};
    // The old letter goes before Next: loading replaces `itemUsing`, and a later removal would hit
    // the new letter.
    RemoveItem();
    Next();
}

engine::Routine Controller::EndAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    End(true);
}

void Controller::RemoveItem() {
    if (brushParent)
        for (auto* zone : brushParent->children()) engine::Destroy(&zone->gameObject());
    if (itemUsing) engine::Destroy(itemUsing);
    itemUsing = nullptr;
    // The checkpoints belong to the letter just destroyed, so the list must not outlive it; while
    // it is empty, NextPointer does nothing.
    pointers.clear();
    positions.clear();
}

void Controller::End2() {
    // Pays for the last letter, which ends through EndAfter and so misses the reward NextLabel
    // gives for the others.
    if (auto* m = Main::Instance()) m->Collect(starsReward);
    if (bar) bar->SetAmount(1.f);
}

void Controller::Restart2() { ManagerScenes::LoadScene("Tracing"); }

}  // namespace Tracing
