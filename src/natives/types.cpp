/*
 * Implements the type-inspection and logic natives that are not plain mask tests. `type?` reports
 * port! for an object carrying a true __port field. The logic natives combine the `is_truthy`
 * results of the first one or two arguments and always return a logic. The number predicates share
 * `number_test`, which sends an integer or a decimal to its own check and answers false for any
 * other type.
 */
#include "natives/types.h"

#include "core/context.h"

namespace qv {

namespace {

const Value& first(const Value* args, int count) { return native_arg(args, count, 0); }

bool first_truthy(const Value* args, int count) { return is_truthy(native_arg(args, count, 0)); }
bool second_truthy(const Value* args, int count) { return is_truthy(native_arg(args, count, 1)); }

// Ports are objects; the port layer marks them with __port: true.
bool is_port_object(const Value& v) {
    if (v.type != TypeId::Object || !v.as.object) return false;
    const Value* mark = context_find(v.as.object, "__port");
    // The mark must be a logic holding a nonzero value; a __port field of another type, or a false
    // one, leaves `type?` reporting object!.
    return mark && mark->type == TypeId::Logic && mark->as.integer;
}

using IntegerTest = bool (*)(int64_t);
using DecimalTest = bool (*)(double);

// Only Integer and Decimal reach a check; the integer check sees the int64 and the decimal check
// sees the double, with no conversion between them.
void number_test(Value& out, const Value& v, IntegerTest on_integer, DecimalTest on_decimal) {
    if (v.type == TypeId::Integer)
        set_logic(out, on_integer(v.as.integer));
    else if (v.type == TypeId::Decimal)
        set_logic(out, on_decimal(v.as.decimal));
    else
        set_logic(out, 0);
}

// This is the decimal check for `even?` and `odd?`, so 4.0 is neither even nor odd.
bool never(double) { return false; }

}  // namespace

void native_op_q(Value& out, Value* args, int count) {
    const Value& v = first(args, count);
    set_logic(out, is_infix_native(v));
}

void native_type_q(Value& out, Value* args, int count) {
    const Value& v = first(args, count);
    set_datatype(out, is_port_object(v) ? TypeId::Port : v.type);
}

void native_not(Value& out, Value* args, int count) { set_logic(out, !first_truthy(args, count)); }

void native_and(Value& out, Value* args, int count) {
    // Both arguments are already values in args, so the short-circuit only skips the truth test of
    // the second one.
    set_logic(out, first_truthy(args, count) && second_truthy(args, count));
}

void native_or(Value& out, Value* args, int count) {
    set_logic(out, first_truthy(args, count) || second_truthy(args, count));
}

void native_xor(Value& out, Value* args, int count) {
    set_logic(out, first_truthy(args, count) != second_truthy(args, count));
}

void native_even_q(Value& out, Value* args, int count) {
    // Bit 0 of the two's-complement value decides parity, so negatives work too: -3 & 1 is 1, so
    // -3 is odd.
    number_test(out, first(args, count), [](int64_t n) { return (n & 1) == 0; }, never);
}

void native_odd_q(Value& out, Value* args, int count) {
    number_test(out, first(args, count), [](int64_t n) { return (n & 1) != 0; }, never);
}

void native_zero_q(Value& out, Value* args, int count) {
    number_test(out, first(args, count), [](int64_t n) { return n == 0; }, [](double d) { return d == 0.0; });
}

void native_positive_q(Value& out, Value* args, int count) {
    number_test(out, first(args, count), [](int64_t n) { return n > 0; }, [](double d) { return d > 0.0; });
}

void native_negative_q(Value& out, Value* args, int count) {
    number_test(out, first(args, count), [](int64_t n) { return n < 0; }, [](double d) { return d < 0.0; });
}

}  // namespace qv
