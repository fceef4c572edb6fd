#pragma once
// Anything a canvas draws: images, raw images, labels, and any other UI graphic (a skeleton drawn in
// the UI derives from this too). A graphic is drawn by the nearest Canvas above it, in hierarchy
// order (parents before children, children in sibling order), and is hit by the pointer when it is a
// raycast target. Its world units are screen pixels (see RectTransform).
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/render/Painter.h"

namespace engine {

class RectTransform;
class Canvas;
class Texture;
class RenderContext;

/// What a graphic draws with: the frame's context and a painter on its renderer, mapping world (screen
/// pixels, y up) to reference pixels (top-left origin). The engine's UI draws its pictures through
/// engine/ui/UiDraw.h.
struct UiDrawContext {
    RenderContext* ctx = nullptr;
    Affine worldToPixels;
    Painter painter;
};

class Graphic : public Component {
public:
    static constexpr uint8_t kKind = kind::kGraphic;
    using KindBase = Graphic;
    Graphic() { AddKind(kKind); }
    /// The graphic's own colour (code and animations set it).
    Color color = Color::White();
    /// Hit by the pointer; off lets taps through to what lies below.
    bool raycastTarget = true;
    /// A second colour multiplied in at draw time, owned by a Button's state look, so that the state
    /// tint never overwrites the colour code gave the graphic.
    Color stateTint = Color::White();

    void Awake() override;
    RectTransform* rectTransform() const;
    /// The canvas that draws it (nearest above), if any.
    Canvas* canvas() const;
    Color drawColor() const { return color * stateTint; }

    virtual void DrawUI(const UiDrawContext& dc) = 0;
    /// Is the world point (screen pixels) on the graphic? The rectangle by default.
    virtual bool Raycast(Vec2 screenPoint) const;
    /// The area drawn, in reference pixels (top-left origin), for scripted taps and hit records.
    virtual Rect ReferenceBounds() const;
};

}  // namespace engine
