// Natives of the interactive session: `help`, `halt` and `quit`.
#pragma once

#include "core/value.h"

namespace qv {

void native_help(Value& out, Value* args, int count);
void native_halt(Value& out, Value* args, int count);
void native_quit(Value& out, Value* args, int count);

}  // namespace qv
