#pragma once
// Draws a frame: first every camera that renders into a texture, then the screen cameras in depth
// order (each draws the world drawables it sees), then the screen-space drawables on top. Without any
// camera the world is seen through a default view at the origin. Also remembers what was drawn where,
// topmost last, so that scripts and tests can find an object on screen by name.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Object.h"

namespace engine {

class RenderContext;
class Drawable;
class GameObject;
class Camera;

void RenderFrame(RenderContext& ctx);
/// Draws one camera's world into its target (its texture, else the screen) now.
void RenderCamera(RenderContext& ctx, Camera& camera);

class RenderSettings {
public:
    /// What the screen shows where no camera clears it (always drawn opaque).
    static Color clearColor;
};

struct DrawnItem {
    Ref<GameObject> object;
    Rect rect;
};

/// What the last frame drew, bottom to top, with screen rectangles.
const std::vector<DrawnItem>& LastFrameDrawn();
/// The centre of the topmost active object with this name on the last frame's screen (its own
/// rectangle, else the union of its drawn descendants'), in reference pixels.
std::optional<Vec2> LocateOnScreen(std::string_view objectName);

namespace detail {
void RegisterDrawable(Drawable* d);
void UnregisterDrawable(Drawable* d);
}  // namespace detail

/// For drawables that draw many objects (a UI canvas, a skeleton): report one drawn object and its
/// rectangle in reference pixels, so that it can be found on screen by name.
void RecordDrawn(GameObject* object, const Rect& rect);

}  // namespace engine
