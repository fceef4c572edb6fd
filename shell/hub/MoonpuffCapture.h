#pragma once
// Photographs a dressed-up pet: the capture camera renders once and its picture is written to the data
// folder as "<Pet>.png", where the hub finds it. The activities that dress a pet call Capture before
// they return to the hub.
#include <string>

#include "engine/object/Behaviour.h"

namespace engine {
class Camera;
}

class MoonpuffCapture : public engine::Behaviour {
public:
    /// The pet this scene dresses ("Sloth", "Cat", "Unicorn"); the C test key saves its picture.
    std::string petName = "Sloth";

    /// Renders the camera once and writes its picture as `name` in the data folder, replacing the old
    /// one in a single step. A camera without a render target is captured into a temporary one of its
    /// own size. False, with a log line, when there is nothing to capture or the file cannot be
    /// written; the caller carries on either way.
    static bool Capture(const std::string& name, engine::Camera* camera);

    void Update() override;
};
