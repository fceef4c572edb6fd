#pragma once
#include <string>

struct SDL_Renderer;

namespace engine {
/// Saves what the renderer holds (its logical 1334 x 750 area) as a PNG; false on failure.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path);
}
