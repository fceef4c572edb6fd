/*
 * Turns the process arguments into one set of options or a one-line error. A single pass over argv
 * fills the options; a block after the loop then checks combinations, which has to wait because
 * options may come in any order. That block also fills in the tour's scene and the length of a
 * screenshot run before it decides whether a headless run has an end. Nothing here prints or
 * exits, so the caller must look at the error first. The usage text is a separate literal: a new
 * option has to be added in both places.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace engine {

// Adjacent literals join into one static string, so the pointer stays valid for the whole run and
// must not be freed.
const char* UsageText() {
    return "usage: moonpuffs [options]\n"
           "  (no options)              play in a window (F11 toggles fullscreen)\n"
           "  --headless --frames N     run N frames with no window, fixed time step\n"
           "  --data-dir DIR            persistent data folder\n"
           "  --lang CODE               the device's system language (e.g. ca, ru-RU)\n"
           "  --now ISO-8601            the device clock (UTC)\n"
           "  --scene NAME              after start-up, go straight to NAME\n"
           "  --script FILE             timed input: FRAME key NAME | FRAME tap X Y |\n"
           "                            FRAME drag X1 Y1 X2 Y2 FRAMES | FRAME tap-object NAME |\n"
           "                            FRAME screenshot PATH | FRAME quit\n"
           "  --screenshot PATH         PNG of the last frame\n"
           "  --seed N                  seed of the random source\n"
           "  --size WxH                the screen's size in pixels (default 1334x750; in a window, its size)\n"
           "  --window WxH              headless: draw as a window of WxH pixels does (the screen at the\n"
           "                            reference height, scaled to it)\n"
           "  --autoplay                the game on screen plays itself to a win, then ends\n"
           "  --tour                    headless: every activity plays itself in turn from the hub, then ends\n"
           "  --monkey SEED             seeded random taps, drags and keys at a child's pace\n"
           "  --dev                     development keys (W, L, Space, Z, X ...)\n"
           "  --dump-profile            print the profile as JSON and exit; writes nothing\n"
           "  --bench FRAMES            headless: time FRAMES frames of the scene and print one line\n"
           "  --list-scenes             print the registered scenes, one a line, and exit\n"
           "  --list-activities         print the activities that play themselves, one a line, and exit\n"
           "  --version                 print the version and exit\n"
           "A headless run ends with --frames, --screenshot, a script's quit line, --autoplay or --bench.\n";
}

// A repeated option overwrites the earlier value, so the last one wins. When the error is set, the
// options hold only what was read before it.
CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    CommandLineResult r;
    auto& o = r.options;
    // Steps i onto the value, so that the loop's own ++i lands on the next option: in moonpuffs
    // --headless --frames 60, i goes from 2 to 3 here and the loop moves on to 4. The word is
    // taken as it stands, even if it starts with dashes. At the end of argv the null return makes
    // the caller skip its assignment.
    auto need = [&](int& i, std::string_view opt) -> const char* {
        if (i + 1 >= argc) {
            r.error = std::string(opt) + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    // Testing the error here ends the pass at the first mistake, so a later one cannot replace its
    // message.
    for (int i = 1; i < argc && r.error.empty(); ++i) {
        std::string_view a = argv[i];
        if (a == "--headless") o.headless = true;
        else if (a == "--dump-profile") o.dumpProfile = true;
        else if (a == "--dev") o.dev = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--tour") o.tour = o.autoplay = true;
        else if (a == "--list-scenes") o.listScenes = true;
        else if (a == "--list-activities") o.listActivities = true;
        else if (a == "--version") o.version = true;
        else if (a == "--monkey") {
            if (const char* v = need(i, a)) {
                uint64_t n = 0;
                // from_chars takes no minus sign for an unsigned type, so -1 is refused. p stops
                // at the first unread character: 12a leaves it on the a, and the test for the
                // terminating zero fails.
                auto [p, ec] = std::from_chars(v, v + std::string_view(v).size(), n);
                if (ec != std::errc() || *p) r.error = "--monkey needs a whole number, not '" + std::string(v) + "'";
                else o.monkey = n;
            }
        }
        else if (a == "--frames") {
            if (const char* v = need(i, a)) {
                long n = 0;
                auto [p, ec] = std::from_chars(v, v + std::string_view(v).size(), n);
                // A long does take a minus sign, hence the extra check: -1 would otherwise read as
                // no limit given. Zero passes.
                if (ec != std::errc() || *p || n < 0) r.error = "--frames needs a whole number, not '" + std::string(v) + "'";
                else o.frames = n;
            }
        } else if (a == "--bench") {
            if (const char* v = need(i, a)) {
                long n = 0;
                auto [p, ec] = std::from_chars(v, v + std::string_view(v).size(), n);
                // Zero is refused as well, because a bench of 0 means that no timing was asked
                // for.
                if (ec != std::errc() || *p || n <= 0) r.error = "--bench needs a number of frames, not '" + std::string(v) + "'";
                else o.bench = n;
            }
        } else if (a == "--seed") {
            if (const char* v = need(i, a)) {
                uint64_t n = 0;
                auto [p, ec] = std::from_chars(v, v + std::string_view(v).size(), n);
                if (ec != std::errc() || *p) r.error = "--seed needs a whole number, not '" + std::string(v) + "'";
                else o.seed = n;
            }
        } else if (a == "--size" || a == "--window") {
            if (const char* v = need(i, a)) {
                std::string_view s(v);
                size_t x = s.find('x');
                int w = 0, h = 0;
                bool ok = x != std::string_view::npos;
                if (ok) {
                    auto [pw, ew] = std::from_chars(s.data(), s.data() + x, w);
                    auto [ph, eh] = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
                    // Both halves must be read to their ends: 800x600 gives 800 and 600, while
                    // 800x600x2 fails because the second number stops at the next x.
                    ok = ew == std::errc() && eh == std::errc() && pw == s.data() + x && ph == s.data() + s.size();
                }
                // Big enough to lay out a screen, small enough for one offscreen surface.
                if (!ok || w < 320 || h < 240 || w > 4096 || h > 4096)
                    r.error = std::string(a) + " needs WIDTHxHEIGHT from 320x240 to 4096x4096, not '" + std::string(v) + "'";
                else if (a == "--window")
                    o.windowWidth = w, o.windowHeight = h;
                else
                    o.width = w, o.height = h;
            }
        } else if (a == "--now") {
            if (const char* v = need(i, a)) {
                if (auto t = DateTime::ParseIso8601(v)) o.now = t;
                else r.error = "--now needs a date and time such as 2026-12-23T10:00:00Z, not '" + std::string(v) + "'";
            }
        } else if (a == "--data-dir") {
            if (const char* v = need(i, a)) o.dataDir = v;
        } else if (a == "--lang") {
            if (const char* v = need(i, a)) o.lang = v;
        } else if (a == "--scene") {
            if (const char* v = need(i, a)) o.scene = v;
        } else if (a == "--script") {
            if (const char* v = need(i, a)) o.scriptPath = v;
        } else if (a == "--screenshot") {
            if (const char* v = need(i, a)) o.screenshot = v;
        } else {
            r.error = "unknown option '" + std::string(a) + "' (see --help)";
        }
    }
    // The checks from here on run only while no error is set, so the first complaint is the one
    // reported. Frames is -1 until given, so 0 counts as asked for.
    if (r.error.empty() && o.frames >= 0 && !o.headless) r.error = "--frames goes with --headless";
    if (r.error.empty() && o.tour && !o.headless) r.error = "--tour goes with --headless";
    if (o.tour && o.scene.empty()) o.scene = "Menu";  // the hub, where a child opens each
    if (r.error.empty() && o.bench > 0 && !o.headless) r.error = "--bench goes with --headless";
    if (r.error.empty() && o.windowWidth > 0 && !o.headless) r.error = "--window goes with --headless";
    // A picture asked of a run that nothing else ends: the screen as it stands two seconds in.
    if (o.headless && o.frames < 0 && !o.screenshot.empty() && o.scriptPath.empty() && !o.autoplay && !o.monkey &&
        o.bench <= 0)
        o.frames = kScreenshotFrames;
    // The seed is tested as an optional, so --monkey 0 conflicts with --autoplay like any other
    // seed.
    if (r.error.empty() && o.autoplay && o.monkey) r.error = "--autoplay and --monkey do not go together";
    // Without a window nobody can close it: a headless run must have something that ends it (a
    // script is checked for its quit line when it is read).
    const bool printsOnly = o.help || o.version || o.dumpProfile || o.listScenes || o.listActivities;
    // Must come after the screenshot default: --headless --screenshot a.png has 120 frames by now
    // and passes, while --headless alone fails. A monkey run gets no default length, so it needs
    // --frames or a script even when a screenshot is asked for.
    if (r.error.empty() && o.headless && !printsOnly && o.frames < 0 && o.bench <= 0 && !o.autoplay &&
        o.scriptPath.empty())
        r.error = o.monkey ? "--monkey runs until --frames N ends it"
                           : "--headless runs until something ends it: give --frames N, --screenshot PATH, "
                             "a --script with a quit line, or --autoplay";
    return r;
}

}  // namespace engine
