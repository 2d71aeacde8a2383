// Counted and conditional loops: loop, repeat, for, while, until, forever.
#include "natives/loops.h"

#include <cmath>

#include "core/compare.h"
#include "core/error.h"
#include "core/series.h"
#include "eval/block_code.h"
#include "eval/typed_code.h"
#include "natives/args.h"
#include "natives/arith.h"

namespace qv {

namespace {

// A loop count: an integer, or a decimal cut toward zero. Other values do
// not count, so the loop does not run.
int64_t count_of(const Value& v) {
    if (v.type == TypeId::Integer) return v.as.integer;
    if (v.type == TypeId::Decimal) return trunc_to_int64(v.as.decimal);
    return 0;
}

bool is_negative_step(const Value& v) {
    switch (v.type) {
        case TypeId::Integer: return v.as.integer < 0;
        case TypeId::Decimal: return v.as.decimal < 0;
        case TypeId::Money: return v.as.money < 0;
        case TypeId::Time: return v.as.time.secs < 0 || v.as.time.nanos < 0;
        default: return false;
    }
}

bool is_counter_type(TypeId t) {
    return t == TypeId::Integer || t == TypeId::Decimal || t == TypeId::Money || t == TypeId::Time ||
           t == TypeId::Date || t == TypeId::Char;
}

// NaN orders as equal to everything, so it could never end a loop.
bool is_nan(const Value& v) { return v.type == TypeId::Decimal && std::isnan(v.as.decimal); }

// What a series value walks over: its series, or an image's record.
const void* storage_of(const Value& v) {
    return v.type == TypeId::Image ? static_cast<const void*>(v.as.img.image) : v.as.ser.series;
}

// A range runs from start to end of one datatype, and for a series between
// two positions of one series. The language-level `for` calls this native
// without a loop word only to have these errors raised, so they come first.
void check_range(const Value& start, const Value& end) {
    if (start.type != end.type) {
        error_arg3 = type_names[int(start.type)];
        raise_error("expect-arg", "for", "end");
    }
    if (is_series_type(start.type) && storage_of(start) != storage_of(end)) raise_error("invalid-arg", "end", nullptr);
}

// Start and end have passed `check_range`, so they share their datatype.
bool counts_by_value(const Value& start, const Value& end) {
    return is_counter_type(start.type) && !is_nan(start) && !is_nan(end);
}

bool counts_by_position(const Value& start) {
    return is_series_type(start.type) && start.type != TypeId::Image && start.as.ser.series;
}

// The counter of `for` runs from start while it has not passed end. It
// must also move in the step's direction: a zero step, a NaN or a counter
// that wrapped around ends the loop instead of running forever.
bool counter_done(int order_to_end, bool descending) { return descending ? order_to_end < 0 : order_to_end > 0; }

bool counter_advanced(const Value& next, const Value& before, bool descending) {
    int order = compare_values(next, before);
    return descending ? order < 0 : order > 0;
}

void count_by_values(Value& result, WordSlot& word, Value counter, const Value& end, const Value& step,
                     const Value& body) {
    bool descending = is_negative_step(step);
    RepeatedBlock rounds(body);
    LoopBudget budget;
    while (!counter_done(compare_values(counter, end), descending) && budget.take()) {
        word.assign(counter);
        rounds.run(result);
        if (loop_interrupted()) return;
        Value next{};
        arith_op(next, counter, step, ArithOp::Add);
        if (!counter_advanced(next, counter, descending)) return;
        counter = next;
    }
}

// A series counter stays on the series and has not passed end.
bool position_in_range(int64_t index, int64_t last, bool descending) {
    return index >= 0 && (descending ? index >= last : index <= last);
}

void count_by_positions(Value& result, WordSlot& word, Value position, const Value& end, const Value& step,
                        const Value& body) {
    if (step.type != TypeId::Integer || step.as.integer == 0) return;
    bool descending = step.as.integer < 0;
    int64_t last = value_index(end);
    RepeatedBlock rounds(body);
    LoopBudget budget;
    while (position_in_range(position.as.ser.index, last, descending) && budget.take()) {
        word.assign(position);
        rounds.run(result);
        if (loop_interrupted()) return;
        position.as.ser.index = wrap_add(position.as.ser.index, step.as.integer);
    }
}

// Rounds run by compiled programs alone (see eval/typed_code.h): what the
// programs take as given is checked once, before the first of them, as
// nothing else runs between them.

// The rounds `first` to `last` of `loop` or `repeat` (which writes the
// round's number to its word first) by the body's program: false, with
// nothing done, when the body cannot run so.
bool typed_rounds(RepeatedBlock& body, WordSlot* word, int64_t first, int64_t last, Value& result,
                  LoopBudget& budget) {
    TypedCode* program = body.program();
    if (!program || !program->holds()) return false;
    Value* counter = word ? word->find() : nullptr;
    if (word && !(counter && program->takes_counter(counter))) return false;
    for (int64_t i = first; i <= last && budget.take(); i++) {
        if (counter) set_integer(*counter, i);
        program->run_steps(result);
    }
    return true;
}

// The rest of `while` by the programs of both blocks, one leaving the
// other's assumptions standing: false, with nothing done, when they cannot
// run so.
bool typed_while(RepeatedBlock& condition, RepeatedBlock& body, Value& test, Value& result, LoopBudget& budget) {
    TypedCode* test_program = condition.program();
    TypedCode* body_program = test_program ? body.program() : nullptr;
    if (!body_program || !test_program->holds() || !body_program->holds() ||
        !test_program->leaves_standing(*body_program) || !body_program->leaves_standing(*test_program))
        return false;
    for (;;) {
        test_program->run_steps(test);
        if (!is_truthy(test) || !budget.take()) return true;
        body_program->run_steps(result);
    }
}

}  // namespace

void native_loop(Value& out, Value* args, int count) {
    int64_t rounds = count_of(native_arg(args, count, 0));
    RepeatedBlock body(native_arg(args, count, 1));
    Value result{};
    LoopBudget budget;
    for (int64_t i = 0; i < rounds && budget.take(); i++) {
        body.run(result);
        if (loop_interrupted() || typed_rounds(body, nullptr, i + 1, rounds - 1, result, budget)) break;
    }
    out = result;
}

void native_repeat(Value& out, Value* args, int count) {
    const Value& word = native_arg(args, count, 0);
    int64_t rounds = count_of(native_arg(args, count, 1));
    Value result{};
    if (is_name_word(word)) {
        WordSlot slot(word);
        RepeatedBlock body(native_arg(args, count, 2));
        LoopBudget budget;
        for (int64_t i = 1; i <= rounds && budget.take(); i++) {
            slot.assign(integer_value(i));
            body.run(result);
            if (loop_interrupted() || typed_rounds(body, &slot, i + 1, rounds, result, budget)) break;
        }
    }
    out = result;
}

void native_for(Value& out, Value* args, int count) {
    const Value& word = native_arg(args, count, 0);
    Value start = native_arg(args, count, 1);
    Value end = native_arg(args, count, 2);
    Value step = native_arg(args, count, 3);
    Value body = native_arg(args, count, 4);
    check_range(start, end);
    Value result{};
    if (is_name_word(word)) {
        WordSlot slot(word);
        if (counts_by_value(start, end))
            count_by_values(result, slot, start, end, step, body);
        else if (counts_by_position(start))
            count_by_positions(result, slot, start, end, step, body);
    }
    out = result;
}

void native_while(Value& out, Value* args, int count) {
    RepeatedBlock condition(native_arg(args, count, 0));
    RepeatedBlock body(native_arg(args, count, 1));
    Value result{};
    Value test{};
    LoopBudget budget;
    for (;;) {
        if (typed_while(condition, body, test, result, budget)) break;
        condition.run(test);
        // A break in the condition is not ours: it ends this loop and goes on out.
        if (control_signal != 0 || !is_truthy(test) || !budget.take()) break;
        body.run(result);
        if (loop_interrupted()) break;
    }
    out = result;
}

namespace {

// Runs body until the loop is broken or the budget runs out, or, when
// `until_truthy`, until body gives a truthy result; the last result.
void run_body(Value& out, const Value& block, bool until_truthy) {
    RepeatedBlock body(block);
    Value result{};
    LoopBudget budget;
    while (budget.take()) {
        body.run(result);
        if (loop_interrupted() || (until_truthy && is_truthy(result))) break;
    }
    out = result;
}

}  // namespace

void native_until(Value& out, Value* args, int count) { run_body(out, native_arg(args, count, 0), true); }

void native_forever(Value& out, Value* args, int count) { run_body(out, native_arg(args, count, 0), false); }

}  // namespace qv
