#pragma once
// The animals of the game, one row each. A row's index is the animal's id: it indexes the sounds, and
// the first ten rows are the shared farm and forest sounds.
#include <array>

namespace WildSounds {

struct Animal {
    const char* name;  ///< its picture is "animal_<name>.svg", its sound "Sounds/animal_<name>"
};

inline constexpr std::array<Animal, 13> kAnimals{{
    {"cow"}, {"dog"}, {"cat"}, {"duck"}, {"sheep"}, {"bird"}, {"frog"},
    {"owl"}, {"pig"}, {"horse"}, {"lion"}, {"elephant"}, {"monkey"},
}};

}  // namespace WildSounds
