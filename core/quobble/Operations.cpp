/*
 * Draws random sums for the four arithmetic operations, each returned as two operands and their
 * result. Additions pick the result first and split it, so the result stays within the asked
 * bounds, both included; subtraction and multiplication pick the operands, whose upper bound is
 * excluded.
 */
#include "core/quobble/Operations.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

namespace Quobble {

using engine::Random;

std::string Operation::ToString() const {
    return std::to_string(x) + " + " + std::to_string(y) + " = " + std::to_string(z);
}

namespace {
// Inclusive upper bound for the half-open integer range.
int RangeInclusive(int a, int b) { return a <= b ? Random::Range(a, b + 1) : Random::Range(b, a + 1); }
}  // namespace

Operation Operations::Addition(int minResult, int maxResult) {
    int z = RangeInclusive(minResult, maxResult);
    int x = Random::Range(minResult, z);
    return {x, z - x, z};
}

Operation Operations::Addition(int minResult, int maxResult, int minSumand, int maxSumand) {
    int z = RangeInclusive(minResult, maxResult);
    // Stays below both the result and maxSumand: with z = 9 and maxSumand = 6, x is at most 5 and
    // y takes the rest.
    int x = Random::Range(minSumand, std::min(z, maxSumand));
    return {x, z - x, z};
}

Operation Operations::Substraction(int minOperand, int maxOperand) {
    int x = Random::Range(minOperand, maxOperand);
    int y = Random::Range(minOperand, maxOperand);
    // Puts the larger operand first so the result is not negative: 3 and 7 become 7 - 3 = 4.
    if (x < y) std::swap(x, y);
    return {x, y, x - y};
}

Operation Operations::Multiplication(int minOperand, int maxOperand) {
    int x = Random::Range(minOperand, maxOperand);
    int y = Random::Range(minOperand, maxOperand);
    return {x, y, x * y};
}

Operation Operations::Division() {
    int x = divNum[size_t(Random::Range(0, int(divNum.size())))];
    int y = divDen[size_t(Random::Range(0, int(divDen.size())))];
    return {x, y, x / y};
}

}  // namespace Quobble
