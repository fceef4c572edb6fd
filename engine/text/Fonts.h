#pragma once
// The fonts text is drawn with: a chain of faces tried code point by code point, so that one label can
// mix Latin with diacritics, Cyrillic and Hangul. The first face is the child-friendly rounded one;
// later faces only fill in the glyphs it lacks. Fonts are found by path under /usr/share/fonts; a
// missing file logs one error line and the chain goes on without it.
#include <string>
#include <vector>

namespace engine::text {

struct FontFace {
    std::string name;
    std::string regular;  ///< file path
    std::string bold;     ///< file path; empty or missing: the regular file emboldened
};

class Fonts {
public:
    /// The chain in use, first choice first.
    static const std::vector<FontFace>& Chain();
    /// Replaces the chain (tests; a game could add a face). Drops every open font and cached text.
    static void SetChain(std::vector<FontFace> chain);
    /// The chain the game ships with: Quicksand, DejaVu Sans, NanumSquareRound, NanumGothic.
    static std::vector<FontFace> DefaultChain();
    /// Index of the first usable face with a glyph for the code point, or -1 when no face has one.
    static int FaceFor(char32_t cp, bool bold = false);
    /// True when at least one face of the chain could be opened.
    static bool Available();
    /// Closes every font and forgets cached text textures.
    static void Clear();
};

}  // namespace engine::text
