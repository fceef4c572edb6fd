/*
 * Reads a timed input script into a list of lines ordered by frame. Each text line is split into
 * words, the first being the frame and the second the command, and the command decides which
 * fields of the script line are filled. Parsing stops at the first bad line with a message that
 * quotes it; nothing is carried out here.
 */
#include "engine/app/Script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {
// The whole word must be the number: 12a, +5 and an empty word all fail.
bool ToLong(const std::string& s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
bool ToFloat(const std::string& s, float& out) {
    // Plain decimals only, as from_chars reads them (the browser's C++ library lacks its float form):
    // strtof alone would also take "+1", "0x1p3", "inf" and "nan".
    if (s.empty() || s.find_first_not_of("0123456789.-+eE") != std::string::npos) return false;
    // A plus sign may only follow the exponent letter: 1e+3 passes, +1 does not.
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '+' && (i == 0 || (s[i - 1] != 'e' && s[i - 1] != 'E'))) return false;
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}
}  // namespace

ScriptParseResult ParseScript(const std::string& text) {
    ScriptParseResult r;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // getline cuts at the newline only, so a file with Windows line ends leaves a carriage
        // return behind.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream ls(raw);
        std::vector<std::string> w;
        for (std::string t; ls >> t;) w.push_back(t);
        // Blank and comment lines are skipped after being counted, so messages give the line
        // number an editor shows.
        if (w.empty() || w[0][0] == '#') continue;
        auto fail = [&](const std::string& why) {
            r.error = "script line " + std::to_string(number) + ": " + why + ": " + raw;
        };
        ScriptLine line{};
        line.lineNumber = number;
        if (!ToLong(w[0], line.frame) || line.frame < 0) { fail("the frame must be a whole number"); return r; }
        if (w.size() < 2) { fail("missing command"); return r; }
        const std::string& cmd = w[1];
        // Appends count numbers starting at word first; too few words or a bad number gives false,
        // and the caller reports it.
        auto coords = [&](size_t first, size_t count, std::vector<float>& out) {
            if (w.size() < first + count) return false;
            for (size_t i = first; i < first + count; ++i) {
                float v;
                if (!ToFloat(w[i], v)) return false;
                out.push_back(v);
            }
            return true;
        };
        std::vector<float> v;
        if (cmd == "key") {
            if (w.size() != 3) { fail("key takes one key name"); return r; }
            line.kind = ScriptLine::KeyPress;
            line.key = KeyFromName(w[2]);
            if (line.key == Key::Unknown) { fail("unknown key '" + w[2] + "'"); return r; }
        } else if (cmd == "tap") {
            if (w.size() != 4 || !coords(2, 2, v)) { fail("tap takes X Y"); return r; }
            line.kind = ScriptLine::Tap;
            line.from = {v[0], v[1]};
        } else if (cmd == "drag") {
            // Seven words in all: 10 drag 100 200 300 200 15 starts at frame 10 and moves from
            // (100, 200) to (300, 200) over 15 frames.
            if (w.size() != 7 || !coords(2, 4, v)) { fail("drag takes X1 Y1 X2 Y2 FRAMES"); return r; }
            long frames;
            if (!ToLong(w[6], frames) || frames < 1) { fail("drag needs at least 1 frame"); return r; }
            line.kind = ScriptLine::Drag;
            line.from = {v[0], v[1]};
            line.to = {v[2], v[3]};
            line.frames = static_cast<int>(frames);
        } else if (cmd == "tap-object") {
            if (w.size() < 3) { fail("tap-object takes an object name"); return r; }
            line.kind = ScriptLine::TapObject;
            // Object names may hold spaces: the rest of the line is the name.
            size_t pos = raw.find("tap-object") + std::string("tap-object").size();
            // Cut from the raw line rather than joined from the words, so spaces inside the name
            // survive. The word count above ensures that there is a name to find.
            line.text = raw.substr(raw.find_first_not_of(" \t", pos));
            while (!line.text.empty() && (line.text.back() == ' ' || line.text.back() == '\t')) line.text.pop_back();
        } else if (cmd == "screenshot") {
            if (w.size() != 3) { fail("screenshot takes one path"); return r; }
            line.kind = ScriptLine::Screenshot;
            line.text = w[2];
        } else if (cmd == "quit") {
            if (w.size() != 2) { fail("quit takes nothing"); return r; }
            line.kind = ScriptLine::Quit;
        } else {
            fail("unknown command '" + cmd + "'");
            return r;
        }
        r.lines.push_back(line);
    }
    // Lines may be written out of order. The stable sort keeps file order within a frame, so two
    // commands for frame 10 stay as written.
    std::stable_sort(r.lines.begin(), r.lines.end(), [](const ScriptLine& a, const ScriptLine& b) { return a.frame < b.frame; });
    return r;
}

}  // namespace engine
