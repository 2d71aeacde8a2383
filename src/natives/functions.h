// Natives that make callable values: `func`, `does`, and the declarations
// `native`, `action`, `op` and `routine` (one shared entry point).
#pragma once

#include "core/value.h"

namespace qv {

void native_func(Value& out, Value* args, int count);
void native_does(Value& out, Value* args, int count);
void native_declare(Value& out, Value* args, int count);

}  // namespace qv
