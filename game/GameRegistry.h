#pragma once
// Registers every scene of the game with the engine, the first one being the one opened at launch.
namespace game {
/// Fills the activity table from every activity folder (once).
void RegisterActivities();
void RegisterScenes();
}  // namespace game

namespace scenes {
/// Registers "Transition" and "Desplegable"; call after the first scene is registered.
void RegisterOverlayScenes();
}  // namespace scenes
