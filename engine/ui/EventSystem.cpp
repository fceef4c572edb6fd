#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using Handler = void (Behaviour::*)(const PointerEventData&);

GameObject* ParentOf(GameObject* g) {
    Transform* p = g ? g->transform().parent() : nullptr;
    return p ? &p->gameObject() : nullptr;
}

bool IsSelfOrAncestor(GameObject* a, GameObject* of) {
    for (GameObject* g = of; g; g = ParentOf(g))
        if (g == a) return true;
    return false;
}

GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    for (GameObject* g = a; g; g = ParentOf(g))
        if (IsSelfOrAncestor(g, b)) return g;
    return nullptr;
}

// Calls the handler on the object's behaviours; true if one of them handles it. `evenInactive`
// reaches objects that went inactive mid-press, so that a lift always ends what a press began.
bool Deliver(GameObject* g, Handler fn, const PointerEventData& e, bool evenInactive = false) {
    if (!g || g->IsMarkedForDestroy()) return false;
    if (!evenInactive && !g->activeInHierarchy()) return false;
    std::vector<Ref<Behaviour>> list;
    for (auto* b : g->GetComponents<Behaviour>()) list.emplace_back(b);
    bool any = false;
    for (auto& r : list) {
        Behaviour* b = r.get();
        if (!b || !b->enabled() || b->IsMarkedForDestroy()) continue;
        if (!evenInactive && !b->isActiveAndEnabled()) continue;
        e.handled = true;
        (b->*fn)(e);
        any |= e.handled;
    }
    return any;
}

// From the object up to (not including) `stop`: the first object that handles the event gets it.
GameObject* Bubble(GameObject* from, Handler fn, const PointerEventData& e, bool evenInactive = false,
                   GameObject* stop = nullptr) {
    for (GameObject* g = from; g && g != stop; g = ParentOf(g))
        if (Deliver(g, fn, e, evenInactive)) return g;
    return nullptr;
}

bool InClip(const UiDrawItem& item, Vec2 screen) {
    if (!item.clip) return true;
    return item.clip->Contains(ScreenToReference(screen));
}

}  // namespace

UiEventSystem* UiEventSystem::Ensure() {
    if (!World::Exists()) return nullptr;
    World& w = World::Get();
    if (auto* s = w.GetSystem<UiEventSystem>()) return s;
    auto sys = std::make_unique<UiEventSystem>();
    UiEventSystem* raw = sys.get();
    w.AddSystem(std::move(sys));
    return raw;
}

std::vector<Graphic*> UiEventSystem::RaycastAll(Vec2 screen) {
    std::vector<Graphic*> hits;
    for (Canvas* c : Canvas::RootCanvasesInOrder()) {
        for (const UiDrawItem& item : c->CollectDrawList()) {
            Graphic* g = item.graphic;
            if (g->raycastTarget && g->isActiveAndEnabled() && InClip(item, screen) && g->Raycast(screen)) hits.push_back(g);
        }
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* UiEventSystem::RaycastTop(Vec2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

bool UiEventSystem::IsPointerOverUI() { return RaycastTop(Input::mousePosition()) != nullptr; }

void UiEventSystem::OnFrameStart() {
    Vec2 pos = Input::mousePosition();
    GameObject* hit = RaycastTop(pos);
    PointerEventData e;
    e.position = pos;
    e.delta = pos - lastPosition_;
    e.pressPosition = pressPosition_;
    e.pointerPress = press_.get();
    e.pointerDrag = drag_.get();
    e.dragging = dragging_;

    // Enter and exit for every object between the old hover and the new one's common ancestor.
    if (hover_.get() != hit) {
        GameObject* old = hover_.get();
        GameObject* common = CommonAncestor(old, hit);
        for (GameObject* g = old; g && g != common; g = ParentOf(g)) Deliver(g, &Behaviour::OnPointerExit, e, true);
        for (GameObject* g = hit; g && g != common; g = ParentOf(g)) Deliver(g, &Behaviour::OnPointerEnter, e);
        hover_ = hit;
    }

    if (Input::GetMouseButtonDown(0) && !down_) {
        down_ = true;
        dragging_ = false;
        pressPosition_ = pos;
        e.pressPosition = pos;
        e.clickCount = 1;
        click_ = hit;  // the object hit; the click goes to what handles it and the release point alike
        press_ = Bubble(hit, &Behaviour::OnPointerDown, e);
        drag_ = nullptr;
        e.pointerPress = press_.get();
    }

    if (down_ && !dragging_ && click_ && Input::GetMouseButton(0)) {
        Vec2 travel = ScreenToReference(pos) - ScreenToReference(pressPosition_);
        if (travel.Length() >= kDragThreshold) {
            // The drag goes to the nearest object that handles the start of a drag or the drag itself.
            e.dragging = true;
            for (GameObject* g = click_.get(); g; g = ParentOf(g)) {
                bool begin = Deliver(g, &Behaviour::OnBeginDrag, e);
                e.pointerDrag = g;
                bool drag = Deliver(g, &Behaviour::OnDrag, e);
                if (begin || drag) {
                    drag_ = g;
                    dragging_ = true;
                    break;
                }
                e.pointerDrag = nullptr;
            }
            if (dragging_ && drag_.get() != press_.get()) {
                // Dragging something else than what was pressed (a list behind a button) cancels the press.
                PointerEventData up = e;
                Bubble(click_.get(), &Behaviour::OnPointerUp, up, true);
                press_ = nullptr;
                click_ = nullptr;
            }
        }
    } else if (dragging_ && Input::GetMouseButton(0) && e.delta.SqrLength() > 0) {
        Deliver(drag_.get(), &Behaviour::OnDrag, e, true);
    }

    bool lifted = Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0);
    if (down_ && lifted) Release(e, hit);
    lastPosition_ = pos;
}

void UiEventSystem::Release(PointerEventData& e, GameObject* hit) {
    e.dragging = dragging_;
    e.pointerPress = press_.get();
    e.pointerDrag = drag_.get();
    if (GameObject* p = click_.get()) {
        Bubble(p, &Behaviour::OnPointerUp, e, true);
        // Down and up on the same object (or inside the same handler) is a click.
        if (hit) {
            GameObject* common = CommonAncestor(p, hit);
            if (common) Bubble(common, &Behaviour::OnPointerClick, e);
        }
    }
    if (dragging_ && drag_) Deliver(drag_.get(), &Behaviour::OnEndDrag, e, true);
    down_ = false;
    dragging_ = false;
    press_ = nullptr;
    click_ = nullptr;
    drag_ = nullptr;
}

}  // namespace engine
