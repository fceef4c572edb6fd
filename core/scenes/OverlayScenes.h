#pragma once
// The overlay scenes of navigation: the curtain ("Transition") and the options drop-down
// ("Desplegable", which also carries the screen flash).
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {
/// The curtain: a full-screen filled image with drifting clouds, and the Transition behaviour.
engine::GameObject* BuildTransition();
/// The "Fade" root with its two full-screen images.
engine::GameObject* BuildFade();
}  // namespace scenes
