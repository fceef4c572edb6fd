#pragma once
// Photographs a dressed-up pet: the capture camera renders once and its picture is written to the data
// folder as "<Pet>.png", where the hub finds it. The activities that dress a pet call Capture before
// they return to the hub.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Camera;
class Transform;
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

    /// The photographer of a room that dresses a pet, made switched off under `parent` at `at`: it
    /// sees only `layer`, `halfHeight` world units above and below its middle, on a clear ground,
    /// into a picture of `width` x `height` pixels.
    static engine::Camera* CreateCamera(engine::Transform* parent, engine::Vec3 at, float halfHeight, int width,
                                        int height, int layer);

    /// The way home from such a room: its effects stop and the pet says "wow"; a frame later, once
    /// the pose the room has just set is drawn, the photograph is taken as `name`; the child admires
    /// the pet for a moment, `beforeHome` runs, and the hub opens behind the curtain.
    static engine::Routine PhotographAndGoHome(engine::Ref<engine::Camera> camera, std::string name,
                                               std::function<void()> beforeHome = {});

    void Update() override;
};
