/*
 * Every draw advances one shared engine, so a run repeats only with the same seed and the same
 * order of calls.
 */
#include "engine/core/Random.h"

#include <random>
#include <utility>

namespace engine {
namespace {
std::mt19937_64 gEngine{Random::kDefaultSeed};
}

void Random::Seed(uint64_t seed) { gEngine.seed(seed); }

int Random::Range(int a, int b) {
    // Takes no draw, so the sequence stays where it was.
    if (a == b) return a;
    if (b < a) std::swap(a, b);
    // The distribution includes both ends: Range(0, 3) draws from 0 to 2.
    std::uniform_int_distribution<int64_t> dist(a, int64_t(b) - 1);
    return static_cast<int>(dist(gEngine));
}

float Random::Range(float a, float b) {
    if (b < a) std::swap(a, b);
    // Draw in [0, 1] inclusive so that both bounds can come out.
    double u = double(gEngine() >> 11) / double((1ULL << 53) - 1);
    // Subtracting in double keeps bounds of huge opposite values from overflowing float.
    return static_cast<float>(a + (double(b) - a) * u);
}

float Random::Value() { return Range(0.f, 1.f); }

}  // namespace engine
