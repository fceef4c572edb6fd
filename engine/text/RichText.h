#pragma once
// The markup of rich-text labels: <b>, <i>, <color=#RRGGBB> / <color=#RRGGBBAA> / <color=red>, <size=N>,
// each closed by its </tag>. Tags nest; an unclosed tag runs to the end. Anything that is not one of
// these tags (an unknown name, a bad value, a stray closing tag) is shown as the text it is.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::text {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    Color color = Color::White();
    int size = 32;  ///< pixels
    bool operator==(const TextStyle&) const = default;
};

struct TextSpan {
    std::string text;  ///< UTF-8
    TextStyle style;
};

/// Spans of equal style in order; adjacent spans always differ in style.
std::vector<TextSpan> ParseRichText(std::string_view markup, const TextStyle& base);
/// The text without its tags (what a plain label would show of the rich one).
std::string StripRichText(std::string_view markup);

}  // namespace engine::text
