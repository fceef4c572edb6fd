#pragma once
// A screen-space canvas: the root of a UI tree. It covers the screen, scaled from the 1334 x 750
// reference so that its height is always 750 canvas units (match height), and draws its UI
// descendants after the world, in hierarchy order, clipped by masks. Canvases are ordered with the
// other screen drawables by sortingLayer, then sortingOrder (higher on top), then creation. A canvas
// below another canvas is part of that one.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class Graphic;
class RectTransform;

/// One graphic to draw, with the clip rectangle (reference pixels) its masks leave it.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    std::optional<Rect> clip;
};

class Canvas : public Drawable {
public:
    static constexpr uint8_t kKind = kind::kCanvas;
    using KindBase = Canvas;
    Canvas();
    ~Canvas() override;

    Vec2 referenceResolution{1334, 750};
    /// 0 matches the width, 1 the height; read only when `expand` is off.
    float matchWidthOrHeight = 1.f;
    /// The reference area fits the screen whole and the canvas extends along the longer side: wider
    /// than 1334 on a 2:1 screen, taller than 750 on a 4:3 one.
    bool expand = true;

    void Awake() override;
    void Draw(RenderContext& ctx) override;

    /// Screen pixels per canvas unit.
    float scaleFactor() const;
    RectTransform* rectTransform() const;
    /// Nested under another canvas (then drawn by that one).
    bool isRootCanvas() const;
    /// Places the canvas over the screen and runs the layout groups below it.
    void UpdateLayout();
    /// Graphics in draw order (bottom first), with their clips; layouts are applied on the way.
    std::vector<UiDrawItem> CollectDrawList();

    /// Live root canvases, bottom first (sortingOrder, then creation).
    static std::vector<Canvas*> RootCanvasesInOrder();
    /// World (screen pixels, y up) -> reference pixels (top-left origin).
    static Affine ScreenToReferenceMatrix();

private:
    void Place();
};

/// Clips what its object's descendants draw (and where they can be hit) to its rectangle.
class Mask : public Component {
public:
    static constexpr uint8_t kKind = kind::kMask;
    using KindBase = Mask;
    Mask() { AddKind(kKind); }
    /// Draw the mask object's own graphic (the viewport's background) as well.
    bool showMaskGraphic = true;
};

/// Arranges the children of its object; run by the canvas before drawing and before hit tests.
class LayoutGroup : public Component {
public:
    static constexpr uint8_t kKind = kind::kLayoutGroup;
    using KindBase = LayoutGroup;
    LayoutGroup() { AddKind(kKind); }
    virtual void ApplyLayout() = 0;
};

}  // namespace engine
