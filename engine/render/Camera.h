#pragma once
// An orthographic camera: which part of the world (y up) the screen or a render texture shows. It
// looks from its transform's x and y (its rotation is not used); z only offsets converted points.
// The main camera is the first enabled camera tagged "MainCamera", else the first enabled camera.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"

namespace engine {

enum class CameraClearFlags {
    SolidColor,  ///< fill the target with backgroundColor first
    Nothing,     ///< draw over what the target holds (a second camera on top of the first)
};

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// Half the visible height in world units.
    float orthographicSize = 3.75f;
    /// Always true: the game only uses orthographic cameras.
    bool orthographic = true;
    Color backgroundColor = Color::Hex(0x9BCBEB);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    /// Cameras on the same target draw in ascending depth, the later on top.
    float depth = 0;
    /// Bit i set: objects on layer i are drawn.
    uint32_t cullingMask = 0xffffffffu;
    /// When set, the camera draws into this texture (every frame, before the screen) instead of the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    static Camera* main();
    /// Every camera, enabled or not, in creation order.
    static const std::vector<Camera*>& allCameras();

    /// Pixels of the target: the render texture's, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1.f; }
    /// The camera's window as plain numbers, for its target's size.
    View view() const;

    /// Screen points are target pixels with the origin at the bottom left (as Input::mousePosition);
    /// z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Viewport points run 0..1 over the target, bottom left origin.
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }
    Vec3 WorldToViewportPoint(Vec3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

    /// Draws the camera's world into its target now (the texture, else the screen). Outside a frame
    /// it uses the app's renderer; without one it does nothing.
    void Render();
};

}  // namespace engine
