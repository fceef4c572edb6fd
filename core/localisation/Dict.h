#pragma once
// Display names of the game's languages, as the language screen writes them on its buttons.
#include <string>
#include <utility>
#include <vector>

namespace Quobble {

class Dict {
public:
    /// Code -> display name, in the order the names were written down (not the language list's order).
    static const std::vector<std::pair<std::string, std::string>>& lenguages();
    /// The display name of a code, or "Missing" for a code the game does not know.
    static std::string FromCode(const std::string& code);
};

}  // namespace Quobble
