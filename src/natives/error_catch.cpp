// try and attempt: evaluating a block under an error catcher.
#include "core/error.h"
#include "eval/eval.h"
#include "natives/args.h"
#include "natives/exits.h"

namespace qv {

namespace {

// True when the block completed; false when an error arrived. The catcher
// puts the catcher chain and `current_context` back either way.
bool guarded(Value& out, const Value& block) {
    try {
        ErrorCatcher catcher;
        do_block(out, block);
        return true;
    } catch (const RaisedError&) {
        return false;
    }
}

Series* series_of(const Value& block) {
    return block.type == TypeId::Block || block.type == TypeId::Paren ? block.as.ser.series : nullptr;
}

}  // namespace

void native_try(Value& out, Value* args, int count) {
    Value block = native_arg(args, count, 0);
    if (!guarded(out, block)) error_value_from_raised(out, series_of(block));
}

void native_attempt(Value& out, Value* args, int count) {
    Value block = native_arg(args, count, 0);
    if (!guarded(out, block)) set_none(out);
}

}  // namespace qv
