#include "shell/fitting/CameraFixer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/device/Device.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"

namespace {

// The search starts from a huge difference so that any row wins; a strictly smaller one replaces it,
// so the first of equal rows stays.
int ClosestRow(const std::vector<CameraValues>& table, float aspect, int except) {
    int best = -1;
    double bestDiff = 2147483648.0;
    for (size_t i = 0; i < table.size(); ++i) {
        if (int(i) == except) continue;
        double d = std::fabs(double(table[i].aspectRatio) - double(aspect));
        if (d < bestDiff) {
            bestDiff = d;
            best = int(i);
        }
    }
    return best;
}

std::string Text(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string Text(engine::Vec3 v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

}  // namespace

CameraFit CameraFixer::Compute(const std::vector<CameraValues>& table, float aspect) {
    CameraFit fit;
    fit.closest = ClosestRow(table, aspect, -1);
    if (fit.closest < 0) return fit;
    fit.secondClosest = ClosestRow(table, aspect, fit.closest);
    const CameraValues& c = table[size_t(fit.closest)];
    fit.size = c.size;
    fit.position = c.position;
    // One row, or rows of one ratio: nothing to blend between (the ratio difference would be 0).
    if (fit.secondClosest < 0) return fit;
    const CameraValues& s = table[size_t(fit.secondClosest)];
    float span = s.aspectRatio - c.aspectRatio;
    if (span == 0.f || !std::isfinite(span)) return fit;
    float e = std::clamp((aspect - c.aspectRatio) / span, 0.f, 1.f);
    if (!std::isfinite(e)) e = 0;
    fit.blend = e;
    fit.size = c.size + (s.size - c.size) * e;
    fit.position = c.position + (s.position - c.position) * e;
    return fit;
}

std::vector<CameraValues> CameraFixer::DefaultTable(float size, engine::Vec3 position) {
    // At 4:3 the height grows until the reference width (16:9 at this size) fits again.
    return {
        {"4:3", 4.f / 3.f, position, size * (16.f / 9.f) / (4.f / 3.f)},
        {"16:9", 16.f / 9.f, position, size},
        {"19.5:9", 19.5f / 9.f, position, size},
    };
}

void CameraFixer::Awake() {
    // Added outside a scene builder, the table comes after the wake; the adder calls Fix then.
    if (!cameraValues.empty()) Fix();
}

void CameraFixer::Fix() {
    const int w = engine::Device::ScreenWidth(), h = engine::Device::ScreenHeight();
    const float aspect = h > 0 ? float(w) / float(h) : 1.f;
    engine::Log::Warning("Aspect ratio: " + Text(aspect));
    CameraFit fit = Compute(cameraValues, aspect);
    if (fit.closest < 0) return;  // no table: the camera stays as authored
    engine::Log::Warning("ClosestIndex: " + std::to_string(fit.closest));
    engine::Log::Warning("SecondClosestIndex: " + std::to_string(fit.secondClosest));
    auto* cam = gameObject().GetComponent<engine::Camera>();
    if (cam) cam->orthographicSize = fit.size;
    transform().SetLocalPosition(fit.position);
    engine::Log::Warning("CameraSize: " + Text(fit.size));
    engine::Log::Warning("CameraPosition: " + Text(fit.position));
}

namespace fitting {
namespace {
engine::Subscription gFitting;

void FitScene(engine::Scene, engine::LoadSceneMode mode) {
    // Overlays loaded over a screen keep that screen's camera.
    if (mode != engine::LoadSceneMode::Single) return;
    // The camera that draws the screen: the main one unless that draws into a texture.
    engine::Camera* cam = engine::Camera::main();
    if (cam && cam->targetTexture) {
        cam = nullptr;
        for (engine::Camera* c : engine::Camera::allCameras())
            if (c->isActiveAndEnabled() && !c->IsMarkedForDestroy() && !c->targetTexture) {
                cam = c;
                break;
            }
    }
    if (!cam) {
        auto* g = engine::GameObject::Create("Main Camera");
        g->tag = "MainCamera";
        cam = g->AddComponent<engine::Camera>();
        // Drawn under whatever the screen clears with itself: the look of a screen with no camera.
        cam->clearFlags = engine::CameraClearFlags::Nothing;
        g->transform().SetLocalPosition({0, 0, -10});
    }
    if (cam->gameObject().GetComponent<CameraFixer>()) return;
    auto* fixer = cam->gameObject().AddComponent<CameraFixer>();
    fixer->cameraValues = CameraFixer::DefaultTable(cam->orthographicSize, cam->transform().localPosition());
    fixer->Fix();
}
}  // namespace

void Install() {
    // Once per run, even when a test boots the game again in the same process.
    gFitting = engine::SceneManager::sceneLoaded.Subscribe(FitScene);
}
}  // namespace fitting
