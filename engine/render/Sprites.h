#pragma once
// The game's art by resource path: "art/ui/star.svg" is data/art/ui/star.svg. SVG is rasterised at the
// size it is drawn; PNG loads at its own size. Missing or broken art logs one error line per path and
// yields a visible checker sprite, so a bad file never crashes a screen.
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

struct SpriteOptions {
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.f;
};

class Sprites {
public:
    /// The sprite at widthPx x heightPx pixels (0 for the art's own size; one 0 keeps the aspect ratio).
    /// Never empty: a failure gives the placeholder (sprite->placeholder is then true).
    static SpritePtr Load(const std::string& path, int widthPx = 0, int heightPx = 0, SpriteOptions options = {});
    /// The same from a file anywhere (captured pet pictures in the persistent data folder); nothing
    /// and no log line when the file does not exist (callers decide what that means).
    static SpritePtr LoadExternal(const std::string& fullPath, SpriteOptions options = {});
    /// Forgets the pictures nothing holds any more (a scene change leaves most of them); they are
    /// rasterised again if asked for.
    static void DropUnused();
    /// Drops every cached sprite and rasterisation (and the "already logged" memory).
    static void Clear();
};

}  // namespace engine
