/*
 * Reads lengths and positions from series values, counting images in pixels with their own index,
 * and turns count arguments into 64-bit integers that saturate instead of overflowing.
 * read_position and clamped_position both start from stored_position, and part_length builds on
 * whole_number and read_position.
 */
#include "natives/series_args.h"

#include <cmath>

#include "core/error.h"
#include "core/series.h"
#include "eval/native.h"

namespace qv {

namespace {

// Bitsets are left out although they carry a series, so their length and position read as 0.
bool holds_series(const Value& v) { return has_series(v.type) && v.type != TypeId::Bitset; }

}  // namespace

int64_t data_length(const Value& v) {
    if (v.type == TypeId::Image) {
        const ImageRecord* img = v.as.img.image;
        // The product is taken in 64 bits, so the pixel count of a large image does not wrap.
        return img ? int64_t(img->width) * img->height : 0;
    }
    if (!holds_series(v) || !v.as.ser.series) return 0;
    return v.as.ser.series->tail;
}

int64_t stored_position(const Value& v) {
    if (v.type == TypeId::Image) return v.as.img.index;
    return holds_series(v) ? v.as.ser.index : 0;
}

int64_t read_position(const Value& v) {
    int64_t pos = stored_position(v);
    return pos < 0 ? 0 : pos;
}

int64_t clamped_position(const Value& v) { return clamp_to(stored_position(v), 0, data_length(v)); }

Value& at_position(Value& out, const Value& v, int64_t position) {
    Value moved = v;
    if (moved.type == TypeId::Image)
        moved.as.img.index = position;
    else
        moved.as.ser.index = position;
    return out = moved;
}

const Value& refinement_value(const Value* args, int count, const char* name) {
    const Value* slot = refinement_given(args, count, name) ? refinement_arg(args, count, name, 0) : nullptr;
    return slot ? *slot : unset_argument;
}

int64_t saturating_add(int64_t a, int64_t b) {
    int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Overflow can only happen in the direction of b's sign, so that sign picks the bound.
    return b > 0 ? INT64_MAX : INT64_MIN;
}

bool whole_number(const Value& v, int64_t& n) {
    if (v.type == TypeId::Integer) {
        n = v.as.integer;
        return true;
    }
    if (v.type != TypeId::Decimal) return false;
    double d = std::trunc(v.as.decimal);
    // NaN gives 0, and out-of-range values saturate before the cast, since converting them to
    // int64_t is undefined: 1e19 gives INT64_MAX.
    n = std::isnan(d) ? 0 : d >= 9223372036854775807.0 ? INT64_MAX : d <= -9223372036854775808.0 ? INT64_MIN : int64_t(d);
    return true;
}

int64_t part_length(const Value& target, const Value& range) {
    int64_t n = 0;
    if (whole_number(range, n)) return n < 0 ? 0 : n;
    if (!is_series_type(range.type)) return 0;
    bool same_series = holds_series(target) && holds_series(range) && range.as.ser.series == target.as.ser.series;
    // With target at 2 and range at 5 in one series the length is 3; a range behind the target
    // gives 0.
    n = same_series ? read_position(range) - read_position(target) : data_length(range) - read_position(range);
    return n < 0 ? 0 : n;
}

void raise_no_room() { raise_error("no-memory", nullptr, nullptr); }

}  // namespace qv
