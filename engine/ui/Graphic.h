#pragma once
// Anything a canvas draws: images, raw images, labels, and any other UI graphic (a skeleton drawn in
// the UI derives from this too). A graphic is drawn by the nearest Canvas above it, in hierarchy
// order (parents before children, children in sibling order), and is hit by the pointer when it is a
// raycast target. Its world units are screen pixels (see RectTransform).
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class RectTransform;
class Canvas;
class Texture;
class RenderContext;

/// What a graphic draws with: the frame's renderer and the mapping from world (screen pixels, y up)
/// to reference pixels (top-left origin).
struct UiDrawContext {
    RenderContext* ctx = nullptr;
    SDL_Renderer* renderer = nullptr;
    Affine worldToPixels;
    Painter painter;

    /// A textured polygon: positions in world units, uv in 0..1 (top-left origin); triangles by index
    /// (or consecutive triples when indices are empty). A null texture draws flat colour.
    void DrawTriangles(SDL_Texture* texture, const std::vector<Vec2>& world, const std::vector<Vec2>& uv,
                       const std::vector<int>& indices, Color color) const;
    /// A texture area (uv, top-left origin) stretched over a local rectangle under `model`.
    void DrawQuad(SDL_Texture* texture, const Affine& model, Rect local, Rect uv, Color color) const;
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
