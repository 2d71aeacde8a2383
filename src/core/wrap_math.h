// Two's-complement integer arithmetic that wraps at 64 bits instead of
// overflowing (done on unsigned words).
#pragma once

#include <cstdint>

namespace qv {

inline int64_t wrap_add(int64_t a, int64_t b) { return int64_t(uint64_t(a) + uint64_t(b)); }
inline int64_t wrap_sub(int64_t a, int64_t b) { return int64_t(uint64_t(a) - uint64_t(b)); }
inline int64_t wrap_mul(int64_t a, int64_t b) { return int64_t(uint64_t(a) * uint64_t(b)); }
inline int64_t wrap_neg(int64_t a) { return int64_t(0 - uint64_t(a)); }
// Truncating division and remainder; y must not be 0. INT64_MIN / -1 wraps.
inline int64_t wrap_div(int64_t x, int64_t y) { return y == -1 ? wrap_neg(x) : x / y; }
inline int64_t wrap_rem(int64_t x, int64_t y) { return y == -1 ? 0 : x % y; }

}  // namespace qv
