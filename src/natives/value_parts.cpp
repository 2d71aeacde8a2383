/*
 * Answers numbered part requests for values that are not series. `value_ordinal` switches on the
 * type and hands the index to one helper per kind, and each helper gives none past that kind's
 * last part. Tuples yield a byte, pairs x then y, times hours, minutes and fractional seconds, and
 * dates year, month and day. Objects yield a freshly built block of words, of values, or of
 * set-word/value pairs, each skipping any field named self. Functions and structs answer their own
 * parts, and every other type has only part 0, itself.
 */
#include "natives/value_parts.h"

#include "core/calendar.h"
#include "core/context.h"
#include "core/function.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/native.h"
#include "natives/port_series.h"

namespace qv {

namespace {

constexpr int64_t nanos_per_second = 1000000000;

Value& tuple_part_of(Value& out, const Value& t, int n) {
    // An index at or past tuple_len gives none; for example, part 3 of the three-element tuple
    // 1.2.3 is none.
    return n < t.tuple_len ? set_integer(out, t.as.tuple[n]) : set_none(out);
}

Value& pair_part(Value& out, const Value& p, int n) {
    // Index 0 is x and 1 is y; anything above 1 is none.
    if (n > 1) return set_none(out);
    return set_integer(out, n == 0 ? p.as.pair.x : p.as.pair.y);
}

Value& time_part(Value& out, const Value& t, int n) {
    int64_t secs = t.as.time.secs;
    switch (n) {
        case 0: return set_integer(out, secs / 3600);
        case 1: return set_integer(out, secs % 3600 / 60);
        // The seconds carry the nanosecond remainder as a fraction: 3723 secs and 500000000 nanos
        // give 1, 2 and 3.5. Hours are not wrapped at 24.
        case 2: return set_decimal(out, double(secs % 60) + double(t.as.time.nanos) / nanos_per_second);
        default: return set_none(out);
    }
}

Value& date_part(Value& out, const Value& d, int n) {
    // The stored day number is turned into a civil date before the field is picked, so each call
    // does one conversion.
    CivilDate civil = civil_from_days(d.as.date.day);
    switch (n) {
        case 0: return set_integer(out, civil.year);
        case 1: return set_integer(out, civil.month);
        case 2: return set_integer(out, civil.day);
        default: return set_none(out);
    }
}

// --- objects: fields in context order, the `self` field left out

bool is_self(const Symbol* name) {
    // The name is interned once, on first use, and compared with `same_name` rather than by text.
    static Symbol* const self = intern("self");
    return same_name(name, self);
}

Value new_block() {
    Value block;
    return make_block(block);
}

Value word_of(TypeId type, Symbol* name, Context* ctx) {
    Value w;
    return set_word_symbol(w, type, name, ctx);
}

// [self a b ...]: words bound to the object.
Value object_words(const Value& object) {
    Context* ctx = object.as.object;
    Value block = new_block();
    // self is always written first, bound to the object, and any field named self is skipped
    // below, so it appears only once.
    series_append_value(block.as.ser.series, word_of(TypeId::Word, intern("self"), ctx));
    for (int32_t i = 0; i < ctx->count; i++)
        if (!is_self(ctx->names[i])) series_append_value(block.as.ser.series, word_of(TypeId::Word, ctx->names[i], ctx));
    return block;
}

// [object value-of-a value-of-b ...]
Value object_values(const Value& object) {
    Context* ctx = object.as.object;
    Value block = new_block();
    // The object fills the self slot, so element k here lines up with element k of the block from
    // object_words.
    series_append_value(block.as.ser.series, object);
    for (int32_t i = 0; i < ctx->count; i++)
        if (!is_self(ctx->names[i])) series_append_value(block.as.ser.series, ctx->values[i]);
    return block;
}

// [a: value b: value ...]
Value object_fields(const Value& object) {
    Context* ctx = object.as.object;
    Value block = new_block();
    for (int32_t i = 0; i < ctx->count; i++) {
        if (is_self(ctx->names[i])) continue;
        // Each field gives two elements, a set-word bound to the context and then its value.
        series_append_value(block.as.ser.series, word_of(TypeId::SetWord, ctx->names[i], ctx));
        series_append_value(block.as.ser.series, ctx->values[i]);
    }
    return block;
}

Value& object_part(Value& out, const Value& object, int n) {
    // A null context or n above 2 gives none. Each call builds a new block, so adding to or
    // removing from it does not change the object's fields.
    if (!object.as.object || n > 2) return set_none(out);
    switch (n) {
        case 0: return out = object_words(object);
        case 1: return out = object_values(object);
        default: return out = object_fields(object);
    }
}

// --- functions: a user function is its spec and body; a native, operator or
// routine is first of all itself

Value& function_part(Value& out, const Value& f, int n) {
    bool user_function = f.type == TypeId::Function;
    // Part 0 of a user function is not the function itself: n 0 falls through and, like n 2, gets
    // the spec, while n 1 gets the body.
    if (n == 0 && !user_function) return out = f;
    FunctionRecord* record = f.as.fn;
    if (!record || n > 2) return set_none(out);
    return out = n == 1 ? shared_body(record) : function_spec(record);
}

Value& struct_ordinal(Value& out, const Value& record, int n) {
    if (n == 0) return out = record;
    Value part;
    // Parts 1 and 2 come from struct_part when it succeeds; a failed lookup or any higher n gives
    // none.
    return n <= 2 && struct_part(part, record, n) ? out = part : set_none(out);
}

}  // namespace

Value& value_ordinal(Value& out, const Value& v, int n) {
    switch (v.type) {
        case TypeId::Tuple: return tuple_part_of(out, v, n);
        case TypeId::Pair: return pair_part(out, v, n);
        case TypeId::Time: return time_part(out, v, n);
        case TypeId::Date: return date_part(out, v, n);
        case TypeId::Object: return object_part(out, v, n);
        case TypeId::Function:
        case TypeId::Native:
        case TypeId::Routine: return function_part(out, v, n);
        case TypeId::Struct: return struct_ordinal(out, v, n);
        default: return n == 0 ? out = v : set_none(out);
    }
}

// Objects, functions and structs are left out, even though value_ordinal gives them parts past 0.
bool has_numbered_parts(TypeId t) {
    return t == TypeId::Tuple || t == TypeId::Pair || t == TypeId::Time || t == TypeId::Date;
}

}  // namespace qv
