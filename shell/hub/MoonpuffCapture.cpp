/*
 * Renders a camera on demand, reads the picture back and saves it as a PNG under the persistent
 * data path. CreateCamera prepares a switched-off camera with its own render target;
 * PhotographAndGoHome and the test key in Update both hand a camera to Capture.
 */
#include "shell/hub/MoonpuffCapture.h"

#include <memory>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"

bool MoonpuffCapture::Capture(const std::string& name, engine::Camera* camera) {
    if (!camera) {
        engine::Log::Info("MoonpuffCapture: no camera for " + name);
        return false;
    }
    auto target = camera->targetTexture;
    // Remembers whether the target is borrowed, since the camera must be left without one again
    // after the shot.
    const bool temporary = !target;
    if (temporary) {
        target = std::make_shared<engine::RenderTexture>(camera->pixelWidth(), camera->pixelHeight());
        camera->targetTexture = target;
    }
    camera->Render();
    auto picture = engine::Texture::Create(target->width(), target->height());
    const bool read = target->ReadPixels(*picture);
    // Detached before the read is checked, so a failed read also leaves the camera as it was
    // found.
    if (temporary) camera->targetTexture = nullptr;
    if (!read) {
        engine::Log::Info("MoonpuffCapture: nothing was drawn for " + name);
        return false;
    }
    const std::string path = engine::files::Join(engine::paths::PersistentDataPath(), name);
    if (!picture->SavePNG(path)) {
        engine::Log::Info("MoonpuffCapture: could not write " + path);
        return false;
    }
    return true;
}

engine::Camera* MoonpuffCapture::CreateCamera(engine::Transform* parent, engine::Vec3 at, float halfHeight, int width,
                                              int height, int layer) {
    auto* g = engine::GameObject::Create("CaptureCamera", parent);
    g->transform().SetPosition(at);
    auto* cam = g->AddComponent<engine::Camera>();
    cam->orthographicSize = halfHeight;
    cam->backgroundColor = engine::Color(0, 0, 0, 0);
    // One bit per layer: layer 3 gives mask 8, so the layer must be below the width of an unsigned
    // int.
    cam->cullingMask = 1u << layer;
    cam->targetTexture = std::make_shared<engine::RenderTexture>(width, height);
    // Switched off because Capture calls Render itself when a picture is wanted.
    cam->SetEnabled(false);
    return cam;
}

// The parameters are taken by value, so they stay valid in the coroutine across its waits.
engine::Routine MoonpuffCapture::PhotographAndGoHome(engine::Ref<engine::Camera> camera, std::string name,
                                                     std::function<void()> beforeHome) {
    services::StopType(services::SoundType::Effect);
    if (auto* m = Main::Instance()) m->Waw();
    co_await engine::NextFrame{};
    // The result is ignored: with a null camera or a failed write the wait, beforeHome and the
    // load still follow.
    Capture(name, camera.get());
    co_await engine::WaitSeconds{2.5f};
    if (beforeHome) beforeHome();
    services::TransitionLoad("Menu", 0.33f);
}

void MoonpuffCapture::Update() {
    if (engine::Input::GetDevKeyDown(engine::Key::C))
        Capture(petName + ".png", gameObject().GetComponent<engine::Camera>());
}
