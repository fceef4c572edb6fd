#pragma once
// What contact and pointer handlers receive. The physics and UI systems fill them in.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Collider2D;
class Rigidbody2D;

/// A collision between two bodies, seen from one of them.
struct Collision2D {
    GameObject* gameObject = nullptr;  ///< the other object
    Collider2D* collider = nullptr;    ///< the other collider
    Collider2D* otherCollider = nullptr;  ///< our own collider
    Rigidbody2D* rigidbody = nullptr;  ///< the other body, if any
    std::vector<Vec2> contacts;        ///< world points of contact
    Vec2 relativeVelocity;
};

/// A pointer event on a UI rectangle. Positions are screen pixels with the origin at the bottom left,
/// as Input::mousePosition() gives them and as UI objects' world positions are, so that a drag handler
/// can put an object under the finger with transform().SetPosition(e.position).
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
    int button = 0;
    int clickCount = 0;
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
    /// Set by the event system before each handler call; the Behaviour base versions clear it. This is
    /// how an event finds the nearest object that handles it (an override calling the base counts as
    /// not handling).
    mutable bool handled = false;
};

}  // namespace engine
