// Natives that evaluate: `do`, `reduce` and `apply`.
#pragma once

#include "core/value.h"

namespace qv {

void native_do(Value& out, Value* args, int count);
void native_reduce(Value& out, Value* args, int count);
void native_apply(Value& out, Value* args, int count);

}  // namespace qv
