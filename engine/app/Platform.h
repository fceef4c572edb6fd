#pragma once
// What differs between the desktop and the browser around the frame loop, chosen at build time
// (Platform.desktop.cpp, Platform.web.cpp). Everything else runs the same code on both.
#include <functional>

struct SDL_Renderer;

namespace engine::platform {

/// True when there is a screen to open a window on: a display server, or the page's canvas.
bool HasDisplay();
/// The size a window opens at: on the desktop the size asked for (the reference screen, or --size);
/// in the browser the page's own size.
void WindowSize(int& width, int& height);
/// Called once the window and its renderer exist (the browser starts listening to the page here).
void WindowOpened(SDL_Renderer* renderer);
/// Delivers input the platform gathers outside SDL's events (the browser's pointer events) to Input;
/// called at the start of every frame.
void PumpInput();
/// Calls `frame` once per displayed frame until it returns false, then returns `finish()`. The desktop
/// paces the loop itself at 60 frames a second; the browser hands it to the page's animation frames
/// and never returns (the page is told the exit code).
int RunFrames(const std::function<bool()>& frame, const std::function<int()>& finish);
/// The most memory the process has held, in MiB.
double PeakMemoryMiB();

}  // namespace engine::platform
