#pragma once
// The base of the game's scripts: a component that runs every frame, owns routines, and receives
// pointer and contact events (delivered by the UI and physics systems).
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/ContactData.h"
#include "engine/routine/Routine.h"

namespace engine {

class Collider2D;

class Behaviour : public Component {
public:
    ~Behaviour() override;
    bool WantsUpdate() const override { return true; }

    /// Runs the routine at once up to its first wait; nothing (with a warning) if the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    /// Stops every routine of this behaviour; one that calls this finishes its current step first.
    void StopAllRoutines();
    int runningRoutines() const;

    // Pointer events on UI rectangles (topmost hit first). The base versions mark the event unhandled so
    // that it travels on to the nearest ancestor that does handle it.
    virtual void OnPointerDown(const PointerEventData& e) { e.handled = false; }
    virtual void OnPointerUp(const PointerEventData& e) { e.handled = false; }
    virtual void OnPointerClick(const PointerEventData& e) { e.handled = false; }
    virtual void OnPointerEnter(const PointerEventData& e) { e.handled = false; }
    virtual void OnPointerExit(const PointerEventData& e) { e.handled = false; }
    virtual void OnBeginDrag(const PointerEventData& e) { e.handled = false; }
    virtual void OnDrag(const PointerEventData& e) { e.handled = false; }
    virtual void OnEndDrag(const PointerEventData& e) { e.handled = false; }

    // Pointer events over colliders (the topmost under the pointer, through the main camera).
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseDrag() {}

    // Contacts: not called for sensors' collisions, only their trigger events.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

private:
    friend class World;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
