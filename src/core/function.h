// The record behind natives, operators, user functions and routines.
// Building and calling them is the evaluator's business; the record lives
// here because the core (binding, molding) reads it.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace qv {

// How an argument is taken from the block: evaluated, literally (words
// become words, get-words their value) or raw (the next value as it is).
enum class ArgKind : uint8_t { Evaluated = 0, Literal = 1, Raw = 2 };

// Natives whose branches the evaluator may run in place (see apply.cpp).
enum class Branching : uint8_t { None, If, Unless, Either };
// Natives that evaluate the expressions of the block they are given until
// one decides: `all` until a false one, `any` until a true one.
enum class Scanning : uint8_t { None, All, Any };

struct Param {
    Symbol* name;
    ArgKind kind;
};

struct Refinement {
    Symbol* name;        // without the slash
    int32_t first_arg;   // index into refinement_args
    int32_t arg_count;
};

constexpr int max_args = 255;
constexpr int max_refinements = 64;
constexpr int max_refinement_args = 256;
constexpr int max_locals = 255;

struct FunctionRecord {
    int32_t refcount;
    Symbol* name;               // first word it was assigned to, or the table name
    Context* defining_context;  // functions: parent of the frame
    Context* frame;             // functions: arguments, refinements, locals
    Value spec;
    const char* spec_text;      // natives: the table's spec text, not yet read
                                // into `spec` (see `function_spec`)
    Value body;
    bool is_native;             // natives and operators
    bool infix;                 // operators
    bool is_routine;
    uint8_t number_op;          // operators: the evaluator's shortcut for two numbers, 0 for none
    int32_t native_index;       // row of the native table, -1 when unknown
    bool lean;                  // natives, and functions with a shortcut: a call may
                                // gather the fixed arguments into cells of its own
    bool bare;                  // with lean: and hand over just those; natives
                                // without it get them padded as a full call would
    uint8_t programs_made;      // functions: programs of the body made (see
                                // eval/typed_code.h)
    bool calls_run_program;     // functions: the evaluator's calls run it too (it
                                // calls the function itself, and gains the most)
    Branching branching;        // natives: which conditional it is, if any
    Scanning scanning;          // natives: which scanning native it is, if any
    void* routine_data;
    int32_t arg_count;
    int32_t refinement_count;
    int32_t refinement_arg_total;
    int32_t local_count;
    Param* args;                // arg_count entries
    Refinement* refinements;    // refinement_count entries
    Param* refinement_args;     // refinement_arg_total entries, in spec order
    Symbol** locals;            // local_count entries
    int32_t slot_count;         // argument slots of a call: arguments, then per
                                // refinement its flag and its arguments
    int32_t* frame_slots;       // functions: frame entry of each argument slot
    bool frame_is_slots;        // functions: the frame holds a call's slots in order
                                // (at most max_call_slots of them), then the locals
    bool frame_is_arguments;    // functions: and those are the evaluated arguments
                                // alone (no refinements or locals)
    // Functions: a built-in route that gives what evaluating the body would
    // give, or returns false (having done nothing) when it cannot be sure.
    // It gets the slots of a full call, or the fixed arguments alone from a
    // lean call.
    // It stands only while the body is private (see `shared_body`).
    bool (*shortcut)(Value& out, FunctionRecord* f, Value* args, int count);
};

// The body of a user function, handed to code that may change it: a route
// written for the body can no longer vouch for it, and is dropped for good.
inline Value& shared_body(FunctionRecord* f) {
    f->shortcut = nullptr;
    return f->body;
}

// The index of f's refinement of that name, -1 for none.
inline int32_t refinement_named(const FunctionRecord* f, const Symbol* name) {
    for (int32_t r = 0; r < f->refinement_count; r++)
        if (f->refinements[r].name == name) return r;
    return -1;
}

// Slot of refinement r in the argument array: after the fixed arguments and
// the flags and arguments of the refinements before it.
inline int32_t refinement_slot(const FunctionRecord* f, int32_t r) {
    return f->arg_count + r + f->refinements[r].first_arg;
}

}  // namespace qv
