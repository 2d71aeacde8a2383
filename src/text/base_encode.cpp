/*
 * Turns bytes into base 2, 16 or 64 text. enbase_normalise maps any requested base to one of those
 * three. enbase_size gives the exact text length, so a caller can make room first. enbase_write
 * then fills that room through the matching writer and returns the end. Both public calls
 * normalise the base the same way, so the size and the text written always agree.
 */
#include "text/base_encode.h"

namespace qv {

namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";
constexpr char base64_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

char* write_base2(char* dst, const uint8_t* bytes, size_t n) {
    for (size_t i = 0; i < n; i++)
        for (int bit = 7; bit >= 0; bit--) *dst++ = char('0' + ((bytes[i] >> bit) & 1));
    return dst;
}

char* write_base16(char* dst, const uint8_t* bytes, size_t n) {
    for (size_t i = 0; i < n; i++) {
        *dst++ = hex_digits[bytes[i] >> 4];
        *dst++ = hex_digits[bytes[i] & 15];
    }
    return dst;
}

char* write_base64(char* dst, const uint8_t* bytes, size_t n) {
    size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        // Three bytes form one 24-bit group, which is cut into four 6-bit indices into the
        // alphabet, high bits first.
        uint32_t group = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        *dst++ = base64_alphabet[group >> 18];
        *dst++ = base64_alphabet[(group >> 12) & 63];
        *dst++ = base64_alphabet[(group >> 6) & 63];
        *dst++ = base64_alphabet[group & 63];
    }
    size_t rest = n - i;
    if (rest == 0) return dst;
    // One or two leftover bytes are zero-filled into a group. One byte yields two characters and
    // "==", two bytes yield three characters and "=". For example, n = 4 leaves one byte after the
    // loop.
    uint32_t group = uint32_t(bytes[i]) << 16 | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
    *dst++ = base64_alphabet[group >> 18];
    *dst++ = base64_alphabet[(group >> 12) & 63];
    *dst++ = rest == 2 ? base64_alphabet[(group >> 6) & 63] : '=';
    *dst++ = '=';
    return dst;
}

}  // namespace

int enbase_normalise(int base) { return base == 2 || base == 16 ? base : 64; }

size_t enbase_size(size_t n, int base) {
    switch (enbase_normalise(base)) {
    case 2: return n * 8;
    case 16: return n * 2;
    // (n + 2) / 3 rounds up to whole groups of four characters, padding included. For example, n =
    // 4 gives 2 groups, 8 characters, and n = 0 gives 0.
    default: return (n + 2) / 3 * 4;
    }
}

char* enbase_write(char* dst, const uint8_t* bytes, size_t n, int base) {
    switch (enbase_normalise(base)) {
    case 2: return write_base2(dst, bytes, n);
    case 16: return write_base16(dst, bytes, n);
    default: return write_base64(dst, bytes, n);
    }
}

}  // namespace qv
