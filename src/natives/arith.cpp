/*
 * Binary arithmetic over the runtime's value types, plus negation and absolute value. `arith_op`
 * sends two integers or two decimals straight to their handlers; any other pair goes through a
 * table indexed by the kinds of the first and second operand, and an empty cell raises
 * `cannot-use`. Each handler writes its result into `out`, using the wrapping helpers for
 * whole-number work and `round_to_int64` or `trunc_to_int64` where a decimal becomes a whole
 * count. The natives read their arguments through `arg`, so a missing argument reads as unset,
 * falls in the `Other` row and raises `cannot-use`.
 */
#include "natives/arith.h"

#include <algorithm>
#include <cmath>

#include "core/compare.h"
#include "core/error.h"
#include "natives/datetime.h"

namespace qv {

namespace {

using Op = ArithOp;

// Never returns, so a handler that calls it writes nothing to `out`.
[[noreturn]] void divide_by_zero() { raise_error("divide-by-zero", nullptr, nullptr); }

// A type id past the name table gives "?" instead of a read beyond the table.
const char* type_name(TypeId t) { return size_t(t) < type_name_count ? type_names[size_t(t)] : "?"; }

// The type named in the error is the second operand's after the types that
// lead an operation (numbers, times, dates, money), the first one's otherwise.
[[noreturn]] void cannot_use(const Value& a, const Value& b, Op op) {
    // For example, a date multiplied by 2 names the integer type, while a pair raised to a power
    // names the pair type.
    bool second_named = a.type == TypeId::Integer || a.type == TypeId::Decimal || a.type == TypeId::Time ||
                        a.type == TypeId::Date || a.type == TypeId::Money;
    raise_error("cannot-use", arith_op_name(op), type_name(second_named ? b.type : a.type));
}

// Only integers and decimals are passed here; any other type would be read as a decimal.
double as_double(const Value& n) { return n.type == TypeId::Integer ? double(n.as.integer) : n.as.decimal; }

// A number as a whole count: exact for an integer, rounded or truncated for a decimal.
int64_t rounded(const Value& n) { return n.type == TypeId::Integer ? n.as.integer : round_to_int64(n.as.decimal); }
// For example, -2.5 is rounded to -3 (halves away from zero) but truncated to -2.
int64_t truncated(const Value& n) { return n.type == TypeId::Integer ? n.as.integer : trunc_to_int64(n.as.decimal); }

// The upper bound is exclusive because 2^63 itself does not fit in int64_t; NaN fails both
// comparisons and so never fits.
bool fits_int64(double x) { return x >= -9223372036854775808.0 && x < 9223372036854775808.0; }

uint8_t clamp_byte(int64_t v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }
// `!(v > 0)` sends NaN as well as zero and negatives to 0.
uint8_t clamp_byte(double v) { return uint8_t(!(v > 0) ? 0 : v > 255 ? 255 : v); }

// --- numbers

void divide_integers(Value& out, int64_t x, int64_t y) {
    // Checked before `wrap_rem`, which would otherwise be handed a zero divisor.
    if (y == 0) divide_by_zero();
    // An exact quotient stays an integer (6 / 3 gives 2); any other gives a decimal (7 / 2 gives
    // 3.5).
    if (wrap_rem(x, y) == 0)
        set_integer(out, wrap_div(x, y));
    else
        set_decimal(out, double(x) / double(y));
}

void integers(Value& out, const Value& a, const Value& b, Op op) {
    int64_t x = a.as.integer, y = b.as.integer;
    switch (op) {
        case Op::Add: set_integer(out, wrap_add(x, y)); return;
        case Op::Subtract: set_integer(out, wrap_sub(x, y)); return;
        case Op::Multiply: set_integer(out, wrap_mul(x, y)); return;
        case Op::Divide: divide_integers(out, x, y); return;
        case Op::Remainder:
            if (y == 0) divide_by_zero();
            set_integer(out, wrap_rem(x, y));
            return;
        // Power is always a decimal, even for integers: 2 to the power 3 gives 8.0.
        case Op::Power: set_decimal(out, std::pow(double(x), double(y))); return;
    }
    // Reached only for an `op` outside the enumerators, since every case above returns.
    cannot_use(a, b, op);
}

// Two numbers, at least one of them a decimal.
void decimals(Value& out, const Value& a, const Value& b, Op op) {
    // The table also sends mixed integer and decimal pairs here, so the integer side is widened.
    double x = as_double(a), y = as_double(b);
    switch (op) {
        case Op::Add: set_decimal(out, x + y); return;
        case Op::Subtract: set_decimal(out, x - y); return;
        case Op::Multiply: set_decimal(out, x * y); return;
        case Op::Divide:
            if (y == 0.0) divide_by_zero();  // a NaN divisor divides
            set_decimal(out, x / y);
            return;
        // Unlike Divide, a zero divisor raises no error here; `std::fmod` gives NaN, and its
        // result keeps the sign of x.
        case Op::Remainder: set_decimal(out, std::fmod(x, y)); return;
        case Op::Power: set_decimal(out, std::pow(x, y)); return;
    }
    cannot_use(a, b, op);
}

void char_integer(Value& out, const Value& c, const Value& n, Op op) {
    // Only the low 8 bits of the integer count, and the sum wraps: char 250 plus 10 gives 4, and
    // adding 256 changes nothing.
    uint8_t step = uint8_t(n.as.integer);
    if (op == Op::Add) set_char(out, uint8_t(c.as.chr + step));
    else if (op == Op::Subtract) set_char(out, uint8_t(c.as.chr - step));
    else cannot_use(c, n, op);
}

// --- tuples

// One byte with a whole number; computed wide, so only the clamp limits it.
uint8_t tuple_byte(uint8_t byte, int64_t n, double d, Op op) {
    // Widened to 128 bits so that `b * n` cannot overflow for any int64 n before the clamp: 200
    // times 2^62 clamps to 255.
    __int128 b = byte;
    switch (op) {
        case Op::Add: return uint8_t(std::clamp<__int128>(b + n, 0, 255));
        case Op::Subtract: return uint8_t(std::clamp<__int128>(b - n, 0, 255));
        case Op::Multiply: return uint8_t(std::clamp<__int128>(b * n, 0, 255));
        // Uses the number as a decimal, floored: byte 10 divided by 3 gives 3; a negative divisor
        // clamps to 0, and a zero one gives 0 rather than an error.
        case Op::Divide: return d == 0.0 ? 0 : clamp_byte(std::floor(byte / d));
        case Op::Remainder: return n == 0 ? 0 : clamp_byte(wrap_rem(byte, n));
        // Power leaves each byte as it was.
        case Op::Power: break;
    }
    return byte;
}

void tuple_number(Value& out, const Value& t, const Value& n, Op op) {
    Value r;
    blank_tuple(r, t.tuple_len);
    // Add, subtract, multiply and remainder use the truncated whole, divide the decimal: 1.2.3
    // plus 2.9 gives 3.4.5.
    int64_t whole = truncated(n);
    double d = as_double(n);
    for (int i = 0; i < r.tuple_len; i++) r.as.tuple[i] = tuple_byte(t.as.tuple[i], whole, d, op);
    out = r;
}

// Byte pairs of two tuples: sums and differences wrap, products clamp.
uint8_t tuple_bytes(int x, int y, Op op) {
    // For example 200 + 100 wraps to 44 while 200 * 2 clamps to 255; a zero byte divisor gives 0
    // and power gives 0.
    switch (op) {
        case Op::Add: return uint8_t(x + y);
        case Op::Subtract: return uint8_t(x - y);
        case Op::Multiply: return uint8_t(std::min(x * y, 255));
        case Op::Divide: return uint8_t(y ? x / y : 0);
        case Op::Remainder: return uint8_t(y ? x % y : 0);
        case Op::Power: break;
    }
    return 0;
}

void tuples(Value& out, const Value& a, const Value& b, Op op) {
    Value r;
    // The result is as long as the longer tuple.
    blank_tuple(r, std::max(a.tuple_len, b.tuple_len));
    for (int i = 0; i < r.tuple_len; i++) r.as.tuple[i] = tuple_bytes(tuple_part(a, i), tuple_part(b, i), op);
    out = r;
}

// A number times a tuple scales each byte; products above 255 clamp, negative
// ones keep their low 8 bits.
void number_tuple(Value& out, const Value& n, const Value& t, Op op) {
    // Only multiply may take the number first: 2 + 1.2.3 raises `cannot-use`.
    if (op != Op::Multiply) cannot_use(n, t, op);
    Value r;
    blank_tuple(r, t.tuple_len);
    double factor = as_double(n);
    for (int i = 0; i < r.tuple_len; i++) {
        double product = t.as.tuple[i] * factor;
        // For example, 100 times 3 gives 300 and clamps to 255; 10 times 0.25 gives 2.5 and rounds
        // to 3; -5 is cast to 251.
        r.as.tuple[i] = uint8_t(round_to_int64(product > 255 ? 255 : product));
    }
    out = r;
}

// --- pairs

void pair_number(Value& out, const Value& p, const Value& n, Op op) {
    int64_t x = p.as.pair.x, y = p.as.pair.y;
    double d = as_double(n);
    switch (op) {
        // Add and subtract move both coordinates by the rounded number; multiply and divide scale
        // each and truncate, so 3x4 times 1.5 gives 4x6.
        case Op::Add: set_pair(out, wrap_add(x, rounded(n)), wrap_add(y, rounded(n))); return;
        case Op::Subtract: set_pair(out, wrap_sub(x, rounded(n)), wrap_sub(y, rounded(n))); return;
        case Op::Multiply: set_pair(out, trunc_to_int64(double(x) * d), trunc_to_int64(double(y) * d)); return;
        case Op::Divide: set_pair(out, trunc_to_int64(double(x) / d), trunc_to_int64(double(y) / d)); return;
        default: cannot_use(p, n, op);
    }
}

void number_pair(Value& out, const Value& n, const Value& p, Op op) {
    // Only the commutative operators take the number first; they reuse `pair_number` with the
    // operands swapped.
    if (op != Op::Add && op != Op::Multiply) cannot_use(n, p, op);
    pair_number(out, p, n, op);
}

void pairs(Value& out, const Value& a, const Value& b, Op op) {
    const auto& p = a.as.pair;
    const auto& q = b.as.pair;
    switch (op) {
        case Op::Add: set_pair(out, wrap_add(p.x, q.x), wrap_add(p.y, q.y)); return;
        case Op::Subtract: set_pair(out, wrap_sub(p.x, q.x), wrap_sub(p.y, q.y)); return;
        case Op::Multiply: set_pair(out, wrap_mul(p.x, q.x), wrap_mul(p.y, q.y)); return;
        case Op::Divide:
            // A zero in either coordinate of the divisor raises the error before any division.
            if (q.x == 0 || q.y == 0) divide_by_zero();
            set_pair(out, wrap_div(p.x, q.x), wrap_div(p.y, q.y));
            return;
        default: cannot_use(a, b, op);
    }
}

// --- times

void time_number(Value& out, const Value& t, const Value& n, Op op) {
    switch (op) {
        // Add and subtract move whole seconds by the rounded number (1.6 moves by 2) and keep the
        // nanoseconds as they were.
        case Op::Add: set_time(out, wrap_add(t.as.time.secs, rounded(n)), t.as.time.nanos); return;
        case Op::Subtract: set_time(out, wrap_sub(t.as.time.secs, rounded(n)), t.as.time.nanos); return;
        case Op::Multiply: time_from_total(out, scale_int64(time_total(t), n)); return;
        case Op::Divide: {
            double d = as_double(n);
            if (d == 0.0) divide_by_zero();
            // Floors before truncating, so a negative quotient rounds toward negative infinity.
            time_from_total(out, trunc_to_int64(std::floor(double(time_total(t)) / d)));
            return;
        }
        default: cannot_use(t, n, op);
    }
}

void number_time(Value& out, const Value& n, const Value& t, Op op) {
    // Same swap as `number_pair`: only add and multiply take the number first.
    if (op != Op::Add && op != Op::Multiply) cannot_use(n, t, op);
    time_number(out, t, n, op);
}

void times(Value& out, const Value& a, const Value& b, Op op) {
    switch (op) {
        // The third argument is the sign applied to the second time.
        case Op::Add: time_combine(out, a, b, 1); return;
        case Op::Subtract: time_combine(out, a, b, -1); return;
        case Op::Divide: {
            int64_t divisor = time_total(b);
            if (divisor == 0) divide_by_zero();
            // Time divided by time is a whole ratio of their totals, so the remainder is dropped.
            set_integer(out, wrap_div(time_total(a), divisor));
            return;
        }
        default: cannot_use(a, b, op);
    }
}

// --- dates

void date_integer(Value& out, const Value& date, const Value& n, Op op) {
    // Subtracting days is adding their wrapped negation.
    if (op == Op::Add) date_add_days(out, date, n.as.integer);
    else if (op == Op::Subtract) date_add_days(out, date, wrap_neg(n.as.integer));
    else cannot_use(date, n, op);
}

void integer_date(Value& out, const Value& n, const Value& date, Op op) {
    // Only addition takes the integer first; it then reuses `date_integer`.
    if (op != Op::Add) cannot_use(n, date, op);
    date_integer(out, date, n, op);
}

void date_time(Value& out, const Value& date, const Value& t, Op op) {
    if (op != Op::Add && op != Op::Subtract) cannot_use(date, t, op);
    // Only a date with a time of day can move by a time.
    if (!(date.flags & date_has_time)) raise_error("cannot-use", arith_op_name(op), type_names[int(TypeId::Date)]);
    // Moves by the time's whole seconds; its nanoseconds are not used.
    date_add_seconds(out, date, op == Op::Add ? t.as.time.secs : wrap_neg(t.as.time.secs));
}

void time_date(Value& out, const Value& t, const Value& date, Op op) {
    if (op != Op::Add) cannot_use(t, date, op);
    date_time(out, date, t, op);
}

void dates(Value& out, const Value& a, const Value& b, Op op) {
    if (op != Op::Subtract) cannot_use(a, b, op);
    // Two dates subtract to the difference of their day fields, as an integer.
    set_integer(out, wrap_sub(a.as.date.day, b.as.date.day));
}

// --- money

void money_number(Value& out, const Value& m, const Value& n, Op op) {
    int64_t amount = m.as.money;
    switch (op) {
        // The number is converted by `money_units` before it is added or subtracted.
        case Op::Add: set_money(out, wrap_add(amount, money_units(n))); return;
        case Op::Subtract: set_money(out, wrap_sub(amount, money_units(n))); return;
        case Op::Multiply: set_money(out, scale_int64(amount, n)); return;
        case Op::Divide: {
            double d = as_double(n);
            if (d == 0.0) divide_by_zero();
            // The quotient is rounded half away from zero, through `round_to_int64`.
            set_money(out, round_to_int64(double(amount) / d));
            return;
        }
        default: cannot_use(m, n, op);
    }
}

void number_money(Value& out, const Value& n, const Value& m, Op op) {
    switch (op) {
        case Op::Add: set_money(out, wrap_add(money_units(n), m.as.money)); return;
        // Operand order matters for subtraction: the money is taken from the number's amount.
        case Op::Subtract: set_money(out, wrap_sub(money_units(n), m.as.money)); return;
        case Op::Multiply: set_money(out, scale_int64(m.as.money, n)); return;
        default: cannot_use(n, m, op);
    }
}

void moneys(Value& out, const Value& a, const Value& b, Op op) {
    switch (op) {
        case Op::Add: set_money(out, wrap_add(a.as.money, b.as.money)); return;
        case Op::Subtract: set_money(out, wrap_sub(a.as.money, b.as.money)); return;
        case Op::Divide:
            if (b.as.money == 0) divide_by_zero();
            // Money divided by money is a plain decimal ratio, not money.
            set_decimal(out, double(a.as.money) / double(b.as.money));
            return;
        default: cannot_use(a, b, op);
    }
}

// --- dispatch on the two operand kinds

enum Kind { Int, Dec, Chr, Tup, Par, Tim, Dat, Mon, Other, kind_count };

// Every type outside the eight arithmetic kinds maps to `Other`, whose table row and column are
// empty.
Kind kind_of(TypeId t) {
    switch (t) {
        case TypeId::Integer: return Int;
        case TypeId::Decimal: return Dec;
        case TypeId::Char: return Chr;
        case TypeId::Tuple: return Tup;
        case TypeId::Pair: return Par;
        case TypeId::Time: return Tim;
        case TypeId::Date: return Dat;
        case TypeId::Money: return Mon;
        default: return Other;
    }
}

using Handler = void (*)(Value& out, const Value& a, const Value& b, Op op);

// Rows: first operand, columns: second. An empty cell is `cannot-use`.
constexpr Handler handlers[kind_count][kind_count] = {
    //          Int           Dec           Chr           Tup           Par           Tim           Dat           Mon
    /* Int */  {integers,     decimals,     nullptr,      number_tuple, number_pair,  number_time,  integer_date, number_money},
    /* Dec */  {decimals,     decimals,     nullptr,      number_tuple, number_pair,  number_time,  nullptr,      number_money},
    /* Chr */  {char_integer},
    /* Tup */  {tuple_number, tuple_number, nullptr,      tuples},
    /* Par */  {pair_number,  pair_number,  nullptr,      nullptr,      pairs},
    /* Tim */  {time_number,  time_number,  nullptr,      nullptr,      nullptr,      times,        time_date},
    /* Dat */  {date_integer, nullptr,      nullptr,      nullptr,      nullptr,      date_time,    dates},
    /* Mon */  {money_number, money_number, nullptr,      nullptr,      nullptr,      nullptr,      nullptr,      moneys},
    /* Other */ {},
};

// What a missing argument reads as; its unset type has no handler, so `arith_op` raises
// `cannot-use`.
const Value unset_slot = unset_value();

const Value& arg(const Value* args, int count, int i) { return i < count ? args[i] : unset_slot; }

// Both operands go through `arg`, so a native handed fewer than two slots never reads past them.
void binary_native(Value& out, Value* args, int count, Op op) {
    arith_op(out, arg(args, count, 0), arg(args, count, 1), op);
}

}  // namespace

void arith_op(Value& out, Value a, Value b, ArithOp op) {
    // The operators of every numeric loop: straight to the work.
    if (a.type == TypeId::Integer && b.type == TypeId::Integer) return integers(out, a, b, op);
    if (a.type == TypeId::Decimal && b.type == TypeId::Decimal) return decimals(out, a, b, op);
    // For example, integer plus money picks row Int, column Mon: `number_money`; decimal plus date
    // finds null and raises `cannot-use`.
    Handler h = handlers[kind_of(a.type)][kind_of(b.type)];
    if (!h) cannot_use(a, b, op);
    h(out, a, b, op);
}

const char* arith_op_name(ArithOp op) {
    switch (op) {
        case Op::Add: return "add";
        case Op::Subtract: return "subtract";
        case Op::Multiply: return "multiply";
        case Op::Divide: return "divide";
        case Op::Remainder: return "remainder";
        case Op::Power: return "power";
    }
    return "?";
}

int64_t round_to_int64(double x) {
    double r = std::round(x);  // halves away from zero
    // A value out of range, infinite or NaN becomes INT64_MIN.
    return fits_int64(r) ? int64_t(r) : INT64_MIN;
}

int64_t trunc_to_int64(double x) {
    double t = std::trunc(x);
    return fits_int64(t) ? int64_t(t) : INT64_MIN;
}

int64_t scale_int64(int64_t x, const Value& number) {
    // An integer factor multiplies exactly with wrapping; a decimal one goes through a double and
    // is rounded.
    return number.type == TypeId::Integer ? wrap_mul(x, number.as.integer) : round_to_int64(double(x) * number.as.decimal);
}

// Types with no case are given back unchanged.
Value& negate_value(Value& out, const Value& v) {
    Value r = v;
    switch (v.type) {
        case TypeId::Integer: r.as.integer = wrap_neg(v.as.integer); break;
        case TypeId::Decimal: r.as.decimal = -v.as.decimal; break;
        case TypeId::Pair: set_pair(r, wrap_neg(v.as.pair.x), wrap_neg(v.as.pair.y)); break;
        // The nanoseconds are negated through unsigned arithmetic so that INT32_MIN does not
        // overflow.
        case TypeId::Time: set_time(r, wrap_neg(v.as.time.secs), int32_t(0 - uint32_t(v.as.time.nanos))); break;
        case TypeId::Money: r.as.money = wrap_neg(v.as.money); break;
        default: break;
    }
    return out = r;
}

Value& absolute_value(Value& out, const Value& v) {
    Value r = v;
    // Only integers and decimals change; every other value is copied as it is.
    if (v.type == TypeId::Integer && v.as.integer < 0) r.as.integer = wrap_neg(v.as.integer);
    if (v.type == TypeId::Decimal) r.as.decimal = std::fabs(v.as.decimal);
    return out = r;
}

void native_add(Value& out, Value* args, int count) { binary_native(out, args, count, Op::Add); }
void native_subtract(Value& out, Value* args, int count) { binary_native(out, args, count, Op::Subtract); }
void native_multiply(Value& out, Value* args, int count) { binary_native(out, args, count, Op::Multiply); }
void native_divide(Value& out, Value* args, int count) { binary_native(out, args, count, Op::Divide); }
void native_remainder(Value& out, Value* args, int count) { binary_native(out, args, count, Op::Remainder); }
void native_power(Value& out, Value* args, int count) { binary_native(out, args, count, Op::Power); }
// Both one-argument natives read their operand through `arg`, so a call with no slots sees unset.
void native_negate(Value& out, Value* args, int count) { negate_value(out, arg(args, count, 0)); }
void native_absolute(Value& out, Value* args, int count) { absolute_value(out, arg(args, count, 0)); }

}  // namespace qv
