// Reading and writing single elements: the ordinals, `last`, `pick` and
// `poke`.
#include "core/compare.h"
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "natives/port_series.h"
#include "natives/series_access.h"
#include "natives/series_args.h"
#include "natives/value_parts.h"

namespace qv {

namespace {

// Pixels read as 4-part tuples, even when opaque.
Value& pixel_tuple(Value& out, const uint8_t* p) {
    set_tuple(out, p[0], p[1], p[2], p[3]);
    out.tuple_len = 4;
    return out;
}

uint8_t* pixel_at(const Value& image, int64_t i) { return image.as.img.image->pixels + i * 4; }

// Element i of a series value's data; 0 <= i < data length.
Value& element_at(Value& out, const Value& series, int64_t i) {
    switch (series.type) {
        case TypeId::Image: return pixel_tuple(out, pixel_at(series, i));
        case TypeId::Binary: return set_integer(out, series_bytes(series.as.ser.series)[i]);
        case TypeId::Block:
        case TypeId::Paren: return out = series_values(series.as.ser.series)[i];
        default: return set_char(out, series_bytes(series.as.ser.series)[i]);
    }
}

// Ordinal n of any value: element position + n of a series, a part otherwise.
void ordinal(Value& out, const Value* args, int count, int n) {
    if (n == 0 && port_series_call(out, "first", args, count)) return;
    const Value& v = native_arg(args, count, 0);
    if (!is_series_type(v.type)) {
        value_ordinal(out, v, n);
        return;
    }
    int64_t position = read_position(v), length = data_length(v);
    if (position < length && n < length - position)
        element_at(out, v, position + n);
    else if (n == 0 && position == length && v.type != TypeId::Image)
        raise_error("past-end", nullptr, nullptr);
    else
        set_none(out);
}

// The index of `pick` and `poke`: a number, or true for 1 and false for 2.
bool pick_index(const Value& v, int64_t& n) {
    if (v.type != TypeId::Logic) return whole_number(v, n);
    n = v.as.integer ? 1 : 2;
    return true;
}

// Index n (from 1) of a series value as an element of its data, or -1 when
// out of range. Images count from their first pixel, whatever the position.
int64_t element_index(const Value& series, int64_t n) {
    int64_t first = series.type == TypeId::Image ? 0 : read_position(series);
    return n >= 1 && n <= data_length(series) - first ? first + n - 1 : -1;
}

Value& object_field(Value& out, const Value& object, const Value& key) {
    const Value* field = is_any_word(key.type) && object.as.object ? context_find(object.as.object, key.as.word.name) : nullptr;
    return field ? out = *field : set_none(out);
}

// The byte that `poke` writes into text or a binary. Types whose payload
// is not a small number (series, decimals, dates...) write nothing, except
// that text and binaries give the byte at their position.
bool poke_byte(const Value& data, uint8_t& byte) {
    switch (data.type) {
        case TypeId::Char: byte = data.as.chr; return true;
        case TypeId::Integer:
        case TypeId::Logic: byte = uint8_t(data.as.integer); return true;
        case TypeId::Tuple: byte = data.as.tuple[0]; return true;
        default:
            if (!(is_any_string(data.type) || data.type == TypeId::Binary) || value_length(data) == 0) return false;
            byte = *bytes_at(data);
            return true;
    }
}

// A tuple sets red, green, blue and (from a fourth part) transparency; an
// integer sets the three colours to its low byte, opaque.
bool poke_pixel(uint8_t* p, const Value& data) {
    if (data.type == TypeId::Tuple) {
        for (int i = 0; i < 3; i++) p[i] = tuple_part(data, i);
        p[3] = data.tuple_len >= 4 ? data.as.tuple[3] : 0;
        return true;
    }
    if (data.type != TypeId::Integer) return false;
    p[0] = p[1] = p[2] = uint8_t(data.as.integer);
    p[3] = 0;
    return true;
}

// Writes data at element i of the series; false when nothing is written.
bool poke_element(const Value& series, int64_t i, const Value& data) {
    if (series.type == TypeId::Image) return poke_pixel(pixel_at(series, i), data);
    if (series.type == TypeId::Block || series.type == TypeId::Paren) {
        series_values(series.as.ser.series)[i] = data;
        return true;
    }
    uint8_t byte;
    if (!poke_byte(data, byte)) return false;
    series_bytes(series.as.ser.series)[i] = byte;
    return true;
}

}  // namespace

void native_first(Value& out, Value* args, int count) { ordinal(out, args, count, 0); }
void native_second(Value& out, Value* args, int count) { ordinal(out, args, count, 1); }
void native_third(Value& out, Value* args, int count) { ordinal(out, args, count, 2); }
void native_fourth(Value& out, Value* args, int count) { ordinal(out, args, count, 3); }
void native_fifth(Value& out, Value* args, int count) { ordinal(out, args, count, 4); }
void native_sixth(Value& out, Value* args, int count) { ordinal(out, args, count, 5); }
void native_seventh(Value& out, Value* args, int count) { ordinal(out, args, count, 6); }
void native_eighth(Value& out, Value* args, int count) { ordinal(out, args, count, 7); }
void native_ninth(Value& out, Value* args, int count) { ordinal(out, args, count, 8); }
void native_tenth(Value& out, Value* args, int count) { ordinal(out, args, count, 9); }

// The element before the tail; the position only decides whether there is
// one (none at the tail).
void native_last(Value& out, Value* args, int count) {
    const Value& v = native_arg(args, count, 0);
    if (v.type == TypeId::Tuple) {
        v.tuple_len ? value_ordinal(out, v, v.tuple_len - 1) : set_none(out);
        return;
    }
    bool sequence = is_any_string(v.type) || v.type == TypeId::Binary || v.type == TypeId::Block || v.type == TypeId::Paren;
    int64_t length = data_length(v);
    if (!sequence || length == 0 || read_position(v) == length)
        set_none(out);
    else
        element_at(out, v, length - 1);
}

void native_pick(Value& out, Value* args, int count) {
    if (port_series_call(out, "pick", args, count)) return;
    const Value& v = native_arg(args, count, 0);
    const Value& index = native_arg(args, count, 1);
    if (v.type == TypeId::Object) {
        object_field(out, v, index);
        return;
    }
    int64_t n, i;
    if (!pick_index(index, n) || n < 1)
        set_none(out);
    else if (is_series_type(v.type) && (i = element_index(v, n)) >= 0)
        element_at(out, v, i);
    else if (has_numbered_parts(v.type) && n <= tuple_max)
        value_ordinal(out, v, int(n - 1));
    else
        set_none(out);
}

void native_poke(Value& out, Value* args, int count) {
    const Value& v = native_arg(args, count, 0);
    const Value& index = native_arg(args, count, 1);
    Value data = native_arg(args, count, 2);
    int64_t n, i;
    // False stands for index 2 elsewhere but is out of range for text.
    bool text_false = is_any_string(v.type) && index.type == TypeId::Logic && !index.as.integer;
    if (!pick_index(index, n) || n < 1 || text_false)
        set_none(out);
    else if (is_series_type(v.type) && (i = element_index(v, n)) >= 0)
        poke_element(v, i, data) ? out = data : set_none(out);
    else if (has_numbered_parts(v.type) && n <= tuple_max)
        value_ordinal(out, v, int(n - 1));
    else
        set_none(out);
}

}  // namespace qv
