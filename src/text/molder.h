// The molder: values to text. Mold gives source text that loads back to an
// equal value for most types; form gives display text (strings without
// quotes, blocks without brackets).
#pragma once

#include <string_view>

#include "core/value.h"

namespace qv {

enum class MoldMode { Form = 0, Mold = 1 };

// A new string! holding the molded or formed value.
Value& mold_value(Value& out, const Value& v, MoldMode mode);
// Appends the molded or formed value to a text series.
void mold_append(Series* out, const Value& v, MoldMode mode);
// Appends one character escaped as inside a quoted string.
void mold_char_escape(Series* out, uint8_t c);
// The formed value as a NUL-terminated text owned by the heap.
const char* form_cstr(const Value& v);
// The molded value as a NUL-terminated text owned by the heap.
const char* mold_cstr(const Value& v);
// A new string! holding the mold of v without the outer brackets of a block
// or paren (what `mold/only` gives).
Value& mold_only(Value& out, const Value& v);

// Struct records belong to the foreign-function layer, which installs the
// routine that writes them; until it does, a struct molds as one without
// fields.
using StructMolder = void (*)(Series* out, const Value& v);
void set_struct_molder(StructMolder molder);

}  // namespace qv
