/*
 * Builds index, constant and colour arrays and draws random vectors. A negative length is treated
 * as zero and gives an empty vector.
 */
#include "core/quobble/Utils.h"

namespace Quobble {

using engine::Random;

std::vector<int> Utils::IndexedArray(int n) {
    std::vector<int> a(size_t(std::max(n, 0)));
    for (int i = 0; i < int(a.size()); ++i) a[i] = i;
    return a;
}

std::vector<int> Utils::ShuffledIndexArray(int n) {
    auto a = IndexedArray(n);
    // Shuffling 0 to n-1 yields a permutation, so each index appears exactly once.
    ShuffleArray(a);
    return a;
}

std::vector<int> Utils::PopulatedArray(int n, int value) { return std::vector<int>(size_t(std::max(n, 0)), value); }

std::vector<engine::Color> Utils::ColoredArray(engine::Color color, int n) {
    return std::vector<engine::Color>(size_t(std::max(n, 0)), color);
}

engine::Vec3 Utils::RandomVector3Unsigned(float range) {
    // Separate statements: the draws must happen in x, y, z order.
    float x = Random::Range(0.f, range);
    float y = Random::Range(0.f, range);
    float z = Random::Range(0.f, range);
    return {x, y, z};
}

engine::Vec3 Utils::RandomVector3(float range, int flag) {
    // Flag 0 takes three draws, flag 1 two and other flags none, so the flag also shifts what
    // later draws from the same seed return.
    if (flag == 0) {
        float x = Random::Range(-range, range);
        float y = Random::Range(-range, range);
        float z = Random::Range(-range, range);
        return {x, y, z};
    }
    if (flag == 1) {
        float x = Random::Range(-range, range);
        float y = Random::Range(-range, range);
        return {x, y, 0.f};
    }
    return {};
}

engine::Vec2 Utils::RandomVector2(int range) {
    // Whole numbers, converted to float only after the draw: a range of 3 gives 0, 1 or 2.
    float x = float(Random::Range(0, range));
    float y = float(Random::Range(0, range));
    return {x, y};
}

}  // namespace Quobble
