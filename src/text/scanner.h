// The scanner: source text to values.
//
// It never raises an error: malformed input yields the nearest value it can
// build, a stray closing bracket ends the current block, and the text ends
// at its first NUL byte (or at the end of the view). Nesting depth is not
// limited by the machine stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/value.h"

namespace qv {

// Loads every value of the text into a new block (newline flag set) and
// splits off a script header (the word "qelta" in any case followed by a
// block) into *header_out, which is none when there is none. header_out may
// be null.
Value& load_text(Value& out, std::string_view text, Value* header_out);

// Reads one value starting at *pos and advances *pos past it. At the end of
// the text, or at a closing ")" or "]" (which is consumed), the result is
// unset, the end marker.
Value& scan_value(Value& out, std::string_view text, size_t* pos);

// Advances *pos over white space and ";" comments.
void skip_space(std::string_view text, size_t* pos);

// Reads one character of a quoted string or char literal at *pos, decoding
// a "^" escape, and advances *pos past it. At the end of the text it gives 0
// and *pos stays.
uint8_t scan_char(std::string_view text, size_t* pos);

// Characters that end a token: white space and " ( ) [ ] { } ; (the NUL
// that ends a text is not one; callers test for it themselves).
bool is_delimiter(char c);

}  // namespace qv
