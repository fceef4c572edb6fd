#pragma once
// The pictures the grid is filled with, one row each; a row's index is the picture's id in the grid
// and in the word.
#include <array>

namespace Crossword {

struct Picture {
    const char* name;  ///< its art is "pic_<name>.svg"
};

inline constexpr std::array<Picture, 12> kPictures{{
    {"apple"}, {"star"}, {"heart"}, {"sun"}, {"moon"}, {"flower"},
    {"fish"}, {"ball"}, {"house"}, {"tree"}, {"balloon"}, {"cupcake"},
}};

}  // namespace Crossword
