#pragma once
// The drawing surface of one frame: an SDL renderer (accelerated in the window, software when
// headless) whose logical size is the 1334 x 750 reference screen, so that all drawing is in reference
// pixels with the origin at the top left.
#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class RenderContext {
public:
    static constexpr int kReferenceWidth = 1334;
    static constexpr int kReferenceHeight = 750;

    explicit RenderContext(SDL_Renderer* renderer) : renderer_(renderer) {}
    SDL_Renderer* renderer() const { return renderer_; }
    /// The context of the frame being drawn (nullptr outside rendering).
    static RenderContext* Current();
    static void SetCurrent(RenderContext* ctx);

    void Clear(Color c);
    void FillRect(const Rect& r, Color c);
    /// Triangles in reference pixels; texture may be null for flat colour.
    void DrawGeometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

private:
    SDL_Renderer* renderer_;
};

}  // namespace engine
