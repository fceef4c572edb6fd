#include "engine/app/Platform.h"

#include <SDL.h>
#include <sys/resource.h>

#include <cstdlib>

namespace engine::platform {

bool HasDisplay() {
    // Only a real display: SDL would otherwise fall back to an invisible offscreen driver.
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (forced && *forced) || (display && *display) || (wayland && *wayland);
}

void WindowSize(int&, int&) {}

void WindowOpened(SDL_Renderer*) {}

void PumpInput() {}

int RunFrames(const std::function<bool()>& frame, const std::function<int()>& finish) {
    // Sixty frames a second when vsync does not hold us there: each frame has its own deadline, so
    // whole-millisecond sleeps do not round the rate up (1000 / 60 ms would give 62).
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t period = freq / 60;
    uint64_t deadline = SDL_GetPerformanceCounter();
    while (frame()) {
        deadline += period;
        uint64_t now = SDL_GetPerformanceCounter();
        if (now < deadline) SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / freq));
        else if (now - deadline > 4 * period) deadline = now;  // far behind: start counting afresh
    }
    return finish();
}

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

}  // namespace engine::platform
