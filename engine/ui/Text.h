#pragma once
// A UI label: plain or rich text (tags of engine/text/RichText.h) in the game's font chain, aligned at
// one of nine anchors inside its rectangle, wrapped to its width, optionally sized to fit.
#include <memory>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 32;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Wrap lines at the rectangle's width (off: one line per line break, spilling sideways).
    bool wrap = true;
    float lineSpacing = 1.f;
    /// Choose the largest size in [minSize, maxSize] that fits the rectangle.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    Text() { color = Color::Hex(0x323232); }

    void DrawUI(const UiDrawContext& dc) override;
    Rect ReferenceBounds() const override;

    /// The size the text is drawn at (after best fit).
    int resolvedFontSize() const;
    /// The laid-out text's size in canvas units.
    Vec2 preferredSize() const;
    /// The rendered block (cached; the same texture while text and settings stay).
    std::shared_ptr<Texture> RenderedTexture() const;

private:
    text::TextSettings Settings() const;
    Rect BlockRect(Vec2 blockSize) const;
    // Best fit searches many layouts; remember the answer while text and box stay the same.
    mutable std::string fitKey_;
    mutable std::weak_ptr<Texture> rendered_;  // the last picture, while the text cache keeps it
    mutable std::string renderedText_;
    mutable text::TextSettings renderedSettings_;
    mutable uint64_t renderedGeneration_ = 0;
    mutable int fitSize_ = 0;
};

}  // namespace engine
