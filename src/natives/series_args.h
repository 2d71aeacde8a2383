// What the series natives share: the positions and lengths of series
// values, and the counts and part lengths they are given.
//
// A series value's stored position may be negative or lie beyond the tail
// (the series was shortened through another value); everything here clamps,
// and no sum of a position and a hostile count can overflow.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/series.h"
#include "core/value.h"
#include "natives/args.h"

namespace qv {

// The elements a series value's data holds: the tail of its `Series`, or
// width × height for an image; 0 when it holds neither.
int64_t data_length(const Value& v);
// The position as stored in the value.
int64_t stored_position(const Value& v);
// The position, negative ones read as 0 (it may still lie beyond the tail).
int64_t read_position(const Value& v);
// The position clamped to 0..data length: where insertions happen.
int64_t clamped_position(const Value& v);
// A copy of a series value at another position.
Value& at_position(Value& out, const Value& v, int64_t position);

// The first argument of a refinement when it was given, else unset (also
// when the call passed too few slots).
const Value& refinement_value(const Value* args, int count, const char* name);

// a + b, or the nearest 64-bit integer when the sum does not fit.
int64_t saturating_add(int64_t a, int64_t b);
// x brought into lo..hi.
inline int64_t clamp_to(int64_t x, int64_t lo, int64_t hi) { return x < lo ? lo : x > hi ? hi : x; }

// A count, offset or index: an integer as it is, a decimal truncated toward
// zero (saturating). False for every other type.
bool whole_number(const Value& v, int64_t& n);

// The number of elements a /part range stands for, from the target's
// position: a number itself (not below 0); a value of the target's series
// its distance ahead of the target; a value of another series its own
// length. Other types stand for 0.
int64_t part_length(const Value& target, const Value& range);

// The size of one element of a series' buffer.
inline size_t element_bytes(const Series* s) { return s->kind == SeriesKind::Values ? sizeof(Value) : 1; }

// The largest buffer these natives let one series reach: far beyond what
// scripts use, and well below what the allocator can fail to give, so a
// hostile count gets an error instead of ending the process.
constexpr int64_t max_series_bytes = int64_t(1) << 30;

[[noreturn]] void raise_no_room();
// Raises `no-memory` when the series cannot take `extra` more elements of
// `unit` bytes within the size one buffer may have: hostile counts are
// refused before anything is allocated.
inline void check_room(const Series* s, int64_t extra, int64_t unit) {
    if (extra > 0 && extra > max_series_bytes / unit - s->tail) raise_no_room();
}
inline void check_series_room(const Series* s, int64_t extra) { check_room(s, extra, int64_t(element_bytes(s))); }
// The same for text, whose elements are bytes.
inline void check_text_room(const Series* s, int64_t extra) { check_room(s, extra, 1); }

}  // namespace qv
