#pragma once
// Registers every scene of the game with the engine, the first one being the one opened at launch.
namespace game {
void RegisterScenes();
}
