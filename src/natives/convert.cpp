// to: the conversion routine of each target type, and to-hex.
#include <cstdio>

#include "natives/args.h"
#include "natives/arith.h"
#include "natives/convert.h"
#include "natives/convert_internal.h"

namespace qv {

namespace {

using Conversion = Value& (*)(Value& out, TypeId target, const Value& v);

// Adapts a routine of one fixed target to the table's shape.
template <Value& (*Convert)(Value&, const Value&)>
Value& fixed(Value& out, TypeId, const Value& v) {
    return Convert(out, v);
}

// One row per target type. The word and path families share a routine that reads the exact target;
// every other routine has one fixed target and goes through `fixed`.
struct ConversionRow {
    TypeId target;
    Conversion convert;
};

constexpr ConversionRow conversions[] = {
    {TypeId::Logic, fixed<to_logic>},        {TypeId::Integer, fixed<to_integer>},
    {TypeId::Decimal, fixed<to_decimal>},    {TypeId::Char, fixed<to_char>},
    {TypeId::Tuple, fixed<to_tuple>},        {TypeId::Pair, fixed<to_pair>},
    {TypeId::String, fixed<to_string>},      {TypeId::Binary, fixed<to_binary>},
    {TypeId::Block, fixed<to_block>},        {TypeId::Paren, fixed<to_paren>},
    {TypeId::Word, to_any_word},             {TypeId::SetWord, to_any_word},
    {TypeId::GetWord, to_any_word},          {TypeId::LitWord, to_any_word},
    {TypeId::Refinement, to_any_word},       {TypeId::Path, to_any_path},
    {TypeId::SetPath, to_any_path},          {TypeId::GetPath, to_any_path},
    {TypeId::LitPath, to_any_path},          {TypeId::File, fixed<to_file>},
    {TypeId::Url, to_formed_text},           {TypeId::Email, to_formed_text},
    {TypeId::Issue, to_formed_text},         {TypeId::Tag, to_formed_text},
    {TypeId::Object, fixed<to_object>},      {TypeId::Datatype, fixed<to_datatype>},
    {TypeId::Time, fixed<to_time>},          {TypeId::Date, fixed<to_date>},
    {TypeId::Money, fixed<to_money>},        {TypeId::Image, fixed<to_image>},
    {TypeId::Bitset, fixed<to_bitset>},
};

// Searches the table in order and returns the first match. A target with no row gives null, and
// convert_to then returns the value unchanged.
Conversion conversion_to(TypeId target) {
    for (const ConversionRow& row : conversions)
        if (row.target == target) return row.convert;
    return nullptr;
}

// Issues and tags are rebuilt from their formed text even from their own type.
bool rebuilt_from_own_type(TypeId t) { return t == TypeId::Issue || t == TypeId::Tag; }

// An unsigned 32-bit number: an integer's low bits, a char's code, a
// decimal rounded half away from zero, anything else 0.
uint32_t hex_number(const Value& v) {
    // The uint32_t conversion keeps the low 32 bits, so -1 gives FFFFFFFF. A decimal is rounded
    // first, so 2.5 gives 3.
    switch (v.type) {
        case TypeId::Integer: return uint32_t(v.as.integer);
        case TypeId::Char: return v.as.chr;
        case TypeId::Decimal: return uint32_t(round_to_int64(v.as.decimal));
        default: return 0;
    }
}

}  // namespace

Value& convert_to(Value& out, TypeId target, const Value& v) {
    Conversion convert = conversion_to(target);
    // The same-type shortcut makes `to integer! 5` copy 5 without calling to_integer. Issues and
    // tags skip the shortcut and are rebuilt by their routine.
    if (!convert || (v.type == target && !rebuilt_from_own_type(target))) return out = v;
    return convert(out, target, v);
}

void native_to(Value& out, Value* args, int count) {
    const Value& type = native_arg(args, count, 0);
    const Value& v = native_arg(args, count, 1);
    // A type argument that is not a datatype leaves v unchanged instead of raising.
    if (type.type == TypeId::Datatype)
        convert_to(out, type.as.datatype, v);
    else
        out = v;
}

void native_to_hex(Value& out, Value* args, int count) {
    char digits[16];
    // hex_number never exceeds 32 bits, so "%08llX" always writes exactly eight uppercase digits
    // plus the terminator, well inside the 16 bytes. 255 gives "000000FF" and -1 gives "FFFFFFFF".
    std::snprintf(digits, sizeof digits, "%08llX", static_cast<unsigned long long>(hex_number(native_arg(args, count, 0))));
    make_text(out, TypeId::Issue, digits);
}

}  // namespace qv
