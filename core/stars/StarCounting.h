#pragma once
// The arithmetic of the star counter: the balance kept inside its range, and the number the counter
// shows part-way through a count.
#include <cstdint>

namespace stars {

/// A balance worked out wide and brought back into 0 .. the largest int, so that adding to a huge
/// balance never wraps to a negative one.
int ClampBalance(int64_t value);

/// The number shown at progress p (clamped to 0..1) of a count from `from` to `to`: the linear
/// blend, truncated towards zero.
int CountingValue(int from, int to, float p);

}  // namespace stars
