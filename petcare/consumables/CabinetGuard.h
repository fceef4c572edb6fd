#pragma once
// One cabinet at a time. Shelves, shop buttons and the feeding room all open their cabinet through
// here: while one is loading or open, a second press opens nothing, so a quick double tap can never
// stack two shops on the room.
#include <string>

namespace Cabinet {

class CabinetGuard {
public:
    /// Loads the cabinet scene additively (merged into the room) unless one is loading or open;
    /// true when this call opened it.
    static bool Open(const std::string& scene);
    /// The cabinet has gone (closed, or its room was left).
    static void Closed();
    static bool IsOpen();
};

}  // namespace Cabinet
