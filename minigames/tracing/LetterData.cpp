/*
 * Turns letter files into checked data, chooses those a language traces and draws a letter as SVG
 * text. LettersFor loads all files through LoadAllLetters, which passes each text to ParseLetter
 * and drops what is refused, then keeps the letters InLanguageSet accepts. The checks in
 * ParseLetter are what later steps lean on: two points per stroke give a start and an end, and
 * unequal neighbours give every segment a length to divide by.
 */
#include "minigames/tracing/LetterData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace Tracing {

namespace {
constexpr const char* kFolder = "Letters";

// An alphabet shared by several languages, plus the letters of it that are kept for this set.
struct LanguageSet {
    const char* alphabet;
    std::vector<std::string> extras;
};

const LanguageSet& SetOf(const std::string& language) {
    // Static, so the returned reference stays valid after the call. Codes without a branch below
    // fall through to the English set.
    static const LanguageSet en{"latin", {}}, es{"latin", {"Ñ"}}, pt{"latin", {"Ç"}}, de{"latin", {"Ä", "Ö", "Ü"}},
        ru{"cyrillic", {}}, ko{"hangul", {}};
    if (language == "es" || language == "la") return es;
    if (language == "pt" || language == "fr") return pt;
    if (language == "de") return de;
    if (language == "ru") return ru;
    if (language == "ko") return ko;
    return en;
}

bool IsExtra(const std::string& name) {
    // Gathers the extras of all sets. A set that gains extras needs its code in this list, or
    // InLanguageSet would take them as common to every language of that alphabet.
    for (const char* code : {"es", "pt", "de"}) {
        const auto& e = SetOf(code).extras;
        if (std::find(e.begin(), e.end(), name) != e.end()) return true;
    }
    return false;
}

// Logs the reason and returns the empty result, so each check in ParseLetter can refuse in a
// single statement.
std::optional<LetterData> Refuse(const std::string& source, const std::string& why) {
    engine::Log::Info("Tracing: letter " + source + " refused: " + why);
    return std::nullopt;
}
}  // namespace

