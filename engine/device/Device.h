#pragma once
// What the game asks of the device: its language, its clock, its screen, keeping it awake, vibration.
// Each can be overridden (command line, tests) so that runs are repeatable.
#include <optional>
#include <string>

#include "engine/device/DateTime.h"

namespace engine {

class Device {
public:
    /// The system language as a code such as "ca", "ru-RU" or "en" (from --lang, SDL's preferred
    /// locales, or LANG); "en" when nothing says otherwise.
    static std::string SystemLanguage();
    static void SetLanguageOverride(std::optional<std::string> code);

    /// The clock. With an override the UTC clock starts at that moment and advances with real game
    /// time; local time is always the UTC time in the process's zone (TZ).
    static DateTime UtcNow();
    static DateTime LocalNow();
    /// A UTC moment as local time in the process's zone; a local one is returned as it is.
    static DateTime ToLocal(DateTime utc);
    static void SetClockOverride(std::optional<DateTime> utc);

    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    static void SetKeepAwake(bool on);
    static bool KeepAwake();
    /// A short vibration; nothing on devices without a motor. Counted for tests.
    static void Vibrate();
    static int VibrationCount();
};

}  // namespace engine
