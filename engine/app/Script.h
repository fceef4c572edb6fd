#pragma once
// Timed input for headless runs and tests, one line each:
//   FRAME key NAME | FRAME tap X Y | FRAME drag X1 Y1 X2 Y2 FRAMES | FRAME tap-object NAME |
//   FRAME screenshot PATH | FRAME quit
// X, Y are reference pixels (1334 x 750, origin top left). Blank lines and lines starting with # are
// skipped.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

struct ScriptLine {
    enum Kind { KeyPress, Tap, Drag, TapObject, Screenshot, Quit } kind;
    long frame = 0;
    Key key = Key::Unknown;
    Vec2 from, to;
    int frames = 0;
    std::string text;  ///< object name or screenshot path
    int lineNumber = 0;
};

struct ScriptParseResult {
    std::vector<ScriptLine> lines;  ///< sorted by frame, stable
    std::string error;              ///< "script line N: ..." when a line is bad
};

ScriptParseResult ParseScript(const std::string& text);

}  // namespace engine
