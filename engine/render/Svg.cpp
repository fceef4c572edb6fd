#include "engine/render/Svg.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/ArtSizes.h"
#include "engine/render/SvgDocument.h"

namespace engine::svg {
namespace {

constexpr int kMaxSide = 8192;  // a typo in a size must not allocate gigabytes

// Weak: a rasterisation lives as long as a sprite holds it, so a scene change frees what it leaves.
std::map<std::tuple<std::string, int, int>, std::weak_ptr<Texture>>& Cache() {
    static std::map<std::tuple<std::string, int, int>, std::weak_ptr<Texture>> c;
    return c;
}

// The pixel size art is drawn at (0 takes it from the art, see Svg.h); an error when it is out of range.
std::string Resolve(const Document& doc, int& widthPx, int& heightPx) {
    Vec2 own = doc.Size();
    if (widthPx <= 0 && heightPx <= 0) {
        widthPx = own.x > 0 ? int(std::lround(own.x)) : 64;
        heightPx = own.y > 0 ? int(std::lround(own.y)) : 64;
    } else if (widthPx <= 0) {
        widthPx = own.y > 0 ? int(std::lround(float(heightPx) * own.x / own.y)) : heightPx;
    } else if (heightPx <= 0) {
        heightPx = own.x > 0 ? int(std::lround(float(widthPx) * own.y / own.x)) : widthPx;
    }
    if (widthPx < 1 || heightPx < 1 || widthPx > kMaxSide || heightPx > kMaxSide)
        return "size " + std::to_string(widthPx) + "x" + std::to_string(heightPx) + " out of range";
    return {};
}

// `boxW` x `boxH` (when given): the box the art is laid out in, scaled to fill the picture.
Result Render(const Document& doc, int widthPx, int heightPx, int boxW = 0, int boxH = 0) {
    if (std::string e = Resolve(doc, widthPx, heightPx); !e.empty()) return {nullptr, e};
    std::vector<Color32> pixels;
    Result r;
    if (!doc.Render(widthPx, heightPx, boxW, boxH, pixels, r.error)) return r;
    auto t = std::make_shared<Texture>(widthPx, heightPx);
    t->mutablePixels() = std::move(pixels);
    t->Apply();
    r.texture = std::move(t);
    return r;
}

// The same art at other sizes, for drawings larger than their texture: the file (or the text) again, laid
// out in the base texture's box as the base was and scaled from there by the drawn scale, evenly or not.
// (Rasterised straight into the new size, the art would keep its own proportions: a drawing stretched
// one way, a card half turned or a band across the screen, would show a shrunken, letterboxed copy.)
class SvgSource final : public ArtSource {
public:
    SvgSource(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}

    Size SizeFor(const Texture& base, float kx, float ky) const override {
        return {std::clamp(int(std::lround(float(base.width()) * kx)), 1, kMaxSide),
                std::clamp(int(std::lround(float(base.height()) * ky)), 1, kMaxSide), base.width(), base.height()};
    }

    std::shared_ptr<Texture> Make(Size size) const override {
        std::string error;
        auto doc = path_.empty() ? Document::Parse(text_, error) : Document::Open(path_, error);
        if (!doc) return nullptr;
        return Render(*doc, size.a, size.b, size.c, size.d).texture;
    }

private:
    std::string path_;  ///< empty for art given as text
    std::string text_;
};

// One source per file, shared by every size game code loads it at, so that they share rasterisations.
std::shared_ptr<const ArtSource> FileSource(const std::string& path) {
    static std::map<std::string, std::weak_ptr<const ArtSource>> sources;
    if (auto s = sources[path].lock()) return s;
    std::erase_if(sources, [](const auto& kv) { return kv.second.expired(); });
    auto s = std::make_shared<const SvgSource>(path, std::string());
    sources[path] = s;
    return s;
}

}  // namespace

Result RasterizeMemory(const std::string& svgText, int widthPx, int heightPx) {
    std::string error;
    auto doc = Document::Parse(svgText, error);
    if (!doc) return {nullptr, error};
    Result r = Render(*doc, widthPx, heightPx);
    if (r.texture) r.texture->SetSource(std::make_shared<const SvgSource>(std::string(), svgText));
    return r;
}

namespace {
std::unique_ptr<Document> Open(const std::string& path, std::string& error) {
    if (!files::Exists(path)) {
        error = "file not found";
        return nullptr;
    }
    return Document::Open(path, error);
}
}  // namespace

Result RasterizeFile(const std::string& path, int widthPx, int heightPx) {
    auto key = std::make_tuple(path, widthPx, heightPx);
    if (auto it = Cache().find(key); it != Cache().end()) {
        if (auto t = it->second.lock()) return {std::move(t), {}};
        Cache().erase(it);
    }
    std::string error;
    auto doc = Open(path, error);
    if (!doc) return {nullptr, error};
    int w = widthPx, hh = heightPx;
    error = Resolve(*doc, w, hh);
    doc.reset();
    if (!error.empty()) return {nullptr, error};
    // Drawn (or read) for the first time, the file is rasterised; the texture frees that copy once it
    // is uploaded and asks again if it needs the pixels. Art a screen holds but never shows costs nothing.
    auto texture = Texture::Deferred(w, hh, [path, w, hh] {
        std::string why;
        Result r;
        if (auto again = Open(path, why)) r = Render(*again, w, hh);
        if (!r.texture) {
            Log::Error("Art file could not be rasterised: " + path + " (" + (why.empty() ? r.error : why) + ")");
            return std::vector<Color32>{};
        }
        return std::move(r.texture->mutablePixels());
    });
    texture->SetSource(FileSource(path));
    Cache()[key] = texture;
    return {texture, {}};
}

Vec2 IntrinsicSize(const std::string& path) {
    std::string error;
    auto doc = Document::Open(path, error);
    return doc ? doc->Size() : Vec2{0, 0};
}

void DropUnused() {
    std::erase_if(Cache(), [](const auto& entry) { return entry.second.expired(); });
}

void ClearCache() { Cache().clear(); }

}  // namespace engine::svg
