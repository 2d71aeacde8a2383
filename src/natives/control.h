// Conditionals: if, either, unless, all, any, case and switch.
//
// Branches are evaluated as bodies with `do_block`; the truth test is
// `is_truthy` (none and unset are false, a logic its flag, all else true).
#pragma once

#include "core/value.h"

namespace qv {

void native_if(Value& out, Value* args, int count);       // condition then-block /else else-block
void native_either(Value& out, Value* args, int count);   // condition true-block false-block
void native_unless(Value& out, Value* args, int count);   // condition block
void native_all(Value& out, Value* args, int count);      // block
void native_any(Value& out, Value* args, int count);      // block
void native_case(Value& out, Value* args, int count);     // block /all
void native_switch(Value& out, Value* args, int count);   // value cases /default case

}  // namespace qv
