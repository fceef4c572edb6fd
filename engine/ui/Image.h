#pragma once
// A UI image: a sprite stretched over its rectangle (or kept in proportion), tinted by its colour.
// Filled images show part of the sprite: a horizontal or vertical bar, or a radial wipe about the
// centre (360), the middle of an edge (180) or a corner (90).
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Values of fillOrigin for each method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum Origin180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    SpritePtr sprite;  ///< none: a flat rectangle of the colour
    /// Sliced draws as Simple: our sprites carry no border, and SVG art is rasterised at its drawn size.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// 0..1 (values outside are clamped when drawn).
    float fillAmount = 1.f;
    bool preserveAspect = false;

    /// Loads art at the size the rectangle is drawn (SVG rasterised sharp at that size).
    void LoadSprite(const std::string& artPath);
    /// Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    void DrawUI(const UiDrawContext& dc) override;

    /// The filled part of the unit square (x right, y up) as triangles, three points each.
    static std::vector<Vec2> FillTriangles(FillMethod method, int origin, bool clockwise, float amount);

private:
    Rect DrawRect() const;
};

/// A UI picture of a texture (a photographed pet) or of a live render texture, with a uv rectangle.
class RenderTexture;
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    /// Shown instead of `texture` when set: what a camera renders into, read live.
    std::shared_ptr<RenderTexture> renderTexture;
    /// The area of the texture shown (0..1, origin bottom left as uv rectangles are).
    Rect uvRect{0, 0, 1, 1};

    void DrawUI(const UiDrawContext& dc) override;
};

}  // namespace engine
