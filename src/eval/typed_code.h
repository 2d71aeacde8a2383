// Compiled loop bodies: statements on numbers worked out as typed steps.
//
// A block that a loop runs round after round, when every statement of its
// form (see block_code.h) is one the form keeps and works only on integers,
// decimals and logic values, is compiled once the form has run it: into a
// short list of steps, each an operation on two numbers, an assignment, a
// jump of a conditional, `all` or `any`, or the block's value. The branches
// and the blocks of `all` and `any` are compiled into the same list.
//
// The program takes as given what it found when compiled: the slots its
// words found (under the lookup key), the datatype of every value it reads
// before it writes it, and the natives its operator and conditional words
// name. It checks all of these before each run, and does not run when one
// fails: the form runs the block then. When they hold, nothing in the
// program can fail or call out (a remainder is compiled only by a constant
// other than zero), so the steps check nothing: each is a few instructions.
// What the form's statements leave behind, the program leaves too: the
// assignments, the block's value and the position an error trace notes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/function.h"
#include "core/series.h"
#include "core/value.h"
#include "eval/block_code.h"

namespace qv {

struct TypedStep;
// Runs a step, then the step that follows it (a call in tail position: one
// jump from step to step).
using StepRun = void (*)(const TypedStep* step, Value& out);

// Where the evaluator notes that it is (see `note_eval_position`).
struct PositionNote {
    Series* series;
    TypeId type;
    int64_t position;
};

// A step: an operation on the payloads at `a` and `b` (integers, decimal
// bits or logic 0/1), into `result`; an assignment of `a` to `cell`; a jump
// on `a` to `target`; the block's value from `a`; a note. The datatype a
// step reads or writes is in its runner.
struct TypedStep {
    StepRun run;
    const uint64_t* a;
    const uint64_t* b;
    union {
        uint64_t* result;
        Value* cell;
        const TypedStep* target;
        const PositionNote* note;
    };
};

class TypedCode {
public:
    static constexpr int max_registers = 64;

    // Runs the program into out when what it takes as given holds; false,
    // with nothing done, otherwise.
    bool run(Value& out) {
        if (!holds()) return false;
        run_steps(out);
        return true;
    }
    // Whether what the program takes as given holds now.
    bool holds() const;
    // Runs the program, what it takes as given holding.
    void run_steps(Value& out);
    // Whether running this program leaves standing what `other` takes as
    // given (so that they can run one after the other, checked once).
    bool leaves_standing(const TypedCode& other) const;
    // Whether a loop's writing an integer to `slot` between two runs leaves
    // standing what the program takes as given.
    bool takes_counter(const Value* slot) const;
    // Whether the program ran often enough to be worth compiling again.
    bool paid_off() const { return runs >= 16; }

    // What the program takes as given.
    struct TypeGuard {
        const Value* slot;
        TypeId type;
    };
    // A slot's first 16 bytes (its datatype, flags and the function) as
    // they were: for a function, the same value.
    struct FunctionGuard {
        const Value* slot;
        uint64_t head[2];
    };
    LookupKey key{};
    TypeId block_type = TypeId::Block;  // of the block value compiled (its notes name it)
    std::vector<TypeGuard> types;
    std::vector<FunctionGuard> functions;
    // The slots the program writes, with the datatype each holds after a
    // run (unset when that depends on the way it took).
    std::vector<std::pair<const Value*, TypeId>> writes;

    std::vector<TypedStep> steps;
    std::vector<PositionNote> notes;
    uint64_t registers[max_registers] = {};
    uint64_t runs = 0;
};

// The program of a block whose form has run it (its value of type `type`),
// or null when the block has something a program does not do.
std::unique_ptr<TypedCode> compile_typed(BlockCode& form, TypeId type);

}  // namespace qv
