/*
 * Reads SVG documents with librsvg and rasterises them with Cairo. Both ways of opening a document
 * end in Wrap, which yields either an owned document or an error text. Rendering fills the
 * caller's pixel vector with Cairo's format first, then rewrites it in place in the textures'
 * format.
 */
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>

#include "engine/render/SvgDocument.h"

namespace engine::svg {
namespace {

class RsvgDocument final : public Document {
public:
    // Takes over the caller's reference, which the destructor drops; the handle must not be null,
    // as Wrap ensures.
    explicit RsvgDocument(RsvgHandle* h) : h_(h) {}
    ~RsvgDocument() override { g_object_unref(h_); }

    // Prefers a size that resolves to pixels, then the viewBox's, so art with only a 24 by 24
    // viewBox still keeps its proportions. {0, 0} means neither is known.
    Vec2 Size() const override {
        double w = 0, hh = 0;
        if (rsvg_handle_get_intrinsic_size_in_pixels(h_, &w, &hh) && w > 0 && hh > 0) return {float(w), float(hh)};
        gboolean hasW, hasH, hasVb;
        RsvgLength lw, lh;
        RsvgRectangle vb;
        rsvg_handle_get_intrinsic_dimensions(h_, &hasW, &lw, &hasH, &lh, &hasVb, &vb);
        if (hasVb && vb.width > 0 && vb.height > 0) return {float(vb.width), float(vb.height)};
        return {0, 0};
    }

    // On failure px is left empty and error says why.
    bool Render(int widthPx, int heightPx, int boxW, int boxH, std::vector<Color32>& px,
                std::string& error) const override {
        // Cairo draws straight into the picture's own pixels, converted in place below: a second
        // picture-sized buffer would add to the peak memory while a screen's art is made.
        px.assign(size_t(widthPx) * size_t(heightPx), Color32(0, 0, 0, 0));
        // Relies on Color32 being four bytes, the size of a Cairo ARGB32 pixel.
        auto* data = reinterpret_cast<unsigned char*>(px.data());
        const int stride = widthPx * 4;
        cairo_surface_t* surf = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, widthPx, heightPx, stride);
        // Cairo reports failure through a surface in an error state, not a null pointer, so it is
        // destroyed here as well.
        if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surf);
            px.clear();
            error = "cairo surface";
            return false;
        }
        cairo_t* cr = cairo_create(surf);
        RsvgRectangle viewport{0, 0, double(widthPx), double(heightPx)};
        if (boxW > 0 && boxH > 0) {
            // The art is laid out in the box, then stretched to the picture. A 100x50 box drawn at
            // 200x200 scales by 2 and 4, while the viewport stays 100x50.
            cairo_scale(cr, double(widthPx) / boxW, double(heightPx) / boxH);
            viewport = {0, 0, double(boxW), double(boxH)};
        }
        GError* err = nullptr;
        gboolean ok = rsvg_handle_render_document(h_, cr, &viewport, &err);
        cairo_destroy(cr);
        // Pending drawing must reach the memory before the loop below reads it directly.
        cairo_surface_flush(surf);
        if (!ok) {
            error = err ? err->message : "render failed";
            if (err) g_error_free(err);
            cairo_surface_destroy(surf);
            px.clear();
            return false;
        }
        cairo_surface_destroy(surf);
        // Cairo gives premultiplied native-endian ARGB; our textures are straight-alpha RGBA. Each
        // pixel is read before it is written over.
        for (int y = 0; y < heightPx; ++y) {
            const uint8_t* row = data + size_t(y) * stride;
            for (int x = 0; x < widthPx; ++x) {
                uint32_t v;
                // Reading a whole native word makes the shifts below pick the same channels on
                // either byte order.
                std::memcpy(&v, row + size_t(x) * 4, 4);
                uint8_t a = uint8_t(v >> 24);
                Color32 c(0, 0, 0, a);
                // Most pixels of a picture are opaque, and there the division gives the colour unchanged.
                if (a == 255) {
                    c = Color32(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255);
                } else if (a) {
                    // Undoes the premultiplication, with a / 2 rounding to nearest: value 64 at
                    // alpha 128 gives (16320 + 64) / 128 = 128. The min keeps a channel larger
                    // than its alpha from wrapping. Alpha 0 skips the division and stays black.
                    c.r = uint8_t(std::min(255u, (((v >> 16) & 0xff) * 255u + a / 2) / a));
                    c.g = uint8_t(std::min(255u, (((v >> 8) & 0xff) * 255u + a / 2) / a));
                    c.b = uint8_t(std::min(255u, ((v & 0xff) * 255u + a / 2) / a));
                }
                px[size_t(y) * widthPx + x] = c;
            }
        }
        return true;
    }

private:
    RsvgHandle* h_;
};

// Takes ownership of both h and err; the message is copied into error before err is freed.
std::unique_ptr<Document> Wrap(RsvgHandle* h, GError* err, std::string& error) {
    if (!h) {
        error = err ? err->message : "not an SVG document";
        if (err) g_error_free(err);
        return nullptr;
    }
    if (err) g_error_free(err);
    return std::make_unique<RsvgDocument>(h);
}

}  // namespace

std::unique_ptr<Document> Document::Parse(const std::string& text, std::string& error) {
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &err);
    return Wrap(h, err, error);
}

// Existence is not checked first: a missing file comes back as a null handle, and its message
// through Wrap.
std::unique_ptr<Document> Document::Open(const std::string& path, std::string& error) {
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &err);
    return Wrap(h, err, error);
}

}  // namespace engine::svg
