#include <emscripten.h>

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/render/SvgDocument.h"

// resvg, compiled to WebAssembly on its own, is loaded by the page before the game starts; the page's
// script (tools/web/pre.js) reaches it synchronously for these two calls.

// The document's own size into out[0..1]; 0 when it does not parse (the reason goes to the console).
EM_JS(int, moonpuffs_svg_size, (const char* text, float* out), {
    return Module.moonpuffsSvgSize(UTF8ToString(text), out);
});

// The document drawn into a w x h viewport (laid out in bw x bh when those are set) as premultiplied
// RGBA into out; 0 on failure.
EM_JS(int, moonpuffs_svg_render, (const char* text, int w, int h, int bw, int bh, unsigned char* out), {
    return Module.moonpuffsSvgRender(UTF8ToString(text), w, h, bw, bh, out);
});

namespace engine::svg {
namespace {

class ResvgDocument final : public Document {
public:
    ResvgDocument(std::string text, Vec2 size) : text_(std::move(text)), size_(size) {}

    Vec2 Size() const override { return size_; }

    bool Render(int widthPx, int heightPx, int boxW, int boxH, std::vector<Color32>& px,
                std::string& error) const override {
        px.assign(size_t(widthPx) * size_t(heightPx), Color32(0, 0, 0, 0));
        if (!moonpuffs_svg_render(text_.c_str(), widthPx, heightPx, boxW, boxH,
                                  reinterpret_cast<unsigned char*>(px.data()))) {
            error = "render failed";
            return false;
        }
        // resvg gives premultiplied colour; our textures are straight-alpha RGBA.
        for (Color32& c : px) {
            if (c.a == 0 || c.a == 255) continue;
            c.r = uint8_t(std::min(255u, (unsigned(c.r) * 255u + c.a / 2u) / c.a));
            c.g = uint8_t(std::min(255u, (unsigned(c.g) * 255u + c.a / 2u) / c.a));
            c.b = uint8_t(std::min(255u, (unsigned(c.b) * 255u + c.a / 2u) / c.a));
        }
        return true;
    }

private:
    std::string text_;
    Vec2 size_;
};

}  // namespace

std::unique_ptr<Document> Document::Parse(const std::string& text, std::string& error) {
    float size[2] = {0, 0};
    if (!moonpuffs_svg_size(text.c_str(), size)) {
        error = "not an SVG document";
        return nullptr;
    }
    return std::make_unique<ResvgDocument>(text, Vec2{size[0], size[1]});
}

std::unique_ptr<Document> Document::Open(const std::string& path, std::string& error) {
    auto text = files::ReadText(path);
    if (!text) {
        error = "file not found";
        return nullptr;
    }
    return Parse(*text, error);
}

}  // namespace engine::svg
