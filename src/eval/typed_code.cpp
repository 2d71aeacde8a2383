/*
 * Runs the steps of a typed program and checks, before a run, what it takes as given. Each runner
 * does one step through the payloads the step points at, then calls the next step's runner (or a
 * jump's target) in tail position, until `stop` returns. Operations come from a table built at
 * compile time by datatype, operator and whether the result goes to a register or a whole cell.
 * The `typed_steps` functions hand these runners to the compiler, and `TypedCode` compares its
 * guards with the slots as they stand now.
 */
#include "eval/typed_code.h"

#include <array>
#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>

#include "eval/diagnostics.h"
#include "eval/eval.h"
#include "eval/typed_steps.h"

namespace qv {

namespace {

using number_ops::NumberOp;

template <typename T>
T load(const uint64_t* at) {
    // The 8 payload bytes are taken as T with no conversion, so a decimal stays as its double
    // bits.
    return std::bit_cast<T>(*at);
}

template <typename T>
uint64_t bits(T x) {
    // A bool becomes 0 or 1, the logic payload that the jump steps test against zero.
    if constexpr (std::is_same_v<T, bool>)
        return x;
    else
        return std::bit_cast<uint64_t>(x);
}

void go_on(const TypedStep* next, Value& out) { next->run(next, out); }

template <NumberOp op, typename T>
void operate(const TypedStep* step, Value& out) {
    *step->result = bits(number_ops::result<op>(load<T>(step->a), load<T>(step->b)));
    go_on(step + 1, out);
}

// The same, into a whole cell: for a slot whose datatype is not known there.
template <NumberOp op, typename T>
void operate_into_cell(const TypedStep* step, Value& out) {
    // Comparisons give logic; other operators keep their operands' datatype. For example,
    // less-than on decimals gives Logic, and a sum of integers gives Integer.
    constexpr TypeId type = number_ops::compares(op)       ? TypeId::Logic
                            : std::is_same_v<T, double> ? TypeId::Decimal
                                                        : TypeId::Integer;
    set_scalar(*step->cell, type, int64_t(bits(number_ops::result<op>(load<T>(step->a), load<T>(step->b)))));
    go_on(step + 1, out);
}

template <NumberOp op, typename T, bool into_cell>
constexpr StepRun operation_or_none() {
    // A None entry is null, and the compiler compiles no statement whose operator maps to a null
    // runner.
    if constexpr (op == NumberOp::None)
        return nullptr;
    else if constexpr (into_cell)
        return &operate_into_cell<op, T>;
    else
        return &operate<op, T>;
}

template <typename T, bool into_cell, size_t... op>
constexpr std::array<StepRun, sizeof...(op)> operations(std::index_sequence<op...>) {
    return {operation_or_none<NumberOp(op), T, into_cell>()...};
}

// The table has one entry for each operator code from 0 through GreaterOrEqual.
constexpr size_t operator_count = size_t(NumberOp::GreaterOrEqual) + 1;
constexpr auto all_operators = std::make_index_sequence<operator_count>{};
// By datatype (integer, decimal), then whether into a whole cell.
constexpr std::array<StepRun, operator_count> operation_table[2][2] = {
    {operations<int64_t, false>(all_operators), operations<int64_t, true>(all_operators)},
    {operations<double, false>(all_operators), operations<double, true>(all_operators)},
};

void widen(const TypedStep* step, Value& out) {
    *step->result = bits(double(load<int64_t>(step->a)));
    go_on(step + 1, out);
}

template <TypeId type>
void store_cell(const TypedStep* step, Value& out) {
    set_scalar(*step->cell, type, int64_t(*step->a));
    go_on(step + 1, out);
}

template <TypeId type>
void give_value(const TypedStep* step, Value& out) {
    // A step with no `a` (none or unset, as give_nothing emits it) sets the payload to 0.
    set_scalar(out, type, step->a ? int64_t(*step->a) : 0);
    go_on(step + 1, out);
}

void jump_to(const TypedStep* step, Value& out) { go_on(step->target, out); }

template <bool truth>
void jump_unless_is(const TypedStep* step, Value& out) {
    // With truth true and a zero payload, control goes to `target`; with a nonzero payload, it
    // goes to the next step.
    go_on((*step->a != 0) == truth ? step + 1 : step->target, out);
}

void note_position(const TypedStep* step, Value& out) {
    note_eval_position(step->note->series, step->note->type, step->note->position);
    go_on(step + 1, out);
}

// Returning here ends the chain of calls, so control goes back to run_steps.
void stop(const TypedStep*, Value&) {}

// The runners for the datatypes a program reads and writes, by datatype.
template <template <TypeId> typename Runner>
StepRun by_type(TypeId type) {
    switch (type) {
        case TypeId::Integer: return Runner<TypeId::Integer>::run;
        case TypeId::Decimal: return Runner<TypeId::Decimal>::run;
        case TypeId::Logic: return Runner<TypeId::Logic>::run;
        case TypeId::None: return Runner<TypeId::None>::run;
        // Any other datatype gets the Unset runner.
        default: return Runner<TypeId::Unset>::run;
    }
}

template <TypeId type>
struct Store {
    static constexpr StepRun run = &store_cell<type>;
};
template <TypeId type>
struct Give {
    static constexpr StepRun run = &give_value<type>;
};

// Whether writing a value of the datatype to the slot leaves standing what
// the program takes as given.
bool write_leaves_standing(const Value* slot, TypeId type, const TypedCode& code) {
    // Any write to a slot guarded for its function breaks that guard; a type guard breaks only
    // when the written datatype differs.
    for (const TypedCode::FunctionGuard& guard : code.functions)
        if (guard.slot == slot) return false;
    for (const TypedCode::TypeGuard& guard : code.types)
        if (guard.slot == slot && guard.type != type) return false;
    return true;
}

}  // namespace

namespace typed_steps {

StepRun operation(NumberOp op, TypeId type, bool into_cell) {
    // Every datatype other than Integer selects the decimal row, and an operator code past the
    // table gives null.
    const auto& table = operation_table[type == TypeId::Integer ? 0 : 1][into_cell];
    return size_t(op) < operator_count ? table[size_t(op)] : nullptr;
}
StepRun to_decimal() { return &widen; }
StepRun store(TypeId type) { return by_type<Store>(type); }
StepRun value(TypeId type) { return by_type<Give>(type); }
StepRun jump() { return &jump_to; }
StepRun jump_unless(bool truth) { return truth ? &jump_unless_is<true> : &jump_unless_is<false>; }
StepRun note() { return &note_position; }
StepRun end() { return &stop; }

}  // namespace typed_steps

TypedCode::~TypedCode() {
    // Releases each body form that the compiler counted as a user when it adopted a callee's
    // program.
    for (BlockCode* callee : callees) let_go(callee);
}

bool TypedCode::holds() const {
    // A run is refused when the lookup key has changed, when assignments are traced, or when the
    // control signal is nonzero.
    if (!(key == LookupKey::now()) || assignments_traced || control_signal != 0) return false;
    for (const TypeGuard& guard : types)
        if (guard.slot->type != guard.type) return false;
    for (const FunctionGuard& guard : functions)
        if (std::memcmp(guard.slot, guard.head, sizeof guard.head) != 0) return false;
    return true;
}

void TypedCode::run_steps(Value& out) {
    go_on(steps.data(), out);
    // Counts completed runs for paid_off, which needs at least 16.
    runs++;
}

bool TypedCode::leaves_standing(const TypedCode& other) const {
    for (const auto& [slot, type] : writes)
        if (!write_leaves_standing(slot, type, other)) return false;
    return true;
}

// Treats a loop counter as an integer write to the slot, checked against this program's own
// guards.
bool TypedCode::takes_counter(const Value* slot) const { return write_leaves_standing(slot, TypeId::Integer, *this); }

}  // namespace qv
