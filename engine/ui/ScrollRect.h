#pragma once
// A scroll view: the finger drags the content inside the viewport; let go, it glides on and slows
// down (inertia), and past an end it springs back (elastic) or stops there (clamped). The normalised
// position is 0 with the content's left (bottom) edge at the viewport's, 1 with its right (top) edge.
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    /// Moved by the scroll; a child of the viewport.
    Ref<RectTransform> content;
    /// The visible window; the object's own rectangle when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = false;
    MovementType movementType = MovementType::Elastic;
    /// Seconds to spring back from past an end.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Velocity kept after one second of gliding.
    float decelerationRate = 0.135f;
    /// Canvas units per second.
    Vec2 velocity;
    /// Raised with the normalised position whenever the content moved.
    Event<Vec2> onValueChanged;

    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v);
    Vec2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View();
    struct Bounds { Vec2 min, max; };
    Bounds ViewBounds();
    Bounds ContentBounds();
    Vec2 CalculateOffset(Vec2 delta);
    void SetContentPosition(Vec2 anchored);
    float NormalizedOn(int axis);
    void SetNormalizedOn(int axis, float v);
    Vec2 PointerLocal(Vec2 screen);

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    bool havePrev_ = false;
};

}  // namespace engine
