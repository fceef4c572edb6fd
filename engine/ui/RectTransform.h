#pragma once
// A UI rectangle. It sits beside the object's Transform and positions it: the Transform's local
// position is the pivot's place in the parent's rectangle space (canvas units, y up), so code that
// moves UI objects through their Transform and code that sets anchored positions agree. Anchors,
// pivot and size are stored here; the anchored position is derived from the local position.
//
// Screen-space canvas units are reference pixels (1334 x 750, y up); world positions of UI objects
// are screen pixels with the origin at the bottom left, as Input::mousePosition() reports them.
#include <array>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {

class GameObject;

class RectTransform : public Component {
public:
    static constexpr uint8_t kKind = kind::kRectTransform;
    using KindBase = RectTransform;
    RectTransform() { AddKind(kKind); }
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    /// The pivot's offset from the anchors' reference point, in the parent's units.
    Vec2 anchoredPosition() const;

    // Setters keep the anchored position (and the children's) as they were, as layouts expect.
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    /// Size along an axis made independent of the anchors' spread (sizeDelta adjusted).
    void SetSize(Vec2 size);

    /// Local rectangle relative to the pivot (x, y = bottom left).
    Rect rect() const;
    Vec2 size() const;
    /// The four corners in world units (screen pixels for screen-space canvases): BL, TL, TR, BR.
    std::array<Vec2, 4> GetWorldCorners() const;
    /// Screen-aligned bounds of the world corners.
    Rect WorldBounds() const;
    /// The world rectangle in reference pixels, top-left origin (as RecordDrawn and scripts use).
    Rect ReferenceBounds() const;
    /// Is a world point (screen pixels) inside the rectangle, rotation and scale included?
    bool ContainsWorldPoint(Vec2 world) const;
    /// World point -> local point of this rectangle (relative to the pivot).
    Vec2 WorldToLocal(Vec2 world) const;

    /// Fill the parent: anchors 0..1, no size delta, centred.
    void Stretch();

    /// The parent's RectTransform, if it has one.
    RectTransform* parentRect() const;
    /// The object's RectTransform, added if missing.
    static RectTransform* Of(GameObject& g);

private:
    Vec2 ParentSize() const;
    Vec2 ParentPivot() const;
    Vec2 ReferencePoint() const;  // in parent local space
    template <class F>
    void KeepingChildren(F change);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

/// Screen pixels (bottom-left origin) of the device -> the same pixels from the top left, and back.
Vec2 ScreenToReference(Vec2 screen);
Vec2 ReferenceToScreen(Vec2 reference);

}  // namespace engine
