// Non-local exits.
//
// break, return and exit only set `control_signal`; the block evaluations
// stop by themselves and loops or function calls consume the signal.
// throw jumps to the innermost catch on a chain of its own, independent of
// the error catchers that try and attempt install: an error passes through
// catch, a throw passes through try.
#pragma once

#include "core/value.h"

namespace qv {

void native_break(Value& out, Value* args, int count);
void native_return(Value& out, Value* args, int count);   // value
void native_exit(Value& out, Value* args, int count);
void native_catch(Value& out, Value* args, int count);    // block
void native_throw(Value& out, Value* args, int count);    // value
// Errors raised in the block become an error! value (try) or none (attempt).
void native_try(Value& out, Value* args, int count);      // block
void native_attempt(Value& out, Value* args, int count);  // block
// An error! value as an object: code type id arg1 arg2 arg3 near where.
void native_disarm(Value& out, Value* args, int count);   // error
// The plain error! value: nothing in it, whatever the argument.
void native_error(Value& out, Value* args, int count);    // value

}  // namespace qv
