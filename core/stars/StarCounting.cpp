#include "core/stars/StarCounting.h"

#include <algorithm>
#include <limits>

namespace stars {

int ClampBalance(int64_t value) {
    return int(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

int CountingValue(int from, int to, float p) {
    double t = std::clamp(double(p), 0.0, 1.0);
    // In double: the difference of two ints may not fit an int, and a float loses digits past 2^24.
    return int(double(from) + (double(to) - double(from)) * t);
}

}  // namespace stars
