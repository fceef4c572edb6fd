/*
 * Turns markup with b, i, color and size tags into runs of equally styled text. Walk cuts the
 * string into plain text and tags, ParseTag judges what stands between the angle brackets, and two
 * callbacks in ParseRichText build the spans while keeping a stack of open tags. Anything that is
 * not a valid tag stays in the output as literal text, so malformed markup loses no characters.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <optional>

namespace engine::text {
namespace {

std::optional<Color> ParseColor(std::string_view v) {
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        uint32_t x = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), x, 16);
        // from_chars stops at the first character that is not a hex digit, so the end check is
        // what rejects a value like #12345g.
        if (ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
        if (v.size() == 6) return Color::Hex(x);
        // Eight digits are RRGGBBAA: #ff000080 gives the colour 0xff0000 and an alpha of 128 /
        // 255, about 0.5.
        return Color::Hex(x >> 8, float(x & 0xff) / 255.f);
    }
    struct Named { std::string_view name; uint32_t rgb; };
    static constexpr Named kNames[] = {{"white", 0xFFFFFF}, {"black", 0x000000}, {"red", 0xFF0000},
                                       {"green", 0x008000}, {"blue", 0x0000FF}, {"yellow", 0xFFFF00},
                                       {"orange", 0xFFA500}, {"purple", 0x800080}, {"grey", 0x808080},
                                       {"gray", 0x808080}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}};
    for (auto& n : kNames)
        if (n.name == v) return Color::Hex(n.rgb);
    return std::nullopt;
}

std::optional<int> ParseSize(std::string_view v) {
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // Accepts whole numbers from 1 to 1000 with nothing after them; "20px" fails the end check.
    // Quotes are not stripped here, unlike in ParseColor.
    if (ec != std::errc() || p != v.data() + v.size() || n <= 0 || n > 1000) return std::nullopt;
    return n;
}

enum class Tag { Bold, Italic, Color, Size };

struct Parsed {
    Tag tag;
    bool closing;
    Color color;
    int size = 0;
};

// "b", "/b", "color=#fff000", "/color" ... (the inside of <...>).
std::optional<Parsed> ParseTag(std::string_view in) {
    Parsed t{};
    t.closing = !in.empty() && in[0] == '/';
    if (t.closing) in.remove_prefix(1);
    std::string_view name = in, value;
    bool hasValue = false;
    if (auto eq = in.find('='); eq != std::string_view::npos) {
        name = in.substr(0, eq);
        value = in.substr(eq + 1);
        hasValue = true;
    }
    if (t.closing && hasValue) return std::nullopt;
    if (name == "b" && !hasValue) { t.tag = Tag::Bold; return t; }
    if (name == "i" && !hasValue) { t.tag = Tag::Italic; return t; }
    if (name == "color") {
        t.tag = Tag::Color;
        if (t.closing) return t;
        if (auto c = ParseColor(value)) { t.color = *c; return t; }
        return std::nullopt;
    }
    if (name == "size") {
        t.tag = Tag::Size;
        if (t.closing) return t;
        if (auto s = ParseSize(value)) { t.size = *s; return t; }
        return std::nullopt;
    }
    return std::nullopt;
}

// Calls onText and onTag in reading order. onTag returns false to refuse a tag, which then counts
// as text.
template <class OnText, class OnTag>
void Walk(std::string_view s, OnText onText, OnTag onTag) {
    size_t i = 0;
    while (i < s.size()) {
        size_t lt = s.find('<', i);
        if (lt == std::string_view::npos) { onText(s.substr(i)); break; }
        if (lt > i) onText(s.substr(i, lt - i));
        size_t gt = s.find('>', lt + 1);
        size_t nextLt = s.find('<', lt + 1);
        std::optional<Parsed> tag;
        // A '<' before the next '>' means this one opens no tag. In "a < b <b>c" the first '<' is
        // at 2, the next at 6 and the '>' at 8, so the first is text and the second starts the
        // tag.
        if (gt != std::string_view::npos && (nextLt == std::string_view::npos || gt < nextLt))
            tag = ParseTag(s.substr(lt + 1, gt - lt - 1));
        if (tag && onTag(*tag)) {
            i = gt + 1;
        } else {
            // Emits only the '<' and scans on right behind it, so that a real tag further along is
            // still found.
            onText(s.substr(lt, 1));
            i = lt + 1;
        }
    }
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup, const TextStyle& base) {
    std::vector<TextSpan> spans;
    std::vector<Parsed> stack;
    TextStyle current = base;
    // Rebuilds the style from `base` and the tags still open, the later ones winning. Tags may
    // thus close out of order: with a plain base, "<b>x<color=red>y</b>z" gives a bold x, a bold
    // red y and a z that is only red.
    auto restyle = [&] {
        current = base;
        for (auto& t : stack) {
            switch (t.tag) {
                case Tag::Bold: current.bold = true; break;
                case Tag::Italic: current.italic = true; break;
                case Tag::Color: current.color = t.color; break;
                case Tag::Size: current.size = t.size; break;
            }
        }
    };
    auto onText = [&](std::string_view t) {
        if (t.empty()) return;
        // Joins pieces that Walk split at a literal '<' or around an empty tag pair, so
        // neighbouring spans always differ in style.
        if (!spans.empty() && spans.back().style == current) spans.back().text.append(t);
        else spans.push_back({std::string(t), current});
    };
    auto onTag = [&](const Parsed& t) {
        if (!t.closing) {
            stack.push_back(t);
            restyle();
            return true;
        }
        // A closing tag closes the innermost open tag of its kind; without one it is just text.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (it->tag == t.tag) {
                // The base() of a reverse iterator points one past its element, hence the
                // std::next. Erasing invalidates `it`, so the loop has to be left at once.
                stack.erase(std::next(it).base());
                restyle();
                return true;
            }
        return false;
    };
    Walk(markup, onText, onTag);
    return spans;
}

std::string StripRichText(std::string_view markup) {
    std::string out;
    // Uses the same parser as drawing, so exactly the tags that would take effect vanish, while "a
    // <x> b" comes back unchanged.
    for (auto& s : ParseRichText(markup, {})) out += s.text;
    return out;
}

}  // namespace engine::text
