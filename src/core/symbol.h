// Interned word spellings.
//
// Every distinct spelling is stored once; `intern` is a hash lookup. Spellings
// are case-sensitive (Print and print are two symbols), but each symbol knows
// its case-folded twin, so comparing names the way contexts do (ASCII letters
// folded) is one pointer comparison: `same_name(a, b)`.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv {

struct Symbol {
    const char* text;   // private NUL-terminated copy, never freed
    uint32_t length;
    uint32_t id;        // order of first interning
    Symbol* folded;     // the lower-case spelling (itself when already lower case)
};

// Returns the one symbol for this exact spelling, creating it on first use.
Symbol* intern(std::string_view text);

// Case-insensitive comparison of two symbols.
inline bool same_name(const Symbol* a, const Symbol* b) { return a->folded == b->folded; }

// Number of symbols interned so far.
uint32_t symbol_count();

}  // namespace qv
