/*
 * Lists the existing cameras and converts points between target pixels, viewport fractions and the
 * world. Each conversion reads the transform and the target's size afresh, so a moved camera or
 * resized target counts at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
// Raw pointers, not owned: the constructor adds a camera and the destructor must take it out.
std::vector<Camera*> gCameras;
}

Camera::Camera() { gCameras.push_back(this); }
Camera::~Camera() { std::erase(gCameras, this); }

const std::vector<Camera*>& Camera::allCameras() { return gCameras; }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : gCameras) {
        if (!c->isActiveAndEnabled() || c->IsMarkedForDestroy()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        // Kept as the fallback while the search for a tagged camera goes on.
        if (!first) first = c;
    }
    return first;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : RenderContext::ScreenWidth(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : RenderContext::ScreenHeight(); }

View Camera::view() const {
    View v;
    Vec3 p = transform().position();
    v.position = {p.x, p.y};
    v.orthographicSize = orthographicSize;
    v.width = pixelWidth();
    v.height = pixelHeight();
    return v;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 w = view().ScreenToWorld({screen.x, screen.y});
    // With the camera at z -10, a screen z of 10 lands on world z 0, and WorldToScreenPoint gives
    // the 10 back.
    return {w.x, w.y, transform().position().z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 s = view().WorldToScreen({world.x, world.y});
    return {s.x, s.y, world.z - transform().position().z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    float w = float(pixelWidth()), h = float(pixelHeight());
    // An empty target yields 0 rather than a division by zero.
    return {w > 0 ? screen.x / w : 0.f, h > 0 ? screen.y / h : 0.f, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * float(pixelWidth()), viewport.y * float(pixelHeight()), viewport.z};
}

void Camera::Render() {
    // A context already being drawn to comes before the primary one.
    RenderContext* ctx = RenderContext::Current() ? RenderContext::Current() : RenderContext::Primary();
    if (ctx) RenderCamera(*ctx, *this);
}

}  // namespace engine
