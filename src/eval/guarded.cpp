/*
 * Runs a block under an error catcher so that a raised error ends only that block. Both runners
 * share one guarded step, which turns a caught error into none and clears `control_signal`. Each
 * runner then reports a failure its own way.
 */
#include "eval/guarded.h"

#include <cstdio>

#include "core/error.h"
#include "eval/eval.h"

namespace qv {

namespace {

// Runs the block under a catcher; false when an error arrived.
bool guarded_do(Value& out, const Value& block) {
    bool completed = true;
    try {
        ErrorCatcher catcher;
        do_block(out, block);
    } catch (const RaisedError&) {
        set_none(out);
        completed = false;
    }
    control_signal = 0;
    return completed;
}

}  // namespace

bool eval_guarded(Value& out, const Value& block) {
    bool completed = guarded_do(out, block);
    if (!completed) print_script_error();
    return completed;
}

bool run_module(const Value& block, const char* name) {
    Value result;
    bool completed = guarded_do(result, block);
    if (!completed) {
        auto text = [](const char* t) { return t ? t : ""; };
        // Stdout is flushed first, so the stderr line comes after anything the module already
        // printed.
        std::fflush(stdout);
        std::fprintf(stderr, "** module %s stopped: %s %s %s\n", text(name), text(error_id), text(error_arg1),
                     text(error_arg2));
        std::fflush(stderr);
    }
    return completed;
}

}  // namespace qv
