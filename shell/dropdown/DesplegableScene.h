#pragma once
// The drop-down's root, built into the overlay scene "Desplegable".
namespace engine {
class GameObject;
}

namespace dropdown {
engine::GameObject* BuildDesplegable();
}
