// Binary-to-text encodings in bases 2, 16 and 64, shared by the molder and
// the `enbase` native. The encoders write into a caller's buffer so that the
// text can go straight into a series without an intermediate copy.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

// Base 2 and 16 are themselves; every other base means 64.
int enbase_normalise(int base);

// Characters that encoding n bytes produces.
size_t enbase_size(size_t n, int base);

// Encodes n bytes at dst and returns the end of the text written (exactly
// enbase_size(n, base) characters, no terminator). Base 16 is upper-case hex,
// base 2 eight digits per byte with the high bit first, base 64 the standard
// alphabet with "=" padding and no line breaks.
char* enbase_write(char* dst, const uint8_t* bytes, size_t n, int base);

}  // namespace qv
