#include "engine/render/Svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/ArtSizes.h"

namespace engine::svg {
namespace {

constexpr int kMaxSide = 8192;  // a typo in a size must not allocate gigabytes

// Weak: a rasterisation lives as long as a sprite holds it, so a scene change frees what it leaves.
std::map<std::tuple<std::string, int, int>, std::weak_ptr<Texture>>& Cache() {
    static std::map<std::tuple<std::string, int, int>, std::weak_ptr<Texture>> c;
    return c;
}

Vec2 SizeOf(RsvgHandle* h) {
    double w = 0, hh = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hh) && w > 0 && hh > 0) return {float(w), float(hh)};
    gboolean hasW, hasH, hasVb;
    RsvgLength lw, lh;
    RsvgRectangle vb;
    rsvg_handle_get_intrinsic_dimensions(h, &hasW, &lw, &hasH, &lh, &hasVb, &vb);
    if (hasVb && vb.width > 0 && vb.height > 0) return {float(vb.width), float(vb.height)};
    return {0, 0};
}

// The pixel size art is drawn at (0 takes it from the art, see Svg.h); an error when it is out of range.
std::string Resolve(RsvgHandle* h, int& widthPx, int& heightPx) {
    Vec2 own = SizeOf(h);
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
Result Render(RsvgHandle* h, int widthPx, int heightPx, int boxW = 0, int boxH = 0) {
    if (std::string e = Resolve(h, widthPx, heightPx); !e.empty()) return {nullptr, e};

    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx);
    if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surf);
        return {nullptr, "cairo surface"};
    }
    cairo_t* cr = cairo_create(surf);
    RsvgRectangle viewport{0, 0, double(widthPx), double(heightPx)};
    if (boxW > 0 && boxH > 0) {
        cairo_scale(cr, double(widthPx) / boxW, double(heightPx) / boxH);
        viewport = {0, 0, double(boxW), double(boxH)};
    }
    GError* err = nullptr;
    gboolean ok = rsvg_handle_render_document(h, cr, &viewport, &err);
    cairo_destroy(cr);
    cairo_surface_flush(surf);
    Result r;
    if (!ok) {
        r.error = err ? err->message : "render failed";
        if (err) g_error_free(err);
        cairo_surface_destroy(surf);
        return r;
    }
    // Cairo gives premultiplied native-endian ARGB; our textures are straight-alpha RGBA.
    auto t = std::make_shared<Texture>(widthPx, heightPx);
    const uint8_t* data = cairo_image_surface_get_data(surf);
    int stride = cairo_image_surface_get_stride(surf);
    auto& px = t->mutablePixels();
    for (int y = 0; y < heightPx; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < widthPx; ++x) {
            uint32_t v = row[x];
            uint8_t a = uint8_t(v >> 24);
            Color32 c(0, 0, 0, a);
            // Most pixels of a picture are opaque, and there the division gives the colour unchanged.
            if (a == 255) {
                c = Color32(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255);
            } else if (a) {
                c.r = uint8_t(std::min(255u, (((v >> 16) & 0xff) * 255u + a / 2) / a));
                c.g = uint8_t(std::min(255u, (((v >> 8) & 0xff) * 255u + a / 2) / a));
                c.b = uint8_t(std::min(255u, ((v & 0xff) * 255u + a / 2) / a));
            }
            px[size_t(y) * widthPx + x] = c;
        }
    }
    cairo_surface_destroy(surf);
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
        GError* err = nullptr;
        RsvgHandle* h = path_.empty()
                            ? rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text_.data()), text_.size(), &err)
                            : rsvg_handle_new_from_file(path_.c_str(), &err);
        if (err) g_error_free(err);
        if (!h) return nullptr;
        Result r = Render(h, size.a, size.b, size.c, size.d);
        g_object_unref(h);
        return r.texture;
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
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &err);
    if (!h) {
        Result r{nullptr, err ? err->message : "not an SVG document"};
        if (err) g_error_free(err);
        return r;
    }
    Result r = Render(h, widthPx, heightPx);
    g_object_unref(h);
    if (r.texture) r.texture->SetSource(std::make_shared<const SvgSource>(std::string(), svgText));
    return r;
}

namespace {
RsvgHandle* Open(const std::string& path, std::string& error) {
    if (!files::Exists(path)) {
        error = "file not found";
        return nullptr;
    }
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!h) {
        error = err ? err->message : "not an SVG document";
        if (err) g_error_free(err);
    }
    return h;
}
}  // namespace

Result RasterizeFile(const std::string& path, int widthPx, int heightPx) {
    auto key = std::make_tuple(path, widthPx, heightPx);
    if (auto it = Cache().find(key); it != Cache().end()) {
        if (auto t = it->second.lock()) return {std::move(t), {}};
        Cache().erase(it);
    }
    std::string error;
    RsvgHandle* h = Open(path, error);
    if (!h) return {nullptr, error};
    int w = widthPx, hh = heightPx;
    error = Resolve(h, w, hh);
    g_object_unref(h);
    if (!error.empty()) return {nullptr, error};
    // Drawn (or read) for the first time, the file is rasterised; the texture frees that copy once it
    // is uploaded and asks again if it needs the pixels. Art a screen holds but never shows costs nothing.
    auto texture = Texture::Deferred(w, hh, [path, w, hh] {
        std::string why;
        Result r;
        if (RsvgHandle* again = Open(path, why)) {
            r = Render(again, w, hh);
            g_object_unref(again);
        }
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
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!h) {
        if (err) g_error_free(err);
        return {0, 0};
    }
    Vec2 s = SizeOf(h);
    g_object_unref(h);
    return s;
}

void DropUnused() {
    std::erase_if(Cache(), [](const auto& entry) { return entry.second.expired(); });
}

void ClearCache() { Cache().clear(); }

}  // namespace engine::svg
