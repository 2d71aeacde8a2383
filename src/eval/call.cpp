// Calling natives, routines and user functions with ready argument slots.
#include "core/context.h"
#include "core/error.h"
#include "core/symbol.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "eval/frame_call.h"
#include "eval/native.h"
#include "eval/value_stack.h"

namespace qv {

void (*routine_caller)(Value& out, FunctionRecord* f, Value* args, int count) = nullptr;
const ActiveCall* innermost_call = nullptr;

namespace {

const char* record_name(const FunctionRecord* f) { return f->name ? f->name->text : "?"; }

void call_native(Value& out, FunctionRecord* f, Value* args, int count) {
    if (f->native_index < 0 || f->native_index >= native_table_size)
        raise_error("native-not-implemented", record_name(f), nullptr);
    NativeScope scope(f);
    native_table[f->native_index].fn(out, args, count);
}

// Fixed arguments beyond the passed count keep what the frame holds;
// refinement slots beyond it read as not used.
void store_arguments(const FunctionRecord* f, Context* frame, const Value* args, int count) {
    if (!f->frame_slots || frame != f->frame) return;
    for (int32_t i = 0; i < f->slot_count; i++) {
        int32_t entry = f->frame_slots[i];
        if (entry < 0) continue;
        if (i < count)
            frame->values[entry] = args[i];
        else if (i >= f->arg_count)
            set_none(frame->values[entry]);
    }
}

}  // namespace

// Out of line, so that calls of natives, the most frequent, do not pay for
// the set-up of this one.
[[gnu::noinline]] void run_function_body(Value& out, FunctionRecord* f, Value* args, int count) {
    Context* frame = f->frame ? f->frame : context_new_child(current_context);
    {
        CallScope call(f);
        StackScope scope;
        FrameSnapshot snapshot(frame, scope);
        store_arguments(f, frame, args, count);
        eval_block(out, f->body, 0, frame);
    }
    take_returned_value(out);
}

void call_function(Value& out, FunctionRecord* f, Value* args, int count) {
    if (f->is_routine) {
        if (!routine_caller) raise_error("native-not-implemented", record_name(f), nullptr);
        routine_caller(out, f, args, count);
    } else if (f->is_native) {
        call_native(out, f, args, count);
    } else {
        call_user_function(out, f, args, count);
    }
}

}  // namespace qv
