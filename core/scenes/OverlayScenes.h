#pragma once
// The overlay scenes of navigation: the curtain ("Transition") and the options drop-down
// ("Desplegable", which also carries the screen flash).
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {
/// Registers "Transition" and "Desplegable"; call after the first scene is registered.
void RegisterOverlayScenes();
/// The curtain: a full-screen filled image with drifting clouds, and the Transition behaviour.
engine::GameObject* BuildTransition();
/// The "Fade" root with its two full-screen images.
engine::GameObject* BuildFade();
}  // namespace scenes

/// The drop-down's root (in shell/dropdown).
namespace dropdown {
engine::GameObject* BuildDesplegable();
}
