// The conversion routine of each `to` target, shared by the files that
// implement them. Each builds the target from any source value.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/value.h"

namespace qv {

// Numbers and scalars (convert_scalars.cpp).
Value& to_logic(Value& out, const Value& v);
Value& to_integer(Value& out, const Value& v);
Value& to_decimal(Value& out, const Value& v);
Value& to_char(Value& out, const Value& v);
Value& to_tuple(Value& out, const Value& v);
Value& to_pair(Value& out, const Value& v);
Value& to_money(Value& out, const Value& v);
Value& to_time(Value& out, const Value& v);
Value& to_date(Value& out, const Value& v);

// Series, words and the rest (convert_series.cpp). `target` is the exact
// type for the routines that serve a family of types.
Value& to_string(Value& out, const Value& v);
Value& to_binary(Value& out, const Value& v);
Value& to_block(Value& out, const Value& v);
Value& to_paren(Value& out, const Value& v);
Value& to_any_word(Value& out, TypeId target, const Value& v);
Value& to_any_path(Value& out, TypeId target, const Value& v);
Value& to_file(Value& out, const Value& v);
// A new url, email, issue, tag or file holding the formed value (for a
// file from a string, the string's text from its position).
Value& to_formed_text(Value& out, TypeId target, const Value& v);
Value& to_object(Value& out, const Value& v);
Value& to_datatype(Value& out, const Value& v);
Value& to_image(Value& out, const Value& v);
Value& to_bitset(Value& out, const Value& v);

// A base-10 integer at the start of text: white space, a sign, digits
// (saturating at the 64-bit limits). Returns the characters used, 0 when
// no digit was read.
size_t read_integer(std::string_view text, int64_t& n);

// A number or char as a whole number: integers as they are, decimals
// rounded half away from zero, chars their code; any other value 0.
int64_t whole_number_of(const Value& v);

// The string's text from its position when v is a string! (other text
// types are formed like any other value).
bool string_text(const Value& v, std::string_view& text);

}  // namespace qv
