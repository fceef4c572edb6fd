#pragma once
// Where things live: the persistent data folder (the child's progress) and the game's data folders.
#include <string>

namespace engine::paths {

/// $XDG_DATA_HOME/moonpuffs, else ~/.local/share/moonpuffs, unless SetPersistentDataPath chose one.
const std::string& PersistentDataPath();
void SetPersistentDataPath(const std::string& path);

/// The shipped data folder (the build folder's assembled data/, the installed one, or $MOONPUFFS_DATA).
const std::string& DataPath();
/// Puts the shipped data folder elsewhere from now on (a test's own art); empty puts the default back.
void SetDataPath(const std::string& path);
/// What the build generates from data/ (rendered sounds and narrations), or $MOONPUFFS_GENERATED.
const std::string& GeneratedPath();

}  // namespace engine::paths
