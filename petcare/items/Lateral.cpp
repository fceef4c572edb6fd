/*
 * Takes half the visible width as orthographicSize times screen width over height: size 5 at 1920
 * by 1080 gives about 8.89, also logged.
 */
#include "Lateral.h"

#include <sstream>

#include "engine/device/Device.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"

void Lateral::Start() {
    auto* camera = engine::Camera::main();
    const int height = engine::Device::ScreenHeight();
    if (!camera || !camera->orthographic || height <= 0) return;
    margin = camera->orthographicSize * float(engine::Device::ScreenWidth()) / float(height);
    std::ostringstream text;
    text << margin;
    engine::Log::Warning("MARGIN: " + text.str());
}
