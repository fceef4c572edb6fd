#pragma once
// The command line of the moonpuffs executable.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/device/DateTime.h"

namespace engine {

struct AppOptions {
    bool headless = false;
    long frames = -1;  ///< headless: how many frames to run (-1: until quit)
    std::string dataDir;
    std::optional<std::string> lang;
    std::optional<DateTime> now;
    std::string scene;
    std::string scriptPath;
    std::string screenshot;
    std::optional<uint64_t> seed;
    /// The screen's size in pixels (0: the 1334 x 750 reference); in a window, the window's first size.
    int width = 0, height = 0;
    /// Headless: the output's size in pixels (0: the screen's), drawn as a window of that size draws:
    /// the screen takes its shape at the reference height and is scaled to it.
    int windowWidth = 0, windowHeight = 0;
    bool dumpProfile = false;
    /// Development keys (W, L, Space, Z, X ...); without it a release build ignores them.
    bool dev = false;
    /// Headless: time this many frames of the scene (after it has loaded and settled) and print them.
    long bench = 0;
    /// Print the registered scenes, one a line, and exit.
    bool listScenes = false;
    bool listActivities = false;
    /// The game on screen plays itself (the game layer installs the player).
    bool autoplay = false;
    /// With autoplay: every activity that plays itself, one after the other from the hub, in one run.
    bool tour = false;
    /// Seed of the random child (soak runs), when set.
    std::optional<uint64_t> monkey;
    bool help = false;
    /// Print the version and exit.
    bool version = false;
    /// Draw with the plain reference path (SDL's own drawing, whole frames, enlarged art rasterised at
    /// exactly its drawn size): slow and obviously right, what the fast software path is compared with.
    /// Also MOONPUFFS_REFERENCE_RENDER=1.
    bool referenceRender = false;
};

/// Frames a headless run with --screenshot and nothing else to end it runs before the picture.
inline constexpr long kScreenshotFrames = 120;

struct CommandLineResult {
    AppOptions options;
    std::string error;  ///< non-empty: what is wrong, for a one-line message and exit code 2
};

CommandLineResult ParseCommandLine(int argc, const char* const* argv);
const char* UsageText();

}  // namespace engine
