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

class TypedCode;

// A call of a function of the language by a program, with the program of
// the function's body: the payload and datatype of what goes into each
// slot of the frame, where its value goes, and the position noted before
// the function runs.
struct TypedCall {
    static constexpr int max_slots = 4;
    FunctionRecord* function;
    TypedCode* program;
    int32_t slot_count;
    const uint64_t* slots[max_slots];
    TypeId slot_types[max_slots];
    TypeId result_type;
    uint64_t* result;
    PositionNote before;
    bool recursive;  // the program calls itself: its registers are kept across the call
};

// A step: an operation on the payloads at `a` and `b` (integers, decimal
// bits or logic 0/1), into `result`; an assignment of `a` to `cell`; a jump
// on `a` to `target`; the block's value from `a`; a note; a call. The
// datatype a step reads or writes is in its runner.
struct TypedStep {
    StepRun run;
    const uint64_t* a;
    const uint64_t* b;
    union {
        uint64_t* result;
        Value* cell;
        const TypedStep* target;
        const PositionNote* note;
        const TypedCall* call;
    };
};

class TypedCode {
public:
    static constexpr int max_registers = 64;

    TypedCode() = default;
    ~TypedCode();
    TypedCode(const TypedCode&) = delete;
    TypedCode& operator=(const TypedCode&) = delete;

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
    std::vector<TypeGuard> types;
    std::vector<FunctionGuard> functions;
    // The slots the program writes, with the datatype each holds after a
    // run (unset when that depends on the way it took).
    std::vector<std::pair<const Value*, TypeId>> writes;

    std::vector<TypedStep> steps;
    std::vector<PositionNote> notes;
    std::vector<TypedCall> calls;
    uint64_t registers[max_registers] = {};
    int32_t register_count = 0;
    uint64_t runs = 0;

    // A function body's program: the function, the datatype of the value
    // every run gives, and the forms of the bodies of the functions it
    // calls (other than its own), taken while it stands.
    const FunctionRecord* function = nullptr;
    TypeId result_type = TypeId::Unset;
    std::vector<BlockCode*> callees;
};

// Whether compiled programs may call f: a function of the language, with
// no route standing for it, whose frame holds the slots of a call and
// nothing else: its arguments, then its refinements' flags and arguments,
// all evaluated, at most `TypedCall::max_slots` of them.
inline bool called_by_programs(const FunctionRecord* f) {
    if (!f || f->is_native || f->shortcut || !f->frame_is_slots || f->local_count || !f->frame ||
        f->slot_count > TypedCall::max_slots || f->frame->count != f->slot_count || f->body.type != TypeId::Block ||
        !f->body.as.ser.series)
        return false;
    for (int32_t i = 0; i < f->arg_count; i++)
        if (f->args[i].kind != ArgKind::Evaluated) return false;
    for (int32_t i = 0; i < f->refinement_arg_total; i++)
        if (f->refinement_args[i].kind != ArgKind::Evaluated) return false;
    return true;
}

// The program of a block whose form has run it (its value of type `type`),
// or null when the block has something a program does not do.
std::unique_ptr<TypedCode> compile_typed(BlockCode& form, TypeId type);

// The program of a function's body (whose form is `form`) for arguments of
// the datatypes given, giving a value of the datatype `result`; null when
// there is none.
std::unique_ptr<TypedCode> compile_function_body(BlockCode& form, FunctionRecord* f, const TypeId* slot_types,
                                                 TypeId result);

// The program of a function's body for arguments of the datatypes given,
// made when first asked for and kept with the body's form (which the
// caller holds): null when the body has something a program does not do,
// its value's datatype is not always the same, or it has a program for
// other arguments.
TypedCode* function_program(BlockCode& form, FunctionRecord* f, const TypeId* slot_types);

// Runs f's body by its program, for the arguments now in its frame, when
// what the program takes as given holds: false, with nothing done,
// otherwise. The first call makes the program; later ones run those that
// call their own function (the others do too little for a call to gain).
bool run_made_function_program(Value& out, FunctionRecord* f);
inline bool run_function_program(Value& out, FunctionRecord* f) {
    return (f->calls_run_program || !f->programs_made) && run_made_function_program(out, f);
}

}  // namespace qv
