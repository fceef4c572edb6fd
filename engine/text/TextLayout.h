#pragma once
// Lays text out in lines (wrapping at spaces, breaking a word only when it alone is wider than the
// box), measures it, renders it into a texture and finds the font size that best fits a box.
// Text is UTF-8; every code point takes the first face of the font chain that has it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/RichText.h"

namespace engine::text {

enum class HorizontalAlign { Left, Center, Right };

struct TextSettings {
    int fontSize = 32;  ///< pixels
    bool bold = false;
    bool italic = false;
    /// Read <b>, <i>, <color>, <size> tags; off shows them as text.
    bool richText = true;
    /// Wrap lines wider than this (pixels); 0 or less never wraps.
    float wrapWidth = 0;
    float lineSpacing = 1.f;
    HorizontalAlign align = HorizontalAlign::Left;
    /// The colour of text outside <color> tags; a label's own colour tints the whole texture on top.
    Color color = Color::White();
    /// Every font size (<size> tags too) times this, with the lines broken where they break at scale 1:
    /// the same label for a larger output.
    float scale = 1.f;
};

struct TextRun {
    std::string utf8;
    int face = 0;  ///< index in the font chain (-1: no face has these glyphs)
    TextStyle style;
    float x = 0;  ///< from the line's left edge
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;     ///< without trailing spaces
    float top = 0;       ///< y of the line's top in the block
    float baseline = 0;  ///< y of the baseline in the block
    float height = 0;    ///< advance to the next line
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0, height = 0;
    /// Code points that no face could draw (would show as boxes).
    int missingGlyphs = 0;
};

TextLayout LayoutText(std::string_view text, const TextSettings& settings);
Vec2 MeasureText(std::string_view text, const TextSettings& settings);

/// The laid-out block as white-on-transparent pixels in the runs' colours, each line aligned inside the
/// block's width. Cached by text and settings: the same request returns the same texture. The texture
/// knows its source, so that a label drawn enlarged is rendered again at its size (ArtSizes.h).
std::shared_ptr<Texture> RenderText(std::string_view text, const TextSettings& settings);

/// The largest size in [minSize, maxSize] whose layout (wrapped to box.x when settings wrap) fits the
/// box; minSize when none does.
int BestFitSize(std::string_view text, TextSettings settings, Vec2 box, int minSize, int maxSize);

/// Drops cached text textures (fonts stay open).
void ClearTextCache();
/// Changes whenever the cache is cleared (fonts changed): pictures kept from before are stale.
uint64_t TextCacheGeneration();
int TextCacheSize();

}  // namespace engine::text
