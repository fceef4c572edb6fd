#include "shell/hub/MoonpuffCapture.h"

#include <memory>

#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

bool MoonpuffCapture::Capture(const std::string& name, engine::Camera* camera) {
    if (!camera) {
        engine::Log::Info("MoonpuffCapture: no camera for " + name);
        return false;
    }
    auto target = camera->targetTexture;
    const bool temporary = !target;
    if (temporary) {
        target = std::make_shared<engine::RenderTexture>(camera->pixelWidth(), camera->pixelHeight());
        camera->targetTexture = target;
    }
    camera->Render();
    auto picture = engine::Texture::Create(target->width(), target->height());
    const bool read = target->ReadPixels(*picture);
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

void MoonpuffCapture::Update() {
    if (engine::Input::GetKeyDown(engine::Key::C))
        Capture(petName + ".png", gameObject().GetComponent<engine::Camera>());
}
