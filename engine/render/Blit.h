#pragma once
// SDL's blitter for the engine's drawing code (engine sources only: it needs SDL's header).
#include <SDL.h>

namespace engine {

/// Copies the src rectangle of an uploaded texture (all of it when null) to dst in target pixels through
/// SDL's blitter, turned by angle degrees about center, mirrored by flip (SDL_RendererFlip bits) and tinted.
void BlitTexture(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect* src, SDL_FRect dst, double angle,
                 const SDL_FPoint* center, int flip, SDL_Color col);

}  // namespace engine
