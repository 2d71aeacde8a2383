/*
 * Decides equality and order between any two values and backs the comparison natives with them.
 * values_equal dispatches on the shared type, recursing into blocks under check_stack;
 * compare_values orders numbers, words and a few same-typed kinds and gives 0 for the rest. The
 * minimum and maximum helpers build on compare_values, taking pairs and tuples part by part, and
 * every native reads its arguments through arg.
 */
#include "core/compare.h"

#include <algorithm>
#include <cstring>

#include "core/series.h"
#include "core/stack_guard.h"
#include "core/symbol.h"

namespace qv {

namespace {

template <typename T>
int order(T x, T y) {
    // Yields -1, 0 or 1; with a NaN both tests are false, so the result is 0.
    return (x > y) - (x < y);
}

bool is_number(TypeId t) { return t == TypeId::Integer || t == TypeId::Decimal; }

double as_double(const Value& v) { return v.type == TypeId::Integer ? double(v.as.integer) : v.as.decimal; }

// Unsigned bytes over the shorter length; on a tie the longer is greater.
int order_bytes(const void* x, int64_t nx, const void* y, int64_t ny) {
    int64_t shorter = std::min(nx, ny);
    // memcmp is skipped at length 0, so a null data pointer never reaches it. Example: "ab"
    // against "abc" ties over 2 bytes, then order(2, 3) gives -1.
    int c = shorter > 0 ? std::memcmp(x, y, size_t(shorter)) : 0;
    return c != 0 ? order(c, 0) : order(nx, ny);
}

// Words meet by their case-folded spellings (a name may be missing in a
// hand-made cell).
int order_words(const Value& a, const Value& b) {
    const Symbol* x = a.as.word.name ? a.as.word.name->folded : nullptr;
    const Symbol* y = b.as.word.name ? b.as.word.name->folded : nullptr;
    if (x == y) return 0;
    // Folded symbols are shared, so equal pointers mean the same spelling ignoring case; a missing
    // name orders before a present one, since order(false, true) is -1.
    if (!x || !y) return order(x != nullptr, y != nullptr);
    return order_bytes(x->text, x->length, y->text, y->length);
}

// The moment a date stands for, in seconds. Wide enough that dates far out
// of the calendar's range neither overflow nor alias each other.
__int128 instant(const Value& d) {
    // The zone is scaled by 60 and subtracted: day 0 at 3600 s with zone 60 gives 0, the same
    // instant as day 0 at 0 s with zone 0.
    return __int128(d.as.date.day) * 86400 + d.as.date.secs - __int128(d.as.date.zone) * 60;
}

__int128 total_nanos(const Value& t) { return __int128(t.as.time.secs) * 1000000000 + t.as.time.nanos; }

bool equal_text(const Value& a, const Value& b) {
    int64_t n = value_length(a);
    // Lengths are counted from each value's position, so only the text from there on is compared,
    // byte for byte with case significant.
    return n == value_length(b) && (n == 0 || std::memcmp(bytes_at(a), bytes_at(b), size_t(n)) == 0);
}

bool equal_blocks(const Value& a, const Value& b, bool strict) {
    // The same block at the same place is equal without looking inside, so
    // a block holding itself compares in one step.
    if (a.as.ser.series == b.as.ser.series && value_index(a) == value_index(b)) return true;
    int64_t n = value_length(a);
    if (n != value_length(b)) return false;
    // Runs before recursing into elements through values_equal, so blocks nested without end raise
    // stack-overflow.
    check_stack();
    const Value* x = value_at(a);
    const Value* y = value_at(b);
    for (int64_t i = 0; i < n; i++)
        if (!values_equal(x[i], y[i], strict)) return false;
    return true;
}

int tuple_length(const Value& t) { return std::min<int>(t.tuple_len, tuple_max); }

bool equal_tuples(const Value& a, const Value& b) {
    // Bytes past the stated length are not compared, but the lengths must match, so 1.2.3 never
    // equals 1.2.3.0.
    return a.tuple_len == b.tuple_len && std::memcmp(a.as.tuple, b.as.tuple, size_t(tuple_length(a))) == 0;
}

bool equal_same_type(const Value& a, const Value& b, bool strict) {
    switch (a.type) {
        case TypeId::None:
        case TypeId::Unset: return true;
        case TypeId::Integer:
        case TypeId::Money: return a.as.integer == b.as.integer;
        case TypeId::Decimal: return a.as.decimal == b.as.decimal;
        case TypeId::Char: return a.as.chr == b.as.chr;
        case TypeId::Tuple: return equal_tuples(a, b);
        case TypeId::Pair: return a.as.pair.x == b.as.pair.x && a.as.pair.y == b.as.pair.y;
        case TypeId::String:
        case TypeId::Binary:
        case TypeId::File:
        case TypeId::Url:
        case TypeId::Email:
        case TypeId::Issue:
        case TypeId::Tag: return equal_text(a, b);
        case TypeId::Block:
        // Only here does strict reach the elements, so [1] equals [1.0] unless strict.
        case TypeId::Paren: return equal_blocks(a, b, strict);
        case TypeId::Word:
        case TypeId::SetWord:
        case TypeId::GetWord:
        case TypeId::LitWord:
        case TypeId::Refinement: return order_words(a, b) == 0;
        case TypeId::Time: return a.as.time.secs == b.as.time.secs && a.as.time.nanos == b.as.time.nanos;
        case TypeId::Date: return instant(a) == instant(b);
        default:
            // Objects, functions, images, bitsets, paths, errors...: the same
            // context, record or series (datatypes: the same id).
            return a.as.raw[0] == b.as.raw[0];
    }
}

// The whole text of a string, its position ignored.
int order_strings(const Value& a, const Value& b) {
    const Series* x = a.as.ser.series;
    const Series* y = b.as.ser.series;
    // Reads from the series head with tail as length, so the position is ignored; a missing series
    // counts as empty text.
    return order_bytes(x ? x->data : nullptr, x ? x->tail : 0, y ? y->data : nullptr, y ? y->tail : 0);
}

// Tuples are read over the longer length, hidden bytes included.
int order_tuples(const Value& a, const Value& b) {
    // A three-part tuple made by blank_tuple carries 255 in its fourth byte, so it orders equal to
    // the same parts followed by 255, though equal_tuples calls them unequal.
    int n = std::min(std::max<int>(a.tuple_len, b.tuple_len), 12);
    return order_bytes(a.as.tuple, n, b.as.tuple, n);
}

int order_same_type(const Value& a, const Value& b) {
    switch (a.type) {
        case TypeId::Char: return order(a.as.chr, b.as.chr);
        case TypeId::Pair: {
            int x = order(a.as.pair.x, b.as.pair.x);
            return x != 0 ? x : order(a.as.pair.y, b.as.pair.y);
        }
        case TypeId::Tuple: return order_tuples(a, b);
        case TypeId::Date: return order(instant(a), instant(b));
        case TypeId::Time: return order(total_nanos(a), total_nanos(b));
        case TypeId::Money: return order(a.as.money, b.as.money);
        case TypeId::String: return order_strings(a, b);
        // Other types, binary, file and the other text types among them, order as equal.
        default: return 0;
    }
}

Value& extreme(Value& out, const Value& a, const Value& b, bool largest) {
    // The result is built in r and assigned last, so out may be the same cell as a or b. Example:
    // the minimum of 1x5 and 3x2 is 1x2.
    Value r;
    if (a.type == TypeId::Pair && b.type == TypeId::Pair) {
        auto pick = [largest](int64_t x, int64_t y) { return largest ? std::max(x, y) : std::min(x, y); };
        set_pair(r, pick(a.as.pair.x, b.as.pair.x), pick(a.as.pair.y, b.as.pair.y));
    } else if (a.type == TypeId::Tuple && b.type == TypeId::Tuple) {
        // Parts past either tuple's length read as 0; blank_tuple clamps the length and supplies
        // the hidden 255 for short results.
        blank_tuple(r, std::max(tuple_length(a), tuple_length(b)));
        for (int i = 0; i < r.tuple_len; i++) {
            uint8_t x = tuple_part(a, i), y = tuple_part(b, i);
            r.as.tuple[i] = largest ? std::max(x, y) : std::min(x, y);
        }
    } else {
        int c = compare_values(a, b);
        r = (largest ? c < 0 : c > 0) ? b : a;
    }
    return out = r;
}

Value& block_extreme(Value& out, const Value& block, bool largest) {
    if (!is_any_block(block.type)) return set_none(out);
    const Series* s = block.as.ser.series;
    // The whole series is scanned from its head, whatever the block's position.
    int64_t n = s ? s->tail : 0;
    if (n == 0) return make_block(out);
    const Value* elements = series_values(s);
    int64_t best = 0;
    for (int64_t i = 1; i < n; i++) {
        int c = compare_values(elements[i], elements[best]);
        // The strict test keeps the first of equal elements: the minimum of [3 1 1] is [1 2].
        if (largest ? c > 0 : c < 0) best = i;
    }
    // Copied before make_block rewrites out, which may be the very cell holding block.
    Value found = elements[best];
    make_block(out);
    series_append_value(out.as.ser.series, found);
    series_append_value(out.as.ser.series, integer_value(best + 1));
    return out;
}

const Value unset_slot = unset_value();

// Missing arguments read as unset, so equal? given one argument compares it against unset.
const Value& arg(const Value* args, int count, int i) { return i < count ? args[i] : unset_slot; }

// The types whose sameness is identity of storage and position.
bool is_shared_series(TypeId t) { return is_series_type(t) && t != TypeId::Image; }

}  // namespace

Value& blank_tuple(Value& out, int length) {
    std::memset(&out, 0, sizeof out);
    out.type = TypeId::Tuple;
    out.tuple_len = uint8_t(std::clamp(length, 0, tuple_max));
    if (length <= 3) out.as.tuple[3] = 255;
    return out;
}

uint8_t tuple_part(const Value& t, int i) { return i < tuple_length(t) ? t.as.tuple[i] : 0; }

bool values_equal(const Value& a, const Value& b, bool strict) {
    if (a.type == b.type) return equal_same_type(a, b, strict);
    // Different types are equal only as two numbers compared as doubles, and only when not strict:
    // 1 equals 1.0.
    return !strict && is_number(a.type) && is_number(b.type) && as_double(a) == as_double(b);
}

int compare_values(const Value& a, const Value& b) {
    if (is_number(a.type) && is_number(b.type)) {
        // Two integers compare exactly; going through double would merge distinct values beyond
        // 2^53.
        if (a.type == TypeId::Integer && b.type == TypeId::Integer) return order(a.as.integer, b.as.integer);
        return order(as_double(a), as_double(b));  // NaN orders as equal
    }
    // Any two word kinds order by folded spelling, so a word and a set-word of the same name tie.
    if (is_any_word(a.type) && is_any_word(b.type)) return order_words(a, b);
    return a.type == b.type ? order_same_type(a, b) : 0;
}

Value& value_minimum(Value& out, const Value& a, const Value& b) { return extreme(out, a, b, false); }
Value& value_maximum(Value& out, const Value& a, const Value& b) { return extreme(out, a, b, true); }

Value& block_minimum(Value& out, const Value& block) { return block_extreme(out, block, false); }
Value& block_maximum(Value& out, const Value& block) { return block_extreme(out, block, true); }

void native_equal_q(Value& out, Value* args, int count) {
    set_logic(out, values_equal(arg(args, count, 0), arg(args, count, 1), false));
}

void native_not_equal_q(Value& out, Value* args, int count) {
    set_logic(out, !values_equal(arg(args, count, 0), arg(args, count, 1), false));
}

void native_strict_equal_q(Value& out, Value* args, int count) {
    set_logic(out, values_equal(arg(args, count, 0), arg(args, count, 1), true));
}

void native_strict_not_equal_q(Value& out, Value* args, int count) {
    set_logic(out, !values_equal(arg(args, count, 0), arg(args, count, 1), true));
}

void native_same_q(Value& out, Value* args, int count) {
    const Value& a = arg(args, count, 0);
    const Value& b = arg(args, count, 1);
    // Series other than images are the same only when they share storage and position; images and
    // every other value fall back to strict equality.
    bool same = is_shared_series(a.type) && is_shared_series(b.type)
                    ? a.as.ser.series == b.as.ser.series && a.as.ser.index == b.as.ser.index
                    : values_equal(a, b, true);
    set_logic(out, same);
}

void native_lesser_q(Value& out, Value* args, int count) {
    set_logic(out, compare_values(arg(args, count, 0), arg(args, count, 1)) < 0);
}

void native_greater_q(Value& out, Value* args, int count) {
    set_logic(out, compare_values(arg(args, count, 0), arg(args, count, 1)) > 0);
}

void native_lesser_or_equal_q(Value& out, Value* args, int count) {
    set_logic(out, compare_values(arg(args, count, 0), arg(args, count, 1)) <= 0);
}

void native_greater_or_equal_q(Value& out, Value* args, int count) {
    set_logic(out, compare_values(arg(args, count, 0), arg(args, count, 1)) >= 0);
}

void native_minimum(Value& out, Value* args, int count) {
    value_minimum(out, arg(args, count, 0), arg(args, count, 1));
}

void native_maximum(Value& out, Value* args, int count) {
    value_maximum(out, arg(args, count, 0), arg(args, count, 1));
}

void native_minimum_of(Value& out, Value* args, int count) { block_minimum(out, arg(args, count, 0)); }
void native_maximum_of(Value& out, Value* args, int count) { block_maximum(out, arg(args, count, 0)); }

}  // namespace qv
