// The value cell and the datatypes.
//
// Every datum is one `Value`, copied whole. The cell keeps the classic fields
// (type id, a word's binding, a series index, a payload) in 32 bytes: an
// 8-byte header and a 24-byte payload union. Rare wide payloads (error cells)
// live out of line. A zero-filled cell is `none`.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qv {

struct Series;
struct Context;
struct Symbol;
struct FunctionRecord;
struct ErrorCell;

// The 41 type ids. Their numbering is part of the language: it indexes
// `type_names`, is what datatype values carry, and some natives test ranges.
enum class TypeId : uint8_t {
    None, Unset, Logic, Integer, Decimal, Char, Tuple, Pair,
    String, Binary, Block, Word, SetWord, GetWord, LitWord, Refinement,
    Paren, Path, File, Url, Email, Issue, Tag, Object,
    Function, Native, Op, Datatype, Error, Time, Date, Money,
    Image, Vector, Bitset, SetPath, GetPath, LitPath, Library, Routine,
    Struct,
    Port,  // a name only: ports are objects, no value carries this id
};

constexpr int type_id_count = 41;    // ids 0..40 that values may carry
constexpr int type_name_count = 42;  // the name table also has "port!"
constexpr int tuple_max = 10;

// Pixels are 4 bytes each: red, green, blue, transparency (0 is opaque).
struct ImageRecord {
    int32_t width;
    int32_t height;
    uint8_t* pixels;
};

struct Value {
    TypeId type;
    uint8_t flags;  // date: has-time flag (bit 0); native: operator bits (see `set_native`)
    union {
        uint8_t tuple_len;      // tuple: number of parts
        uint16_t found_in;      // word: where the lookup of `as.word.found` started (see word_cache.h)
    };
    uint32_t found_epoch;  // word: when `as.word.found` was found; zero in fresh cells
    union Payload {
        // `found`: the slot the word's last lookup found, remembered by the
        // evaluator (see word_cache.h).
        struct { Context* binding; Symbol* name; Value* found; } word;
        struct { Series* series; int64_t index; } ser;  // also bitsets (index 0)
        struct { ImageRecord* image; int64_t index; } img;
        int64_t integer;
        double decimal;
        uint8_t chr;
        uint8_t tuple[16];
        struct { int64_t x, y; } pair;
        struct { int64_t secs; int32_t nanos; } time;
        struct { int64_t day; int64_t secs; int32_t nanos; int32_t zone; } date;
        int64_t money;  // units of 1/10000
        Context* object;
        FunctionRecord* fn;
        TypeId datatype;
        ErrorCell* error;
        void* record;   // library and struct records
        uint64_t raw[3];
    } as;
};
static_assert(sizeof(Value) == 32, "Value must stay compact");

constexpr uint8_t date_has_time = 1;

// Type names, indexed by id (0..41).
extern const char* const type_names[type_name_count];
// The name of a value's type; for a datatype value, the name of the type it stands for.
const char* type_name_of(const Value& v);

// Classification of type ids: datatype classes, one bit each.
namespace type_class {
enum : uint16_t {
    Series = 1, AnyString = 2, AnyBlock = 4, AnyPath = 8, AnyWord = 16, AnyFunction = 32, HasSeries = 64,
    Active = 128,  // evaluates to something else than itself
};
constexpr uint16_t text = Series | AnyString | HasSeries;
constexpr uint16_t block = Series | AnyBlock | HasSeries;
constexpr uint16_t path = AnyBlock | AnyPath | HasSeries;
// Indexed by any byte a type id may hold: ids past the named ones are in no
// class.
constexpr uint16_t of_type[256] = {
    0, 0, 0, 0, 0, 0, 0, 0,                                  // none .. pair
    text, Series | HasSeries, block,                         // string binary block
    AnyWord | Active, AnyWord | Active, AnyWord | Active,    // word set-word get-word
    AnyWord | Active, AnyWord,                               // lit-word refinement
    block | Active, path | Active, text, text,               // paren path file url
    text, text, text, 0,                                     // email issue tag object
    AnyFunction, AnyFunction, 0, 0, 0, 0, 0, 0,              // function .. money
    Series, 0, HasSeries, path | Active, path | Active,      // image .. get-path
    path, 0, AnyFunction,                                    // lit-path library routine
    0, 0,                                                    // struct port
};
inline bool in(TypeId t, uint16_t cls) { return (of_type[static_cast<uint8_t>(t)] & cls) != 0; }
}  // namespace type_class

// string binary block paren file url email issue tag image
inline bool is_series_type(TypeId t) { return type_class::in(t, type_class::Series); }
// text series: string file url email issue tag
inline bool is_any_string(TypeId t) { return type_class::in(t, type_class::AnyString); }
// block paren path set-path get-path lit-path
inline bool is_any_block(TypeId t) { return type_class::in(t, type_class::AnyBlock); }
// path set-path get-path lit-path
inline bool is_any_path(TypeId t) { return type_class::in(t, type_class::AnyPath); }
// word set-word get-word lit-word refinement
inline bool is_any_word(TypeId t) { return type_class::in(t, type_class::AnyWord); }
// function native routine
inline bool is_any_function(TypeId t) { return type_class::in(t, type_class::AnyFunction); }
// payload is `as.ser` (series types but image, plus bitset)
inline bool has_series(TypeId t) { return type_class::in(t, type_class::HasSeries); }

