/*
 * Loads art through a strong cache, so that equal requests share one Sprite object and a change to
 * it is seen by its other holders. Load picks the rasteriser or the picture decoder by file
 * extension and turns failures into a cached placeholder. LoadExternal stays outside the cache and
 * gives null on failure. DropUnused and Clear also reach into the rasterisation caches.
 */
#include "engine/render/Sprites.h"

#include <map>
#include <set>
#include <tuple>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/ArtSizes.h"
#include "engine/render/Svg.h"

namespace engine {
namespace {

using Key = std::tuple<std::string, int, int, float, float, float>;

std::map<Key, SpritePtr>& Cache() {
    static std::map<Key, SpritePtr> c;
    return c;
}
std::set<std::string>& Logged() {
    static std::set<std::string> s;
    return s;
}

void LogOnce(const std::string& path, const std::string& line) {
    // insert reports true only for a new path, so later errors for that path stay silent until
    // Clear.
    if (Logged().insert(path).second) Log::Error(line);
}

// Only s is lowered, so the suffix must be given in lower case; "STAR.SVG" then matches ".svg".
bool EndsWith(const std::string& s, const char* suffix) {
    std::string x = s;
    for (auto& ch : x) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return x.ends_with(suffix);
}

SpritePtr Placeholder(const std::string& path, int w, int h, const SpriteOptions& o) {
    auto s = Sprite::Create(MakePlaceholderTexture(w, h), o.pivot, o.pixelsPerUnit);
    s->name = path;
    s->placeholder = true;
    return s;
}

}  // namespace

SpritePtr Sprites::Load(const std::string& path, int widthPx, int heightPx, SpriteOptions options) {
    // Pivot and scale are part of the key because they are stored in the Sprite; two pivots of one
    // SVG at one size give two sprites that share a texture.
    Key key{path, widthPx, heightPx, options.pivot.x, options.pivot.y, options.pixelsPerUnit};
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;

    SpritePtr sprite;
    auto full = resources::Find(path);
    if (!full) {
        LogOnce(path, "Art file not found: " + path);
    } else if (EndsWith(path, ".svg")) {
        auto r = svg::RasterizeFile(*full, widthPx, heightPx);
        if (r.texture) sprite = Sprite::Create(r.texture, options.pivot, options.pixelsPerUnit);
        else LogOnce(path, "Art file could not be read: " + path + " (" + r.error + ")");
    } else {
        // The requested size is not applied here, though it still separates cache entries.
        auto t = Texture::LoadFile(*full);
        if (t) sprite = Sprite::Create(t, options.pivot, options.pixelsPerUnit);
        else LogOnce(path, "Art file could not be read: " + path);
    }
    if (!sprite) sprite = Placeholder(path, widthPx, heightPx, options);
    sprite->name = path;
    Cache()[key] = sprite;
    return sprite;
}

SpritePtr Sprites::LoadExternal(const std::string& fullPath, SpriteOptions options) {
    if (!files::Exists(fullPath)) return nullptr;
    auto t = Texture::LoadFile(fullPath);
    if (!t) {
        Log::Error("Picture could not be read: " + fullPath);
        return nullptr;
    }
    auto s = Sprite::Create(t, options.pivot, options.pixelsPerUnit);
    s->name = files::FileName(fullPath);
    return s;
}

void Sprites::DropUnused() {
    // A count of 1 means the cache is the last holder. Sprites go first: freeing them lets the
    // weak SVG entries expire, which svg::DropUnused then removes.
    std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
    svg::DropUnused();
    ArtSizes::DropUnused();
}

void Sprites::Clear() {
    Cache().clear();
    Logged().clear();
    svg::ClearCache();
    ArtSizes::Clear();
}

}  // namespace engine
