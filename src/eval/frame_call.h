// Running a user function's body in its frame, the arguments traded in.
// Inline: the calls that gather their arguments from a block end here.
#pragma once

#include <cstdint>
#include <utility>

#include "core/context.h"
#include "core/function.h"
#include "core/value.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "eval/typed_code.h"
#include "eval/value_stack.h"

namespace qv {

// A call's arguments live in the function's one frame only while the call
// runs: the frame's values and size are snapshot on entry and put back on
// leaving, so recursion sees its own arguments again after an inner call.
// The snapshot is put back also when an error unwinds through the call, so
// an error caught inside an outer call of the same function does not leave
// the outer call looking at the failed call's arguments.
class FrameSnapshot {
public:
    FrameSnapshot(Context* frame, StackScope& scope)
        : frame_(frame), count_(frame->count), values_(scope.take_copy(frame->values, frame->count)) {}
    // The frame's values, `count` of them, traded for as many arguments, in
    // order: the arguments go in, and their cells keep what the frame held.
    struct Exchange {};
    FrameSnapshot(Context* frame, Value* arguments, int32_t count, Exchange)
        : frame_(frame), count_(count), values_(arguments) {
        for (int32_t i = 0; i < count_; i++) std::swap(frame->values[i], arguments[i]);
    }
    ~FrameSnapshot() {
        copy_cells(frame_->values, values_, count_);
        if (frame_->count != count_) context_truncate(frame_, count_);
    }
    FrameSnapshot(const FrameSnapshot&) = delete;
    FrameSnapshot& operator=(const FrameSnapshot&) = delete;

private:
    Context* frame_;
    int32_t count_;
    Value* values_;
};

// What the body's `return` carried, when it ended that way.
inline void take_returned_value(Value& out) {
    if (control_signal == 2) {
        control_signal = 0;
        out = return_value;
    }
}

// Calls a function that `fills_frame_with_slots`, or whose frame is its
// evaluated arguments alone (`frame_is_arguments`), with its
// slots in `args`, followed by its locals as the frame holds them (they
// start so in any call): `count` cells, as many as the frame has. The
// cells hold what the frame held until the call ends (a recursive call sees
// its own arguments and locals again after an inner one).
inline void call_filling_frame(Value& out, FunctionRecord* f, Value* args, int32_t count) {
    {
        CallScope call(f);
        FrameSnapshot snapshot(f->frame, args, count, FrameSnapshot::Exchange{});
        if (!run_function_program(out, f)) eval_block(out, f->body, 0, f->frame);
    }
    take_returned_value(out);
}

}  // namespace qv
