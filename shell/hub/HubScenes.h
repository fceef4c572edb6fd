#pragma once
// Registration of the way in, one function per area, called from the game's scene list in this
// order: the splash first (it is the scene the game opens at launch and holds the root), then the
// lobby and the hub.

namespace splash {
void RegisterSplash();
}
namespace lobby {
void RegisterLobby();
}
namespace hub {
void RegisterMenu();
}
