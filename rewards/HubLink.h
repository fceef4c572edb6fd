#pragma once
// What the reward screens need of the hub and of the drop-down, which live in a higher layer: the
// game layer fills these when it registers the screens. Unset, the step is skipped.
#include <functional>

#include "core/main/MoonpuffWorld.h"

namespace rewards {

struct HubLink {
    /// Lets the hub's strip move again (or holds it) while a screen is over it.
    static inline std::function<void(bool)> setCanMove;
    /// The world whose hub page is shown.
    static inline std::function<MoonpuffWorld()> world;
    static inline std::function<void(MoonpuffWorld)> setWorld;
    /// The drop-down's mode: 0 options, 1 back, 2 invisible.
    static inline std::function<void(int)> setDropDownMode;

    static void CanMove(bool on) {
        if (setCanMove) setCanMove(on);
    }
    static MoonpuffWorld World() { return world ? world() : MoonpuffWorld::None; }
    static void SetWorld(MoonpuffWorld w) {
        if (setWorld) setWorld(w);
    }
    static void DropDownMode(int mode) {
        if (setDropDownMode) setDropDownMode(mode);
    }
};

}  // namespace rewards
