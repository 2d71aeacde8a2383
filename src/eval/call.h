// Making functions and calling anything callable.
#pragma once

#include <cstdint>

#include "core/context.h"
#include "core/function.h"
#include "core/value.h"

namespace qv {

// Most slots one call passes.
constexpr int max_call_slots = 500;
// Most refinement names a path hands to a call.
constexpr int max_path_refinements = 32;

// Fills the argument, refinement and local tables of f from a spec block
// (any other spec leaves them empty). Types and doc strings are ignored.
void parse_spec(FunctionRecord* f, const Value& spec);
// The same for the values of a spec, wherever they are.
void parse_spec_items(FunctionRecord* f, const Value* items, int64_t count);
// A user function: the spec parsed, a frame context under the defining
// context (taken from the first bound word of the body, else of the spec,
// else `current_context`) and the body bound to it.
FunctionRecord* make_function(const Value& spec, const Value& body);
// What `native`, `action`, `op` and `routine` make: a native record with no
// row yet; the first set-word that names it attaches it (see eval.cpp).
FunctionRecord* make_native_declaration(const Value& spec);

// Performs the foreign call of a routine; set by the foreign-function layer.
// Until it is, calling a routine raises `native-not-implemented`.
extern void (*routine_caller)(Value& out, FunctionRecord* f, Value* args, int count);

// A user function call that is running: what the frame of a function
// maker needs to find where the maker was called from (see make_function).
struct ActiveCall {
    const FunctionRecord* function;
    Context* caller;  // `current_context` when the call began
    const ActiveCall* outer;
};
// The innermost running user function call, or null at top level.
extern const ActiveCall* innermost_call;

// A call of f is the innermost one while this lives, also while an error
// unwinds it.
class CallScope {
public:
    explicit CallScope(const FunctionRecord* f) : call_{f, current_context, innermost_call} { innermost_call = &call_; }
    ~CallScope() { innermost_call = call_.outer; }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    ActiveCall call_;
};

// Calls a record with ready argument slots.
void call_function(Value& out, FunctionRecord* f, Value* args, int count);
// `call_function` of a user function: its body evaluated in its frame,
// which holds the arguments while it runs.
void run_function_body(Value& out, FunctionRecord* f, Value* args, int count);
// The same, or its shortcut when one stands and can answer.
inline void call_user_function(Value& out, FunctionRecord* f, Value* args, int count) {
    if (f->shortcut && f->shortcut(out, f, args, count)) return;
    run_function_body(out, f, args, count);
}
// Whether a call of f may hand its gathered slots to `call_filling_frame`:
// the frame holds those, in order, then the locals (see
// `FunctionRecord::frame_is_slots`), has gained no words, and no shortcut
// stands for the body.
inline bool fills_frame_with_slots(const FunctionRecord* f) {
    return f->frame_is_slots && !f->shortcut && f->frame->count == f->slot_count + f->local_count;
}
// Gathers the callee's arguments from the block at `position` (advancing
// it) and calls it.
void apply_from_block(Value& out, const Value& callee, const Value& block, int64_t& position);
// The ways of `call_from_block`: a lean record's arguments gathered into
// cells of the call's own; a function whose frame takes just its evaluated
// arguments; any other record (none for a null one), refinements included.
void call_lean(Value& out, FunctionRecord* f, const Value& block, int64_t& position);
void call_with_frame_arguments(Value& out, FunctionRecord* f, const Value& block, int64_t& position);
void call_in_full(Value& out, FunctionRecord* f, const Value& block, int64_t& position);
// `apply_from_block` for a record (none for a null one). Inline: every
// word that names a function or native comes this way.
inline void call_from_block(Value& out, FunctionRecord* f, const Value& block, int64_t& position) {
    if (f && f->lean)
        call_lean(out, f, block, position);
    else if (f && f->frame_is_arguments)  // a routed function is lean
        call_with_frame_arguments(out, f, block, position);
    else
        call_in_full(out, f, block, position);
}
// The same with refinements named by a path (at most 32 are used).
void apply_with_refinements(Value& out, const Value& callee, const Value& block, int64_t& position,
                            Symbol* const* refinements, int refinement_count);

}  // namespace qv
