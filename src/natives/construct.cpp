// make: a new value from a datatype and a spec, or from an example value.
#include <algorithm>

#include "core/error.h"
#include "core/series.h"
#include "eval/call.h"
#include "natives/args.h"
#include "natives/arith.h"
#include "natives/construct.h"
#include "natives/convert.h"
#include "natives/convert_internal.h"
#include "natives/datetime.h"
#include "text/molder.h"

namespace qv {

// Null until the foreign-function layer installs them; make_foreign checks for null before
// calling.
NativeFn make_struct_hook = nullptr;
NativeFn make_routine_hook = nullptr;

namespace {

// Room reserved for a series made from an example; it is only a hint, so a
// hostile count is cut down rather than allocated.
constexpr int64_t max_reserved_room = 4096;

const Value& spec_of(const Value* args, int count) { return native_arg(args, count, 1); }
// Reads args[0] as a datatype without checking its type; it is only reached through make_for,
// which is called when args[0] is a datatype.
TypeId target_of(const Value* args) { return args[0].as.datatype; }

bool is_block_spec(const Value& v) { return v.type == TypeId::Block && v.as.ser.series; }

void make_integer(Value& out, Value* args, int count) {
    const Value& spec = spec_of(args, count);
    // Only an integer spec is kept; a decimal or string spec gives 0 rather than being converted.
    out = spec.type == TypeId::Integer ? spec : integer_value(0);
}

void make_decimal(Value& out, Value* args, int count) {
    const Value& spec = spec_of(args, count);
    out = spec.type == TypeId::Decimal ? spec : decimal_value(0.0);
}

void make_as_conversion(Value& out, Value* args, int count) {
    convert_to(out, target_of(args), spec_of(args, count));
}

void make_string_from(Value& out, Value* args, int count) {
    const Value& spec = spec_of(args, count);
    // An integer spec gives an empty string; any other spec is formed into new text.
    if (spec.type == TypeId::Integer)
        make_string(out, "");
    else
        mold_value(out, spec, MoldMode::Form);
}

void make_binary_from(Value& out, Value* args, int count) {
    const Value& spec = spec_of(args, count);
    std::string_view text;
    // Text is copied byte for byte; a binary spec is shared as it is, and anything else gives an
    // empty binary.
    if (string_text(spec, text)) {
        make_binary(out, text.data(), int64_t(text.size()));
    } else if (spec.type == TypeId::Binary && spec.as.ser.series) {
        out = spec;
    } else {
        make_binary(out, nullptr, 0);
    }
}

void make_block_from(Value& out, Value* args, int count) {
    const Value& spec = spec_of(args, count);
    if (is_block_spec(spec)) {
        out = spec;
        return;
    }
    Value spec_copy = spec;  // out may alias the argument
    make_block(out);
    // An integer spec gives an empty block; any other spec becomes its single element, so a word
    // spec gives a one-word block.
    if (spec_copy.type != TypeId::Integer) series_append_value(out.as.ser.series, spec_copy);
}

// A file holds the string's text from its position, or the formed value;
// it is always a new series, also from a file.
void make_file_from(Value& out, Value* args, int count) { to_formed_text(out, TypeId::File, spec_of(args, count)); }

void make_object_value(Value& out, Value* args, int count) { make_object(out, spec_of(args, count)); }

void make_function_value(Value& out, Value* args, int count) {
    Value spec = spec_of(args, count);
    Value body = native_arg(args, count, 2);
    // The body is a local copy so a missing or non-block body can be replaced by an empty block
    // without touching args.
    if (!is_block_spec(body)) make_block(body);
    set_function(out, make_function(spec, body));
}

// hours * 3600 + minutes * 60 + seconds; a fourth element is a count of
// nanoseconds, carried into the seconds when it is a second or more.
void make_time_from(Value& out, Value* args, int count) {
    const Value& spec = spec_of(args, count);
    if (spec.type == TypeId::Time) {
        out = spec;
        return;
    }
    // A non-block spec, or a block of fewer than three items, gives a zero time.
    if (!is_block_spec(spec) || value_length(spec) < 3) {
        set_time(out, 0, 0);
        return;
    }
    const Value* parts = value_at(spec);
    // [1 2 3] gives 3723 seconds; sums wrap instead of overflowing.
    int64_t secs = wrap_add(wrap_add(wrap_mul(whole_number_of(parts[0]), 3600), wrap_mul(whole_number_of(parts[1]), 60)),
                            whole_number_of(parts[2]));
    int64_t nanos = value_length(spec) > 3 ? whole_number_of(parts[3]) : 0;
    constexpr int64_t nanos_per_second = 1000000000;
    // Floor division keeps the nanoseconds in 0 to 999999999. 2500000000 carries 2 and leaves
    // 500000000. -1 carries -1 and leaves 999999999, one nanosecond before the whole second.
    int64_t carried = nanos / nanos_per_second - (nanos % nanos_per_second < 0 ? 1 : 0);
    set_time(out, wrap_add(secs, carried), int32_t(wrap_sub(nanos, wrap_mul(carried, nanos_per_second))));
}

void make_date_from(Value& out, Value* args, int count) {
    const Value& spec = spec_of(args, count);
    if (spec.type == TypeId::Date) {
        out = spec;
    } else if (spec.type == TypeId::Block || spec.type == TypeId::Paren) {
        // A block or paren that date_from_block rejects raises `invalid-arg`; other non-date specs
        // give the zero date.
        if (!date_from_block(out, spec)) raise_error("invalid-arg", "date", nullptr);
    } else {
        set_date(out, 0, false, 0, 0, 0);
    }
}

void make_image_value(Value& out, Value* args, int count) { make_image_from(out, spec_of(args, count)); }

void make_bitset_value(Value& out, Value* args, int count) { make_bitset_from(out, spec_of(args, count)); }

// Structs and routines belong to the foreign-function layer.
void make_foreign(Value& out, Value* args, int count) {
    // Only the Struct and Routine rows lead here, so any target but Struct takes the routine hook.
    NativeFn hook = target_of(args) == TypeId::Struct ? make_struct_hook : make_routine_hook;
    if (!hook) raise_error("native-not-implemented", "make", type_names[int(target_of(args))]);
    hook(out, args, count);
}

void make_datatype_itself(Value& out, Value* args, int) { out = args[0]; }

using MakeFn = void (*)(Value& out, Value* args, int count);

struct MakeRow {
    TypeId target;
    MakeFn make;
};

// Targets missing from the table fall to make_datatype_itself, which gives the datatype value back
// unchanged.
constexpr MakeRow make_rows[] = {
    {TypeId::Integer, make_integer},       {TypeId::Decimal, make_decimal},
    {TypeId::Tuple, make_as_conversion},   {TypeId::Pair, make_as_conversion},
    {TypeId::String, make_string_from},    {TypeId::Binary, make_binary_from},
    {TypeId::Block, make_block_from},      {TypeId::Word, make_as_conversion},
    {TypeId::SetWord, make_as_conversion}, {TypeId::GetWord, make_as_conversion},
    {TypeId::LitWord, make_as_conversion}, {TypeId::Refinement, make_as_conversion},
    {TypeId::File, make_file_from},        {TypeId::Object, make_object_value},
    {TypeId::Function, make_function_value}, {TypeId::Time, make_time_from},
    {TypeId::Date, make_date_from},        {TypeId::Image, make_image_value},
    {TypeId::Bitset, make_bitset_value},   {TypeId::Routine, make_foreign},
    {TypeId::Struct, make_foreign},
};

MakeFn make_for(TypeId target) {
    // Linear search in table order; the first matching row wins.
    for (const MakeRow& row : make_rows)
        if (row.target == target) return row.make;
    return make_datatype_itself;
}

// An empty series like the example, with room for `room` elements.
void make_like(Value& out, const Value& example, const Value& room) {
    // The room is a positive integer spec, else 1, capped at 4096. With a spec of 10000, 4096
    // slots are reserved. The result is always empty at index 0, typed like the example.
    int64_t n = room.type == TypeId::Integer && room.as.integer > 0 ? room.as.integer : 1;
    n = std::min(n, max_reserved_room);
    SeriesKind kind = example.type == TypeId::String ? SeriesKind::Text
                      : example.type == TypeId::Binary ? SeriesKind::Bytes
                                                       : SeriesKind::Values;
    set_series(out, example.type, series_new(kind, n), 0);
}

void make_from_example(Value& out, const Value& example, const Value& spec) {
    // An object example with an object copies it as a prototype, and one without is returned as it
    // is. Strings, binaries, blocks and parens give a fresh empty series. Every other example
    // comes back unchanged and the spec is ignored.
    switch (example.type) {
        case TypeId::Object:
            if (example.as.object) make_object_from(out, example, spec);
            else out = example;
            return;
        case TypeId::String:
        case TypeId::Binary:
        case TypeId::Block:
        case TypeId::Paren:
            make_like(out, example, spec);
            return;
        default:
            out = example;
    }
}

}  // namespace

void native_make(Value& out, Value* args, int count) {
    const Value& kind = native_arg(args, count, 0);
    if (kind.type == TypeId::Datatype)
        make_for(kind.as.datatype)(out, args, count);
    else
        make_from_example(out, kind, spec_of(args, count));
}

}  // namespace qv
