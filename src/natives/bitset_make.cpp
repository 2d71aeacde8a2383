// Bitsets from strings and from character-set blocks.
#include <string_view>

#include "core/series.h"
#include "core/symbol.h"
#include "natives/construct.h"

namespace qv {

namespace {

// Bit n lives in byte n >> 3 at position n & 7, so 'A' (65) sets bit 1 of byte 8; numbers outside
// 0-255 are ignored rather than written.
void set_bit(Value& bits, int64_t n) {
    if (n >= 0 && n <= 255) series_bytes(bits.as.ser.series)[n >> 3] |= uint8_t(1 << (n & 7));
}

// Bytes of 128 and above are skipped, so a multi-byte character contributes none of its bytes.
void set_text_bits(Value& bits, std::string_view text) {
    for (unsigned char c : text)
        if (c < 128) set_bit(bits, c);
}

bool is_any_text(const Value& v) { return is_any_string(v.type) && v.as.ser.series; }

// A char or an integer as a bit number; -1 for anything else.
int64_t bit_number(const Value& v) {
    if (v.type == TypeId::Char) return v.as.chr;
    if (v.type == TypeId::Integer && v.as.integer >= 0 && v.as.integer <= 255) return v.as.integer;
    return -1;
}

bool is_range_dash(const Value& v) {
    static Symbol* const dash = intern("-");
    return v.type == TypeId::Word && v.as.word.name == dash;
}

void set_block_bits(Value& bits, const Value& block) {
    const Value* items = value_at(block);
    int64_t n = value_length(block);
    for (int64_t i = 0; i < n; i++) {
        int64_t low = bit_number(items[i]);
        // A range needs a bit number, the word `-` and a second bit number; [#"a" - #"z"] sets 97
        // through 122 and consumes three items. A high below the low sets nothing. Without a valid
        // high, the low is set alone and the dash is then passed over as an unrecognised item.
        if (low >= 0 && i + 2 < n && is_range_dash(items[i + 1]) && bit_number(items[i + 2]) >= 0) {
            for (int64_t b = low, high = bit_number(items[i + 2]); b <= high; b++) set_bit(bits, b);
            i += 2;
        } else if (low >= 0) {
            set_bit(bits, low);
        } else if (is_any_text(items[i])) {
            set_text_bits(bits, text_of(items[i]));
        }
    }
}

}  // namespace

Value& make_bitset_from(Value& out, const Value& spec) {
    // Bits are built in a local and assigned at the end, so out may be the same value as spec.
    Value bits;
    make_bitset(bits);
    if (spec.type == TypeId::String && spec.as.ser.series)
        set_text_bits(bits, text_of(spec));
    else if (spec.type == TypeId::Block && spec.as.ser.series)
        set_block_bits(bits, spec);
    return out = bits;
}

}  // namespace qv
