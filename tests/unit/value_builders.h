// Short constructors for values in unit tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/calendar.h"
#include "core/series.h"
#include "core/value.h"
#include "text/scanner.h"

namespace qv::builders {

inline Value integer(int64_t n) { return integer_value(n); }
inline Value decimal(double d) { return decimal_value(d); }

inline Value chr(uint8_t c) {
    Value v;
    return set_char(v, c);
}

inline Value text(const char* t, TypeId type = TypeId::String) {
    Value v;
    return make_text(v, type, t);
}

inline Value word(const char* name, TypeId type = TypeId::Word) {
    Value v;
    return set_word(v, type, name);
}

// A tuple of exactly these parts (a 3-part tuple keeps 255 hidden in its fourth byte).
inline Value tuple(std::initializer_list<uint8_t> parts) {
    Value v;
    set_tuple(v, 0, 0, 0, 255);
    v.tuple_len = uint8_t(parts.size());
    int i = 0;
    for (uint8_t p : parts) v.as.tuple[i++] = p;
    return v;
}

inline Value pair(int64_t x, int64_t y) {
    Value v;
    return set_pair(v, x, y);
}

inline Value time_of(int64_t secs, int32_t nanos = 0) {
    Value v;
    return set_time(v, secs, nanos);
}

constexpr int64_t no_time = -1;
inline Value date(int64_t y, int m, int d, int64_t secs = no_time, int32_t zone = 0) {
    Value v;
    // Any negative secs, not only no_time, gives a date without a time: the time flag is off and 0
    // is stored for the seconds.
    return set_date(v, days_from_civil(y, m, d), secs >= 0, secs < 0 ? 0 : secs, 0, zone);
}

inline Value money(int64_t units) {
    Value v;
    return set_money(v, units);
}

inline Value datatype(TypeId id) {
    Value v;
    return set_datatype(v, id);
}

// The block is made first and its type changed afterwards, so the same builder serves other block
// types; items are appended in the order given.
inline Value block(std::initializer_list<Value> items, TypeId type = TypeId::Block) {
    Value v;
    make_block(v);
    v.type = type;
    for (const Value& item : items) series_append_value(v.as.ser.series, item);
    return v;
}

// The value is taken by copy, so only the returned cell has the new index, while it still points
// to the same series.
inline Value at(Value v, int64_t index) {
    v.as.ser.index = index;
    return v;
}

// The block a text loads as.
inline Value loaded(std::string_view text) {
    // No header cell is passed, so no header is returned.
    Value v;
    return load_text(v, text, nullptr);
}

// Element i of a block's series.
inline Value element(const Value& block, int64_t i) { return series_values(block.as.ser.series)[i]; }

}  // namespace qv::builders
