/*
 * Answers what the game asks about language, clock and screen from file-level variables that the
 * setters change, falling back to SDL, the environment and the system clock where no override is
 * set. Time flows one way: UtcNow picks the clock, ToLocal shifts it and LocalNow chains the two,
 * so overriding the UTC clock moves local time as well.
 */
#include "engine/device/Device.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/time/Time.h"

namespace engine {
namespace {
std::optional<std::string> gLanguage;
// Added to Time::realtimeSinceStartup(), so the offset runs from that timer's zero and not from
// the SetClockOverride call: a base of 10:00:00 read at 90 s gives 10:01:30.
std::optional<DateTime> gClockBase;
int gWidth = 1334, gHeight = 750;
bool gKeepAwake = false;
int gVibrations = 0;

std::string FromLangVariable(const char* v) {
    // "pt_BR.UTF-8" -> "pt-BR"
    std::string s(v);
    if (auto dot = s.find('.'); dot != std::string::npos) s.resize(dot);
    if (auto at = s.find('@'); at != std::string::npos) s.resize(at);
    for (auto& c : s) if (c == '_') c = '-';
    return s;
}
}  // namespace

std::string Device::SystemLanguage() {
    if (gLanguage) return *gLanguage;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code;
        // SDL ends its list with an entry whose language is null, so this also covers an empty
        // list. The strings are copied into code before the list is freed.
        if (locales[0].language) {
            code = locales[0].language;
            if (locales[0].country) code += std::string("-") + locales[0].country;
        }
        SDL_free(locales);
        if (!code.empty()) return code;
    }
    // The POSIX order of precedence; an unset, empty, "C" or "POSIX" value names no language and
    // passes the choice to the next variable.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v && std::string(v) != "C" && std::string(v) != "POSIX")
            return FromLangVariable(v);
    return "en";
}
void Device::SetLanguageOverride(std::optional<std::string> code) { gLanguage = std::move(code); }

DateTime Device::UtcNow() {
    if (gClockBase) {
        DateTime t = gClockBase->AddSeconds(Time::realtimeSinceStartup());
        // ToLocal returns a Local moment unshifted, so the kind is forced to Utc whatever the
        // override carried.
        t.kind = DateTime::Kind::Utc;
        return t;
    }
    using namespace std::chrono;
    double s = duration<double>(system_clock::now().time_since_epoch()).count();
    return DateTime::FromUnixSeconds(s, DateTime::Kind::Utc);
}

DateTime Device::LocalNow() { return ToLocal(UtcNow()); }

DateTime Device::ToLocal(DateTime utc) {
    if (utc.kind == DateTime::Kind::Local) return utc;
    // The zone of the process (TZ), for an overridden clock too: --now sets the UTC clock and the local
    // day follows from it as it would on a device in that zone.
    std::time_t t = static_cast<std::time_t>((utc.ticks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&t, &local)) return {utc.ticks, DateTime::Kind::Local};
    // tm_gmtoff is the offset in seconds east of UTC at that very moment, daylight saving
    // included: one hour ahead adds 3600 * 10,000,000 ticks.
    return {utc.ticks + static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond, DateTime::Kind::Local};
}
void Device::SetClockOverride(std::optional<DateTime> utc) { gClockBase = utc; }

int Device::ScreenWidth() { return gWidth; }
int Device::ScreenHeight() { return gHeight; }
void Device::SetScreenSize(int width, int height) { gWidth = width; gHeight = height; }
void Device::SetKeepAwake(bool on) {
    gKeepAwake = on;
    if (SDL_WasInit(SDL_INIT_VIDEO)) on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}
bool Device::KeepAwake() { return gKeepAwake; }
void Device::Vibrate() { ++gVibrations; }
int Device::VibrationCount() { return gVibrations; }

}  // namespace engine
