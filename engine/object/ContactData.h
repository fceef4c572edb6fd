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

/// A pointer event on a UI rectangle, in reference pixels (origin top left).
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
    int button = 0;
    int clickCount = 0;
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
};

}  // namespace engine
