/*
 * Works out the viewport's area in output pixels, reads it into a surface with the logical size
 * switched off, then sets that size again and writes a PNG.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace engine {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float sx = 1, sy = 1;
    // The viewport is in scaled units: at scale 2, one of 1334 x 750 covers 2668 x 1500 output
    // pixels.
    SDL_RenderGetScale(renderer, &sx, &sy);
    // The letterboxed picture inside the output, in output pixels.
    SDL_Rect area{static_cast<int>(float(viewport.x) * sx), static_cast<int>(float(viewport.y) * sy),
                  static_cast<int>(float(viewport.w) * sx), static_cast<int>(float(viewport.h) * sy)};
    // An area that truncates to nothing falls back to the whole output.
    if (area.w <= 0 || area.h <= 0) area = {0, 0, w, h};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    // Read-back works in output pixels regardless of the logical size.
    int lw, lh;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
    int rc = SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch);
    SDL_RenderSetLogicalSize(renderer, lw, lh);
    if (files::Parent(path).size()) files::CreateDirectories(files::Parent(path));
    // The PNG is written only after a successful read, but the surface is freed either way.
    bool ok = rc == 0 && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) Log::Error("Could not save the screenshot " + path);
    return ok;
}

}  // namespace engine
