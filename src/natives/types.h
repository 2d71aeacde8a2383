// Type tests and logic.
//
// A type test is true exactly for a set of type ids, kept as a bit mask;
// each predicate native is the one test instantiated with its mask. The
// logic natives work on truth (`is_truthy`), not on bits.
#pragma once

#include <cstdint>

#include "core/value.h"
#include "eval/native.h"
#include "natives/args.h"

namespace qv {

// The set of type ids a test accepts.
template <typename... Ids>
constexpr uint64_t type_bits(Ids... ids) {
    // A fold over the ids: each id sets the bit at its numeric value, and the trailing 0 makes an
    // empty call yield 0. Every id used in a mask must be below 64, since shifting a 64-bit one by
    // 64 or more is not defined.
    return ((uint64_t(1) << unsigned(ids)) | ... | uint64_t(0));
}

// Each mask gives a distinct function with its Mask fixed at compile time, so the aliases below
// are plain function pointers of type NativeFn.
template <uint64_t Mask>
void native_type_test(Value& out, Value* args, int count) {
    // Only the type id of the first argument is read; the argument's content is never examined.
    unsigned id = unsigned(native_arg(args, count, 0).type);
    // The id < 64 check keeps Mask >> id defined for ids beyond the mask's width, which then test
    // false. For example, in number? a decimal's bit is shifted down to position 0, and & 1 gives
    // true.
    set_logic(out, id < 64 && (Mask >> id & 1));
}

namespace type_sets {
using T = TypeId;
// The text types share one mask, so a file, url, email, issue or tag passes any-string? as well as
// its own single-type test, while string? accepts String alone.
constexpr uint64_t any_string = type_bits(T::String, T::File, T::Url, T::Email, T::Issue, T::Tag);
// Refinements count as words here, so any-word? is true for a refinement even though word? is not.
constexpr uint64_t any_word = type_bits(T::Word, T::SetWord, T::GetWord, T::LitWord, T::Refinement);
constexpr uint64_t any_path = type_bits(T::Path, T::SetPath, T::GetPath, T::LitPath);
}  // namespace type_sets

// These constants are usable wherever a NativeFn is expected; none of them allocate or touch the
// argument beyond its type.
inline constexpr NativeFn native_none_q = native_type_test<type_bits(TypeId::None)>;
inline constexpr NativeFn native_unset_q = native_type_test<type_bits(TypeId::Unset)>;
inline constexpr NativeFn native_logic_q = native_type_test<type_bits(TypeId::Logic)>;
inline constexpr NativeFn native_integer_q = native_type_test<type_bits(TypeId::Integer)>;
inline constexpr NativeFn native_decimal_q = native_type_test<type_bits(TypeId::Decimal)>;
inline constexpr NativeFn native_number_q = native_type_test<type_bits(TypeId::Integer, TypeId::Decimal)>;
inline constexpr NativeFn native_char_q = native_type_test<type_bits(TypeId::Char)>;
inline constexpr NativeFn native_tuple_q = native_type_test<type_bits(TypeId::Tuple)>;
inline constexpr NativeFn native_pair_q = native_type_test<type_bits(TypeId::Pair)>;
inline constexpr NativeFn native_string_q = native_type_test<type_bits(TypeId::String)>;
inline constexpr NativeFn native_binary_q = native_type_test<type_bits(TypeId::Binary)>;
inline constexpr NativeFn native_block_q = native_type_test<type_bits(TypeId::Block)>;  // also hash? and list?
inline constexpr NativeFn native_word_q = native_type_test<type_bits(TypeId::Word)>;    // also symbol?
inline constexpr NativeFn native_set_word_q = native_type_test<type_bits(TypeId::SetWord)>;
inline constexpr NativeFn native_get_word_q = native_type_test<type_bits(TypeId::GetWord)>;
inline constexpr NativeFn native_lit_word_q = native_type_test<type_bits(TypeId::LitWord)>;
inline constexpr NativeFn native_refinement_q = native_type_test<type_bits(TypeId::Refinement)>;
inline constexpr NativeFn native_any_word_q = native_type_test<type_sets::any_word>;
inline constexpr NativeFn native_paren_q = native_type_test<type_bits(TypeId::Paren)>;
// This accepts Block and Paren only; paths are left to the any-path? mask.
inline constexpr NativeFn native_any_block_q = native_type_test<type_bits(TypeId::Block, TypeId::Paren)>;
inline constexpr NativeFn native_path_q = native_type_test<type_bits(TypeId::Path)>;
inline constexpr NativeFn native_set_path_q = native_type_test<type_bits(TypeId::SetPath)>;
inline constexpr NativeFn native_get_path_q = native_type_test<type_bits(TypeId::GetPath)>;
inline constexpr NativeFn native_lit_path_q = native_type_test<type_bits(TypeId::LitPath)>;
inline constexpr NativeFn native_any_path_q = native_type_test<type_sets::any_path>;
inline constexpr NativeFn native_file_q = native_type_test<type_bits(TypeId::File)>;
inline constexpr NativeFn native_url_q = native_type_test<type_bits(TypeId::Url)>;
inline constexpr NativeFn native_email_q = native_type_test<type_bits(TypeId::Email)>;
inline constexpr NativeFn native_issue_q = native_type_test<type_bits(TypeId::Issue)>;
inline constexpr NativeFn native_tag_q = native_type_test<type_bits(TypeId::Tag)>;
inline constexpr NativeFn native_any_string_q = native_type_test<type_sets::any_string>;
inline constexpr NativeFn native_object_q = native_type_test<type_bits(TypeId::Object)>;
// Because this mask includes Native, function? differs from native? only for user functions, which
// pass function? but not native?.
inline constexpr NativeFn native_function_q = native_type_test<type_bits(TypeId::Function, TypeId::Native)>;
inline constexpr NativeFn native_native_q = native_type_test<type_bits(TypeId::Native)>;
// Routines are accepted only here, not by function? or native?.
inline constexpr NativeFn native_any_function_q =
    native_type_test<type_bits(TypeId::Function, TypeId::Native, TypeId::Routine)>;
inline constexpr NativeFn native_datatype_q = native_type_test<type_bits(TypeId::Datatype)>;
inline constexpr NativeFn native_error_q = native_type_test<type_bits(TypeId::Error)>;
inline constexpr NativeFn native_time_q = native_type_test<type_bits(TypeId::Time)>;
inline constexpr NativeFn native_date_q = native_type_test<type_bits(TypeId::Date)>;
inline constexpr NativeFn native_money_q = native_type_test<type_bits(TypeId::Money)>;
inline constexpr NativeFn native_image_q = native_type_test<type_bits(TypeId::Image)>;
inline constexpr NativeFn native_vector_q = native_type_test<type_bits(TypeId::Vector)>;
inline constexpr NativeFn native_bitset_q = native_type_test<type_bits(TypeId::Bitset)>;
// With a mask of 0, `Mask >> id & 1` is zero for every id, so even an object gives false.
inline constexpr NativeFn native_event_q = native_type_test<0>;  // events are objects: never true

// An operator: a native whose record is marked infix.
void native_op_q(Value& out, Value* args, int count);
// The datatype of a value; an object marked __port gives port!.
void native_type_q(Value& out, Value* args, int count);

// Each logic native returns a logic built from truth values, never one of its arguments, so `and`
// of two truthy non-logic values gives true.
void native_not(Value& out, Value* args, int count);
void native_and(Value& out, Value* args, int count);  // and~
void native_or(Value& out, Value* args, int count);   // or~
void native_xor(Value& out, Value* args, int count);  // xor~

// Integers and decimals; every other type gives false.
void native_even_q(Value& out, Value* args, int count);
void native_odd_q(Value& out, Value* args, int count);
// Decimals are compared with ==, so -0.0 also counts as zero.
void native_zero_q(Value& out, Value* args, int count);
// Both positive? and negative? are false for 0 and 0.0, and also for a NaN decimal, since both
// comparisons fail.
void native_positive_q(Value& out, Value* args, int count);
void native_negative_q(Value& out, Value* args, int count);

}  // namespace qv
