#include "engine/render/RenderContext.h"

namespace engine {
namespace {
RenderContext* gCurrent = nullptr;
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

RenderContext* RenderContext::Current() { return gCurrent; }
void RenderContext::SetCurrent(RenderContext* ctx) { gCurrent = ctx; }

void RenderContext::Clear(Color c) {
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_RenderClear(renderer_);
}

void RenderContext::FillRect(const Rect& r, Color c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_FRect fr{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &fr);
}

void RenderContext::DrawGeometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty()) return;
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

}  // namespace engine
