#pragma once
// Turned and mirrored copies left to SDL (the maze's walls, laid on their side), drawn on a software
// screen without SDL scaling and turning the picture again at every draw.
//
// SDL's software renderer scales such a copy into a new surface, turns that, and blits the result
// under the clip. The turned picture depends only on the texture, its rectangle, the drawn size,
// the turn, its centre and the flip, so it is made once by SDL itself (drawn into a see-through target and read
// back) and then blitted as SDL blits its own: the same pixels, a fraction of the cost.
#include <SDL.h>

#include <cstdint>

namespace engine::gfx {

/// Draws a blended, turned or mirrored copy onto `screen` (what `r` draws into, at a
/// render scale of 1 and no viewport offset) under `clip`, as SDL_RenderCopyExF would. False when it
/// is not such a copy, or the turned picture could not be made: the caller draws it the usual way.
bool DrawTurnedCopy(SDL_Renderer* r, SDL_Surface* screen, const SDL_Rect& clip, SDL_Texture* tex, uint64_t version,
                    const SDL_Rect& src, const SDL_FRect& dst, double angle, const SDL_FPoint* center,
                    SDL_RendererFlip flip, SDL_Color color, SDL_BlendMode blend);

/// A copy of `tex` was recorded this frame: its turned pictures stay.
void KeepTurnedCopiesOf(SDL_Texture* tex, uint64_t version);
/// Lets go of the turned pictures of textures no copy was recorded from since the last call.
void ForgetUnusedTurnedCopies();

}  // namespace engine::gfx