engine::Rect LetterData::Bounds() const {
    // Starts inside out, so the first point sets all four edges. Points (10, 0) and (60, 100) give
    // x 10, y 0, width 50, height 100. Without points the edges stay crossed and an empty Rect is
    // returned. The stroke width is not included.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& s : strokes)
        for (engine::Vec2 p : s) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    if (x0 > x1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<LetterData> ParseLetter(const std::string& text, const std::string& source) {
    // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Refuse(source, "not a JSON object");
    LetterData l;
    l.source = source;
    // The type is tested before each get, which throws on a value of the wrong type. The order
    // inside these conditions therefore matters.
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return Refuse(source, "no name");
    l.name = j["name"].get<std::string>();
    if (!j.contains("alphabet") || !j["alphabet"].is_string()) return Refuse(source, "no alphabet");
    l.alphabet = j["alphabet"].get<std::string>();
    if (!j.contains("strokeWidth") || !j["strokeWidth"].is_number() || j["strokeWidth"].get<float>() <= 0)
        return Refuse(source, "no stroke width above 0");
    l.strokeWidth = j["strokeWidth"].get<float>();
    if (!j.contains("strokes") || !j["strokes"].is_array() || j["strokes"].empty()) return Refuse(source, "no strokes");
    for (const auto& s : j["strokes"]) {
        // With a single point, BuildLetter would have a start checkpoint and no end, and the
        // stroke could not be finished.
        if (!s.is_array() || s.size() < 2) return Refuse(source, "a stroke needs a start and an end");
        std::vector<engine::Vec2> points;
        for (const auto& p : s) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                return Refuse(source, "a point is not [x, y]");
            engine::Vec2 v{p[0].get<float>(), p[1].get<float>()};
            // Equal neighbours would make a segment of length zero, and LetterSvg divides by
            // segment lengths. Only neighbours are compared, so a closed stroke may end on its
            // first point.
            if (!points.empty() && points.back() == v) return Refuse(source, "two equal points in a row");
            points.push_back(v);
        }
        l.strokes.push_back(std::move(points));
    }
    return l;
}

std::vector<LetterData> LoadAllLetters() {
    std::vector<LetterData> out;
    for (const std::string& name : engine::resources::ListText(kFolder)) {
        const std::string resource = std::string(kFolder) + "/" + name;
        auto text = engine::resources::LoadText(resource);
        if (!text) {
            engine::Log::Info("Tracing: letter " + resource + " not found");
            continue;
        }
        // One bad file costs just its own letter; the loop goes on.
        if (auto l = ParseLetter(*text, resource)) out.push_back(std::move(*l));
    }
    return out;
}

bool InLanguageSet(const LetterData& letter, const std::string& language) {
    const LanguageSet& set = SetOf(language);
    // The alphabet decides first, then the extras. Ñ under "de" matches "latin" but is an extra
    // missing from that set, so it is refused; A is no extra and passes for all Latin sets.
    if (letter.alphabet != set.alphabet) return false;
    if (!IsExtra(letter.name)) return true;
    return std::find(set.extras.begin(), set.extras.end(), letter.name) != set.extras.end();
}

std::vector<LetterData> LettersFor(const std::string& language) {
    std::vector<LetterData> out;
    // Reads and parses all the files on each call. The letters can be moved out because the loaded
    // list belongs to this loop alone.
    for (auto& l : LoadAllLetters())
        if (InLanguageSet(l, language)) out.push_back(std::move(l));
    return out;
}

std::string LetterSvg(const LetterData& letter, float ppu) {
    const engine::Rect b = letter.Bounds();
    // Leaves room for the stroke and its outline: 19 units at a width of 22, while the outline
    // reaches 12.5 units from the line.
    const float margin = letter.strokeWidth * 0.5f + 8.f;
    const float w = (b.w + 2 * margin) * ppu, h = (b.h + 2 * margin) * ppu;
    // Each stroke as one smooth path through its points: gentle turns (the steps of a curve) are
    // rounded, sharp ones (the corners of an L or an M) stay corners.
    auto pt = [&](engine::Vec2 p) {
        char buf[48];
        // Moves the corner of the bounds to the margin and scales to pixels. SVG also counts y
        // downwards, so nothing is flipped, unlike in BuildLetter.
        std::snprintf(buf, sizeof buf, "%.1f %.1f", double((p.x - b.x + margin) * ppu), double((p.y - b.y + margin) * ppu));
        return std::string(buf);
    };
    std::string lines;
    for (const auto& s : letter.strokes) {
        const size_t n = s.size();
        // A tangent left at zero puts the control point on the point itself. Sharp corners and
        // open ends keep that, and a segment with two such ends is straight.
        std::vector<engine::Vec2> tangent(n);
        for (size_t i = 1; i + 1 < n; ++i) {
            // Compares the directions into and out of the point. For (0, 0), (10, 0), (20, 5) the
            // cosine is 0.894, so the tangent becomes (10, 2.5), half the way between the
            // neighbours. A right angle gives 0 and stays a corner.
            const engine::Vec2 in = s[i] - s[i - 1], out = s[i + 1] - s[i];
            const float cosine = (in.x * out.x + in.y * out.y) / (in.Length() * out.Length());
            if (cosine > 0.64f) tangent[i] = (s[i + 1] - s[i - 1]) * 0.5f;  // turns of less than 50 degrees
        }
        // A closed stroke (an O) runs on through its start.
        if (n > 2 && s.front() == s.back()) tangent[0] = tangent[n - 1] = (s[1] - s[n - 2]) * 0.5f;
        std::string d = "M" + pt(s[0]);
        // One cubic curve per segment, with control points a third of the tangent after its start
        // and before its end. Both sides of a point share one tangent, so the curve passes without
        // a kink.
        for (size_t i = 0; i + 1 < n; ++i)
            d += " C" + pt(s[i] + tangent[i] * (1.f / 3.f)) + " " + pt(s[i + 1] - tangent[i + 1] * (1.f / 3.f)) + " " + pt(s[i + 1]);
        lines += "<path d=\"" + d + "\"/>";
    }
    // Wraps the same paths in a group with its own colour and width. The head has to fit in 200
    // characters, as snprintf cuts off the rest and a longer extra would break the tag.
    auto layer = [&](const char* colour, float width, const std::string& extra) {
        char head[200];
        std::snprintf(head, sizeof head,
                      "<g fill=\"none\" stroke=\"%s\" stroke-width=\"%.1f\" stroke-linecap=\"round\" stroke-linejoin=\"round\"%s>",
                      colour, double(width * ppu), extra.c_str());
        return std::string(head) + lines + "</g>";
    };
    // Round dots along the middle: a guide for the finger.
    char dash[80];
    // Dashes of nearly no length become dots through the round caps. At a width of 22 and 4.2
    // pixels per unit the gap is 41.6 pixels.
    std::snprintf(dash, sizeof dash, " stroke-dasharray=\"0.1 %.1f\"", double(letter.strokeWidth * 0.45f * ppu));
    char open[160];
    std::snprintf(open, sizeof open, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\">",
                  double(w), double(h), double(w), double(h));
    // Later layers cover earlier ones: the outline goes first, 3 units wider, so 1.5 units show on
    // each side of the white band, and the guide dots lie on top.
    return std::string(open) + layer("#3b2a4a", letter.strokeWidth + 3.f, "") + layer("#ffffff", letter.strokeWidth, "") +
           layer("#b79ce8", letter.strokeWidth * 0.14f, dash) + "</svg>";
}

}  // namespace Tracing
