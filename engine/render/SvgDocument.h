#pragma once
// One SVG document, parsed and rasterised by the platform's renderer, chosen at build time: librsvg
// with cairo on the desktop (SvgDocument.desktop.cpp), resvg compiled to WebAssembly in the browser
// (SvgDocument.web.cpp). Svg.h builds its sizing, caching and textures on top.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::svg {

class Document {
public:
    virtual ~Document() = default;
    /// Parses SVG text; null with the reason in `error` when it is not a document.
    static std::unique_ptr<Document> Parse(const std::string& text, std::string& error);
    /// Reads and parses a file (relative references resolve beside it).
    static std::unique_ptr<Document> Open(const std::string& path, std::string& error);
    /// The size the art asks for (its width and height, else its viewBox); {0,0} when unknown.
    virtual Vec2 Size() const = 0;
    /// The whole document drawn into a widthPx x heightPx viewport as its root element says (centred
    /// with its aspect ratio kept, unless it asks to be stretched), as straight-alpha pixels. With a box
    /// (boxW, boxH > 0) it is laid out in that viewport instead and the box scaled to fill the picture.
    virtual bool Render(int widthPx, int heightPx, int boxW, int boxH, std::vector<Color32>& pixels,
                        std::string& error) const = 0;
};

}  // namespace engine::svg
