#pragma once
// Every activity and mini-game the hub opens: its scene name, its label, its picture and the world
// whose page carries its button. An activity's scene must be registered under exactly this name for
// its button to open it; until then the button shows a padlock.
#include <string>
#include <vector>

#include "shell/hub/MenuControler.h"

namespace hub {

struct HubGame {
    std::string scene;   ///< the scene the button loads
    std::string label;   ///< key in the label table
    std::string icon;    ///< art path of the button's picture
    MoonpuffWorld world;
};

/// In page order, left column first.
const std::vector<HubGame>& HubGames();

}  // namespace hub
