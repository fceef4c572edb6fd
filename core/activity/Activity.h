#pragma once
// The activity table: every activity and mini-game the hub opens, declared once in its own folder.
// The hub's buttons, the scene registry, --scene, --autoplay, the finish screen and the art galleries
// all read this table, so a scene name is written in exactly one place.
//
// An activity folder registers its definitions in one function:
//
//     MOONPUFFS_ACTIVITIES(tictactoe) {
//         activity::Register({.scene = "Tic-Tac-Toe", .label = "game.tictactoe", ...});
//     }
//
// The folder's CMakeLists.txt says `moonpuffs_activity(tictactoe)`; the game layer calls every such
// function at start-up, in folder order, and sorts the table by `order`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/activity/Autoplay.h"
#include "core/main/MoonpuffWorld.h"
#include "engine/object/SceneManager.h"

class Level;

namespace activity {

enum class Kind {
    Game,  ///< a mini-game: ends with a victory or a defeat and the finish screen
    Care,  ///< pet care: free play, left through the back button
};

/// One activity. Fill the fields by name; what is left empty keeps its default.
struct Definition {
    std::string scene;        ///< the scene name: the hub loads it, --scene opens it
    std::string label;        ///< key in the label table for the hub's caption
    std::string icon;         ///< art path of the hub button's picture
    MoonpuffWorld world = MoonpuffWorld::None;  ///< the hub page that carries the button
    int order = 0;            ///< position on its page: columns left to right, each top to bottom
    Kind kind = Kind::Game;
    int gameID = 0;           ///< index of the pet the game belongs to (0 sloth, 1 cat, 2 unicorn)
    std::string gameName;     ///< the controller's `gameName` (the finish screen and the log read it)
    std::string music;        ///< sound resource of the background loop ("Sounds/music_games")
    std::string instruction;  ///< narration key of the spoken instruction ("tictactoe_instruction")
    /// Builds the scene from this definition, so the builder never spells its own scene name.
    /// Empty: not built yet; the hub shows the button locked.
    std::function<void(const Definition&)> build;
    /// Makes the autoplay strategy for one run; empty when the activity has none.
    StrategyFactory autoplay;
    /// Art folders (under data/) that the art galleries show for this activity.
    std::vector<std::string> artFolders;
    /// The finish screen shows its confetti after a win.
    bool finishConfetti = false;
};

/// Adds a definition. A second definition of the same scene is refused with a log line.
void Register(Definition definition);
/// Every definition, in hub order (world, then `order`).
const std::vector<Definition>& All();
/// The definition of a scene, or null.
const Definition* Find(const std::string& scene);
/// The definition whose controller uses this `gameName`, or null.
const Definition* FindByGameName(const std::string& gameName);
/// Forgets every definition (tests that build their own table).
void Clear();

/// Copies the table's fields into the scene's controller: `gameName`, `gameID`, the music and the
/// instruction narration.
void Apply(const Definition& definition, Level& level);
/// Apply by scene name; logs when the scene is not in the table.
void Apply(const std::string& scene, Level& level);

}  // namespace activity

/// Declares the registration function of one activity folder (its name is the folder's).
#define MOONPUFFS_ACTIVITIES(folder) void moonpuffs_register_activities_##folder()
