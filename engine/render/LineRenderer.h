#pragma once
// A thick polyline through its positions, coloured along its length, in world units (or in its
// object's space when useWorldSpace is off), optionally closed into a loop.
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"

namespace engine {

class LineRenderer : public Drawable {
public:
    /// On: positions are world points. Off: they are local to the object and move with it.
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    /// Scales both widths.
    float widthMultiplier = 1.f;
    /// Colour from start (0) to end (1) of the line.
    Gradient colorGradient;

    int positionCount() const { return int(positions_.size()); }
    /// Resizes the point list; new points are at the origin.
    void SetPositionCount(int n) { positions_.resize(size_t(std::max(0, n))); }
    /// Index out of range: ignored (positions outside the list do not exist).
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& points) { positions_ = points; }
    const std::vector<Vec3>& positions() const { return positions_; }
    /// Sets a two-colour gradient (alpha from the colours).
    void SetColors(Color start, Color end) { colorGradient = Gradient::TwoColors(start, end); }
    Color startColor() const { return colorGradient.Evaluate(0); }
    Color endColor() const { return colorGradient.Evaluate(1); }

    DrawSpace space() const override { return DrawSpace::World; }
    void Draw(RenderContext& ctx) override;
    std::optional<Rect> WorldBounds() const override;

private:
    std::vector<Vec3> positions_;
};

}  // namespace engine
