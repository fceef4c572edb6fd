#pragma once
// The one random source of the game, seedable (--seed) so that runs and tests repeat.
#include <cstdint>

namespace engine {

class Random {
public:
    /// The seed a run starts with when none is given.
    static constexpr uint64_t kDefaultSeed = 20261223u;
    static void Seed(uint64_t seed);
    /// a <= x < b; a when b == a; with b < a the bounds are swapped (b <= x < a).
    static int Range(int a, int b);
    /// a <= x <= b (both included); order of the bounds does not matter.
    static float Range(float a, float b);
    /// 0 <= x <= 1.
    static float Value();
};

}  // namespace engine
