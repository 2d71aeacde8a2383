// The molder's entry points and the table that picks each type's writer.
#include <array>

#include "text/mold_internal.h"

namespace qv {

namespace {

using mold::Molder;
using mold::put;

// The fallback struct writer: it ignores the value and always writes the same text for a struct
// with no fields.
void mold_struct_without_fields(Series* out, const Value&) { put(out, "make struct! [] []"); }

// The table's Struct entry calls through this pointer each time it molds, so a writer installed
// later by set_struct_molder still takes effect even though the table is fixed at compile time.
StructMolder struct_molder = mold_struct_without_fields;

// Writes "?" for any type the table leaves unset, and for type ids beyond the table's size.
void mold_unknown(Series* out, const Value&, MoldMode) { put(out, '?'); }

// Built at compile time; every slot starts as mold_unknown, so any type without an explicit entry
// still has a writer.
constexpr std::array<Molder, type_id_count> molders = [] {
    std::array<Molder, type_id_count> table{};
    table.fill(mold_unknown);
    auto set = [&table](TypeId type, Molder molder) { table[size_t(type)] = molder; };
    set(TypeId::None, [](Series* out, const Value&, MoldMode) { put(out, "none"); });
    set(TypeId::Unset, [](Series* out, const Value&, MoldMode) { put(out, "unset"); });
    set(TypeId::Logic, mold::mold_logic);
    set(TypeId::Integer, mold::mold_integer);
    set(TypeId::Decimal, mold::mold_decimal);
    set(TypeId::Char, mold::mold_char);
    set(TypeId::Tuple, mold::mold_tuple);
    set(TypeId::Pair, mold::mold_pair);
    // All six text-like types share one writer, which is handed the value itself, type included.
    for (TypeId text : {TypeId::String, TypeId::File, TypeId::Url, TypeId::Email, TypeId::Issue, TypeId::Tag})
        set(text, mold::mold_any_string);
    set(TypeId::Binary, mold::mold_binary);
    set(TypeId::Block, mold::mold_block);
    set(TypeId::Paren, mold::mold_block);
    for (TypeId word : {TypeId::Word, TypeId::SetWord, TypeId::GetWord, TypeId::LitWord, TypeId::Refinement})
        set(word, mold::mold_word);
    for (TypeId path : {TypeId::Path, TypeId::SetPath, TypeId::GetPath, TypeId::LitPath})
        set(path, mold::mold_path);
    set(TypeId::Object, mold::mold_object);
    set(TypeId::Function, mold::mold_function);
    set(TypeId::Native, [](Series* out, const Value&, MoldMode) { put(out, "?native"); });
    set(TypeId::Datatype, mold::mold_datatype);
    set(TypeId::Error, mold::mold_error);
    set(TypeId::Time, mold::mold_time);
    set(TypeId::Date, mold::mold_date);
    set(TypeId::Money, mold::mold_money);
    set(TypeId::Image, mold::mold_image);
    set(TypeId::Bitset, mold::mold_bitset);
    set(TypeId::Library, [](Series* out, const Value&, MoldMode) { put(out, "library"); });
    set(TypeId::Routine, [](Series* out, const Value&, MoldMode) { put(out, "routine"); });
    set(TypeId::Struct, [](Series* out, const Value& v, MoldMode) { struct_molder(out, v); });
    return table;
}();

Series* new_text() { return series_new(SeriesKind::Text, 32); }

}  // namespace

// A null writer puts back the fallback, so struct_molder is never null when the Struct entry calls
// it.
void set_struct_molder(StructMolder molder) { struct_molder = molder ? molder : mold_struct_without_fields; }

void mold_append(Series* out, const Value& v, MoldMode mode) {
    // A value that views the output itself (appending a string to itself) is
    // molded aside first: the output may move while it is being read.
    if (has_series(v.type) && v.as.ser.series == out) {
        // A fresh series can never be the one v views, so the recursive call skips this branch and
        // molds normally.
        Series* aside = new_text();
        mold_append(aside, v, mode);
        put(out, std::string_view(series_text(aside), size_t(aside->tail)));
        return;
    }
    // A type id past the end of the table falls back to mold_unknown instead of indexing out of
    // range.
    size_t type = size_t(v.type);
    (type < molders.size() ? molders[type] : mold_unknown)(out, v, mode);
}

Value& mold_value(Value& out, const Value& v, MoldMode mode) {
    Series* text = new_text();
    mold_append(text, v, mode);
    return set_series(out, TypeId::String, text, 0);
}

Value& mold_only(Value& out, const Value& v) {
    bool bracketed = v.type == TypeId::Block || v.type == TypeId::Paren;
    mold_value(out, v, MoldMode::Mold);
    Series* text = out.as.ser.series;
    // The check on tail guards very short output; for "[a b]" (tail 5) the last byte is removed
    // first, then the first, leaving "a b".
    if (bracketed && text->tail >= 2) {
        series_remove(text, text->tail - 1, 1);
        series_remove(text, 0, 1);
    }
    return out;
}

// The local Value only carries the new series, which the heap owns, so the returned text outlives
// this call.
const char* form_cstr(const Value& v) {
    Value text;
    return series_text(mold_value(text, v, MoldMode::Form).as.ser.series);
}

const char* mold_cstr(const Value& v) {
    Value text;
    return series_text(mold_value(text, v, MoldMode::Mold).as.ser.series);
}

}  // namespace qv
