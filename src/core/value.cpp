/*
 * Defines the type-name table and the constructors that are not inline. Most of them write a cell
 * with `set_cell` from a type id and up to three payload words, such as record or symbol addresses
 * and indexes. Tuple, date and image cells are zero-filled first and then written field by field.
 * The `make_` functions allocate a fresh series or image record and return a cell pointing at it
 * from index 0.
 */
#include "core/value.h"

#include <cstring>

#include "core/alloc.h"
#include "core/function.h"
#include "core/series.h"
#include "core/symbol.h"

namespace qv {

// Indexed by `TypeId`: "port!" sits at 41, although no value carries that id.
const char* const type_names[type_name_count] = {
    "none!", "unset!", "logic!", "integer!", "decimal!", "char!", "tuple!", "pair!",
    "string!", "binary!", "block!", "word!", "set-word!", "get-word!", "lit-word!", "refinement!",
    "paren!", "path!", "file!", "url!", "email!", "issue!", "tag!", "object!",
    "function!", "native!", "op!", "datatype!", "error!", "time!", "date!", "money!",
    "image!", "vector!", "bitset!", "set-path!", "get-path!", "lit-path!", "library!", "routine!",
    "struct!", "port!",
};

const char* type_name_of(const Value& v) {
    // For a datatype value, the name looked up is that of the type it carries.
    int id = int(v.type == TypeId::Datatype ? v.as.datatype : v.type);
    // An id byte past the table, such as 200, gives "?" rather than reading out of bounds.
    return id < type_name_count ? type_names[id] : "?";
}

namespace {

// Zeroing the whole cell leaves unused payload bytes, `flags` and the word lookup fields at zero,
// as in a none cell.
Value& cleared(Value& out, TypeId type) {
    std::memset(&out, 0, sizeof out);
    out.type = type;
    return out;
}

uint64_t address(const void* p) { return uint64_t(reinterpret_cast<uintptr_t>(p)); }

}  // namespace


Value& set_char(Value& out, uint8_t c) { return set_cell(out, TypeId::Char, c); }

Value& set_tuple(Value& out, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    cleared(out, TypeId::Tuple);
    out.as.tuple[0] = r;
    out.as.tuple[1] = g;
    out.as.tuple[2] = b;
    out.as.tuple[3] = a;
    // An alpha of 255 makes a 3-part tuple: (1, 2, 3, 255) gives length 3, though the fourth byte
    // still holds 255.
    out.tuple_len = a == 255 ? 3 : 4;
    return out;
}

Value& set_pair(Value& out, int64_t x, int64_t y) { return set_cell(out, TypeId::Pair, uint64_t(x), uint64_t(y)); }

Value& set_datatype(Value& out, TypeId id) { return set_cell(out, TypeId::Datatype, uint64_t(id)); }

Value& set_native(Value& out, FunctionRecord* record) {
    set_cell(out, TypeId::Native, address(record));
    // Only infix records set `flags`; otherwise the zero header from `set_cell` stays.
    if (record && record->infix) out.flags = uint8_t(infix_native | (record->number_op & number_op_bits));
    return out;
}

Value& set_function(Value& out, FunctionRecord* record) { return set_cell(out, TypeId::Function, address(record)); }

Value& set_word(Value& out, TypeId type, std::string_view name) {
    return set_word_symbol(out, type, intern(name), nullptr);
}

Value& set_word_symbol(Value& out, TypeId type, Symbol* name, Context* binding) {
    // Binding goes in the first payload word and name in the second; `found` and its header fields
    // start at zero.
    return set_cell(out, type, address(binding), address(name));
}

Value& set_time(Value& out, int64_t secs, int32_t nanos) {
    return set_cell(out, TypeId::Time, uint64_t(secs), uint32_t(nanos));
}

Value& set_date(Value& out, int64_t day, bool has_time, int64_t secs, int32_t nanos, int32_t zone) {
    cleared(out, TypeId::Date);
    out.as.date.day = day;
    out.as.date.zone = zone;
    // Without a time, secs, nanos and the flag stay zero from `cleared`.
    if (has_time) {
        out.flags = date_has_time;
        out.as.date.secs = secs;
        out.as.date.nanos = nanos;
    }
    return out;
}

Value& set_money(Value& out, int64_t units) { return set_cell(out, TypeId::Money, uint64_t(units)); }

Value& set_object(Value& out, Context* ctx) { return set_cell(out, TypeId::Object, address(ctx)); }

Value& set_series(Value& out, TypeId type, Series* s, int64_t index) {
    return set_cell(out, type, address(s), uint64_t(index));
}

Value& make_text(Value& out, TypeId type, std::string_view text) {
    // The extra element leaves room for the NUL after the tail: "abc" takes capacity 4, tail 3.
    Series* s = series_new(SeriesKind::Text, int64_t(text.size()) + 1);
    series_append_text(s, text);
    return set_series(out, type, s, 0);
}

Value& make_string(Value& out, std::string_view text) { return make_text(out, TypeId::String, text); }

Value& make_binary(Value& out, const void* bytes, int64_t length) {
    if (length < 0) length = 0;
    // Capacity must be at least 1, so an empty binary still asks for one byte.
    Series* s = series_new(SeriesKind::Bytes, length > 1 ? length : 1);
    series_append_bytes(s, bytes, length);
    return set_series(out, TypeId::Binary, s, 0);
}

Value& make_block(Value& out) { return set_series(out, TypeId::Block, series_new(SeriesKind::Values, 8), 0); }

Value& make_bitset(Value& out) {
    Series* s = series_new(SeriesKind::Bytes, 32);
    // The tail is set directly, so all 32 bytes (256 bits) count as the bitset's length.
    s->tail = 32;
    return set_series(out, TypeId::Bitset, s, 0);
}

Value& make_image(Value& out, int width, int height) {
    cleared(out, TypeId::Image);
    // The record is traced because it points at `pixels`; the pixels hold no pointers, so they are
    // atomic.
    auto* img = static_cast<ImageRecord*>(alloc_traced(sizeof(ImageRecord)));
    // Sizes below 1 become 1: a 0-by-5 request gives 1 by 5, which is 20 bytes.
    img->width = width < 1 ? 1 : width;
    img->height = height < 1 ? 1 : height;
    img->pixels = static_cast<uint8_t*>(alloc_atomic(size_t(img->width) * size_t(img->height) * 4));
    out.as.img.image = img;
    return out;
}

}  // namespace qv
