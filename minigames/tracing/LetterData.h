#pragma once
// Letters are data: one JSON file per letter in data/Letters with its name, alphabet, stroke width
// and strokes, each an ordered list of points in letter units (x right, y down, the capital's
// height 100). A stroke's first point is where it starts and its last where it ends; the points
// between are checkpoints along the way. The letter's picture and its shape are drawn from the same
// strokes, so what the child sees is what the game checks.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Tracing {

struct LetterData {
    std::string name;      ///< as written ("A", "Ñ", "Ж", "ㄱ")
    std::string alphabet;  ///< "latin", "cyrillic", "hangul"
    std::string source;    ///< the resource it came from
    float strokeWidth = 22;
    std::vector<std::vector<engine::Vec2>> strokes;

    /// Bounds of every point (letter units).
    engine::Rect Bounds() const;
};

/// Reads one letter. A letter that cannot be traced start...end (no strokes, a stroke of fewer than
/// two points, two equal points in a row, a width of 0 or less) is refused with a log line.
std::optional<LetterData> ParseLetter(const std::string& json, const std::string& source);

/// Every letter shipped in data/Letters, in file order (bad files are logged and left out).
std::vector<LetterData> LoadAllLetters();

/// Whether a letter belongs to the set a language traces: A to Z for "en" and "it", with Ñ for "es"
/// and "la", with Ç for "pt" and "fr", with Ä, Ö, Ü for "de"; the Cyrillic capitals for "ru"; the
/// basic Hangul letters for "ko". Another code traces the English set.
bool InLanguageSet(const LetterData& letter, const std::string& language);

/// The letters of a language's set, in file order.
std::vector<LetterData> LettersFor(const std::string& language);

/// The SVG picture of a letter: a round outlined band along every stroke and a dashed guide line
/// down its middle, `pixelsPerUnit` pixels per letter unit, with a margin for the band.
std::string LetterSvg(const LetterData& letter, float pixelsPerUnit);

}  // namespace Tracing
