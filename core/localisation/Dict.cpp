#include "core/localisation/Dict.h"

namespace Quobble {

const std::vector<std::pair<std::string, std::string>>& Dict::lenguages() {
    // The names are the game's own, spelling included: "DEUTSH", and the Russian name starts with a
    // Latin capital P (the buttons have always shown it that way).
    static const std::vector<std::pair<std::string, std::string>> names{
        {"en", "ENGLISH"},
        {"pt", "PORTUGUÊS"},
        {"de", "DEUTSH"},
        {"fr", "FRANÇAIS"},
        {"ru", "P\u0443\u0441\u0441\u043A\u0438\u0439"},
        {"it", "ITALIANO"},
        {"es", "ESPAÑOL"},
        {"la", "ESPAÑOL LATINO"},
        {"ko", "한국어"},
    };
    return names;
}

std::string Dict::FromCode(const std::string& code) {
    for (const auto& [c, name] : lenguages())
        if (c == code) return name;
    return "Missing";
}

}  // namespace Quobble
