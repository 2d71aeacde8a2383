/*
 * Implements the system natives that return a fixed value or their first argument, plus `query`,
 * which answers false only for an object whose __kind word is tcp or udp, and `shift`, which
 * shifts two integers as 64-bit values and returns any other data unchanged.
 */
#include "natives/system.h"

#include <string_view>

#include "core/context.h"
#include "core/symbol.h"
#include "natives/args.h"

namespace qv {

namespace {

// A port's kind is the word in its __kind field, spelled exactly.
bool is_network_port(const Value& v) {
    if (v.type != TypeId::Object || !v.as.object) return false;
    const Value* kind = context_find(v.as.object, "__kind");
    if (!kind || kind->type != TypeId::Word) return false;
    std::string_view name = kind->as.word.name->text;
    return name == "tcp" || name == "udp";
}

int64_t shifted(int64_t data, int64_t bits) {
    // The magnitude is found in unsigned arithmetic, so negating the smallest int64 does not
    // overflow, and it is then masked to 0..63; for example, bits = -65 gives 65 & 63 = 1, a right
    // shift by one.
    uint64_t magnitude = (bits < 0 ? 0 - uint64_t(bits) : uint64_t(bits)) & 63;
    // The left shift is done on uint64_t, so bits pushed past the top are dropped rather than
    // overflowing a signed value.
    return bits < 0 ? data >> magnitude : int64_t(uint64_t(data) << magnitude);
}

}  // namespace

void native_first_argument(Value& out, Value* args, int count) { out = native_arg(args, count, 0); }

void native_none(Value& out, Value*, int) { set_none(out); }

void native_true(Value& out, Value*, int) { set_logic(out, 1); }

void native_false(Value& out, Value*, int) { set_logic(out, 0); }

void native_list_env(Value& out, Value*, int) { make_block(out); }

void native_query(Value& out, Value* args, int count) {
    if (is_network_port(native_arg(args, count, 0)))
        set_logic(out, 0);
    else
        set_none(out);
}

void native_shift(Value& out, Value* args, int count) {
    const Value& data = native_arg(args, count, 0);
    const Value& bits = native_arg(args, count, 1);
    if (data.type == TypeId::Integer && bits.type == TypeId::Integer)
        set_integer(out, shifted(data.as.integer, bits.as.integer));
    else
        out = data;
}

}  // namespace qv
