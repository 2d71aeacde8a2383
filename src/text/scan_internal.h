// Internals shared by the scanner's source files (scanner.cpp, scan_text.cpp,
// scan_number.cpp, scan_word.cpp). Not for use outside src/text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/value.h"

namespace qv::scan {

// Character classes, one bit each, indexed by byte.
enum CharClass : uint8_t {
    Space = 1,      // space, tab, line feed, carriage return
    Delimiter = 2,  // ends a token: white space and " ( ) [ ] { } ;
    Stop = 4,       // a delimiter or the NUL that ends the text
    Digit = 8,
    HexDigit = 16,
    Letter = 32,    // A-Z a-z
    Colon = 64,     // : (a URL's scheme ends with one)
    At = 128,       // @ (an e-mail address holds one)
};

constexpr std::array<uint8_t, 256> make_char_classes() {
    std::array<uint8_t, 256> t{};
    for (char c : std::string_view(" \t\n\r")) t[uint8_t(c)] |= Space | Delimiter | Stop;
    for (char c : std::string_view("\"()[]{};")) t[uint8_t(c)] |= Delimiter | Stop;
    t[0] |= Stop;
    for (int c = '0'; c <= '9'; ++c) t[c] |= Digit | HexDigit;
    for (int c = 'a'; c <= 'f'; ++c) t[c] |= HexDigit;
    for (int c = 'A'; c <= 'F'; ++c) t[c] |= HexDigit;
    for (int c = 'a'; c <= 'z'; ++c) t[c] |= Letter;
    for (int c = 'A'; c <= 'Z'; ++c) t[c] |= Letter;
    t[':'] |= Colon;
    t['@'] |= At;
    return t;
}

inline constexpr std::array<uint8_t, 256> char_classes = make_char_classes();

inline bool has_class(char c, uint8_t cls) { return (char_classes[uint8_t(c)] & cls) != 0; }
inline bool is_space(char c) { return has_class(c, Space); }
inline bool is_stop(char c) { return has_class(c, Stop); }
inline bool is_digit(char c) { return has_class(c, Digit); }
inline bool is_hex_digit(char c) { return has_class(c, HexDigit); }
inline bool is_letter(char c) { return has_class(c, Letter); }
inline bool is_sign(char c) { return c == '+' || c == '-'; }
inline char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c; }
int hex_value(char c);  // 0..15, or -1 for a non-hex character

// A read position in the text. The text ends at `end` or at its first NUL,
// whichever comes first: peeking past `end` gives NUL, so every reader stops
// at a NUL byte inside the view exactly as at the end of the view, and the
// cursor never moves past either.
struct Cursor {
    const char* p;
    const char* end;
    // First '>' or NUL at or after some earlier tag start (or `end`); lets a
    // run of unclosed '<' tokens share one forward search.
    const char* tag_close = nullptr;

    char peek(size_t k = 0) const { return k < size_t(end - p) ? p[k] : '\0'; }
    bool at_end() const { return peek() == '\0'; }
};

// Number of characters from the cursor up to the next delimiter or the end.
size_t token_length(const Cursor& c);

// Skips white space and comments.
void skip_space(Cursor& c);

// Reads one value at a character that is not white space, not a bracket of
// a block or paren and not the end (scanner.cpp handles those).
Value& scan_scalar(Cursor& c, Value& out);

// scan_text.cpp
uint8_t scan_char(Cursor& c);
Value& scan_quoted_string(Cursor& c, Value& out);  // at '"'
Value& scan_braced_string(Cursor& c, Value& out);  // at '{'
Value& scan_hash(Cursor& c, Value& out);           // at '#'
Value& scan_base64(Cursor& c, Value& out);         // at "64#"
Value& scan_file(Cursor& c, Value& out);           // at '%'
bool scan_tag(Cursor& c, Value& out);              // at '<'; false when it is no tag

// scan_number.cpp
bool scan_number(Cursor& c, Value& out);  // at + - . or a digit; false for a word-like token
bool scan_money(Cursor& c, Value& out);   // at '$'; false for a word-like token
int64_t saturated_integer(std::string_view digits, bool negative);  // digits only

// scan_word.cpp
Value& scan_word_like(Cursor& c, Value& out);
Value& scan_letter_token(Cursor& c, Value& out);  // URL, e-mail or word-like
Value& scan_path_segment(Value& out, std::string_view text);

}  // namespace qv::scan