// Truth: none and unset are false, a logic is its flag, everything else true.
inline bool is_truthy(const Value& v) {
    return v.type == TypeId::Logic ? v.as.integer != 0 : v.type > TypeId::Unset;
}

// Constructors: each clears the cell, fills it and returns it.
//
// A cell made of a type id and up to three payload words is written in two
// 16-byte stores: cells are copied in 16-byte halves, and a copy made right
// after the cell was pieced together from smaller stores (as when an
// operator's result or a native's is assigned) cannot take the half from
// them; it waits until they reach the cache.
inline Value& set_cell(Value& out, TypeId type, uint64_t first, uint64_t second = 0, uint64_t third = 0) {
    static_assert(std::endian::native == std::endian::little && offsetof(Value, type) == 0,
                  "the type id is the first byte of the first half");
    using Half = uint64_t __attribute__((vector_size(16)));
    const Half head = {uint64_t(type), first};
    const Half rest = {second, third};
    std::memcpy(static_cast<void*>(&out), &head, sizeof head);
    std::memcpy(reinterpret_cast<char*>(&out) + sizeof head, &rest, sizeof rest);
    return out;
}
// The scalars made on every evaluation step are inline.
inline Value& set_scalar(Value& out, TypeId type, int64_t bits) { return set_cell(out, type, uint64_t(bits)); }
inline Value& set_none(Value& out) { return set_scalar(out, TypeId::None, 0); }
inline Value& set_unset(Value& out) { return set_scalar(out, TypeId::Unset, 0); }
inline Value& set_logic(Value& out, int flag) { return set_scalar(out, TypeId::Logic, flag != 0); }
inline Value& set_integer(Value& out, int64_t n) { return set_scalar(out, TypeId::Integer, n); }
inline Value& set_decimal(Value& out, double d) {
    return set_scalar(out, TypeId::Decimal, std::bit_cast<int64_t>(d));
}
Value& set_char(Value& out, uint8_t c);
Value& set_tuple(Value& out, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
Value& set_pair(Value& out, int64_t x, int64_t y);
Value& set_datatype(Value& out, TypeId id);
// A native's value carries what the evaluator asks of every word after an
// expression: whether its record is an infix operator (`infix_native`),
// with the operator's shortcut for two numbers in the low bits
// (`FunctionRecord::number_op`). Records never change these once made.
constexpr uint8_t infix_native = 0x80;
constexpr uint8_t number_op_bits = 0x7f;
Value& set_native(Value& out, FunctionRecord* record);
// Whether v is the value of an infix native: one load and compare.
static_assert(offsetof(Value, flags) == 1, "a native's operator bits follow its type id");
inline bool is_infix_native(const Value& v) {
    uint16_t head;
    std::memcpy(&head, &v, sizeof head);
    return (head & (infix_native << 8 | 0xff)) == (infix_native << 8 | uint16_t(TypeId::Native));
}
Value& set_function(Value& out, FunctionRecord* record);
Value& set_word(Value& out, TypeId type, std::string_view name);
Value& set_word_symbol(Value& out, TypeId type, Symbol* name, Context* binding);
// Binds a word cell to ctx; the lookup it remembered is forgotten.
inline void rebind_word(Value& word, Context* ctx) {
    word.as.word.binding = ctx;
    word.found_in = 0;
    word.found_epoch = 0;
    word.as.word.found = nullptr;
}
Value& set_time(Value& out, int64_t secs, int32_t nanos);
Value& set_date(Value& out, int64_t day, bool has_time, int64_t secs, int32_t nanos, int32_t zone);
Value& set_money(Value& out, int64_t units);
Value& set_object(Value& out, Context* ctx);
Value& set_series(Value& out, TypeId type, Series* s, int64_t index);
Value& make_string(Value& out, std::string_view text);
Value& make_text(Value& out, TypeId type, std::string_view text);  // file url email issue tag too
Value& make_binary(Value& out, const void* bytes, int64_t length);
Value& make_block(Value& out);
Value& make_image(Value& out, int width, int height);
Value& make_bitset(Value& out);  // 32 zero bytes

// Value-returning shorthands for the common scalars.
inline Value none_value() { return Value{}; }
inline Value unset_value() {
    Value v;
    return set_unset(v);
}
inline Value logic_value(bool flag) {
    Value v;
    return set_logic(v, flag);
}
inline Value integer_value(int64_t n) {
    Value v;
    return set_integer(v, n);
}
inline Value decimal_value(double d) {
    Value v;
    return set_decimal(v, d);
}

}  // namespace qv
