#pragma once
// Pointer events on UI rectangles. Each frame, before Start and Update, the pointer is tested against
// the raycast-target graphics of every canvas, topmost first; the hit object, or its nearest ancestor
// with a behaviour that handles the event, receives it. A press and a release on the same handler
// make a click; moving a pressed pointer past a small threshold starts a drag. A lifted finger always
// ends the press and the drag, even if the pointer left every rectangle or the object went inactive.
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/ContactData.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"

namespace engine {

class Graphic;

class UiEventSystem : public EngineSystem {
public:
    /// Pointer travel (reference pixels) before a press becomes a drag.
    static constexpr float kDragThreshold = 10.f;

    /// The system of the running world, added on first use (canvases call this).
    static UiEventSystem* Ensure();

    void OnFrameStart() override;

    /// Graphics under a screen point (screen pixels, bottom-left origin), topmost first.
    static std::vector<Graphic*> RaycastAll(Vec2 screenPoint);
    /// The topmost object hit at a screen point, or nullptr.
    static GameObject* RaycastTop(Vec2 screenPoint);
    /// True when the pointer is over a UI raycast target (world input can ignore such taps).
    static bool IsPointerOverUI();

    /// The object pressed and the object being dragged, if any.
    GameObject* pressed() const { return press_.get(); }
    GameObject* dragged() const { return dragging_ ? drag_.get() : nullptr; }

private:
    void Release(PointerEventData& e, GameObject* hit);

    Ref<GameObject> hover_;
    Ref<GameObject> press_;      // receives up
    Ref<GameObject> click_;      // receives click if the release lands on it again
    Ref<GameObject> drag_;       // receives begin/drag/end
    bool down_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
};

}  // namespace engine
