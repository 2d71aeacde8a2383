// break, return, exit, and the catch and throw pair.
#include "natives/exits.h"

#include "core/context.h"
#include "core/error.h"
#include "eval/eval.h"
#include "natives/args.h"

namespace qv {

namespace {

enum Signal { Normal = 0, Break = 1, Return = 2 };

// One active catch. throw copies its value into the innermost one and
// unwinds to it with `Thrown`.
struct CatchFrame {
    Value thrown;
    CatchFrame* outer;
};

struct Thrown {};

CatchFrame* innermost_catch = nullptr;

// Installs a catch for as long as it runs; however control leaves it, the
// catch chain and `current_context` are as they were before.
class CatchScope {
public:
    CatchScope() : frame_{none_value(), innermost_catch}, saved_context_(current_context) { innermost_catch = &frame_; }
    ~CatchScope() {
        innermost_catch = frame_.outer;
        enter_context(saved_context_);
    }
    CatchScope(const CatchScope&) = delete;
    CatchScope& operator=(const CatchScope&) = delete;
    const Value& thrown() const { return frame_.thrown; }

private:
    CatchFrame frame_;
    Context* saved_context_;
};

}  // namespace

void native_break(Value& out, Value*, int) {
    control_signal = Break;
    set_none(out);
}

void native_return(Value& out, Value* args, int count) {
    return_value = native_arg(args, count, 0);
    control_signal = Return;
    set_none(out);
}

void native_exit(Value& out, Value*, int) {
    set_none(return_value);
    control_signal = Return;
    set_none(out);
}

void native_catch(Value& out, Value* args, int count) {
    Value block = native_arg(args, count, 0);
    CatchScope scope;
    try {
        do_block(out, block);
    } catch (const Thrown&) {
        out = scope.thrown();
    }
}

void native_throw(Value&, Value* args, int count) {
    if (!innermost_catch) raise_error("no-catch", nullptr, nullptr);
    innermost_catch->thrown = native_arg(args, count, 0);
    throw Thrown{};
}

}  // namespace qv
