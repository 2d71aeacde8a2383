// Natives that turn values into text: `mold`, `form`, and the writers
// `print`, `prin` and `probe` (standard output, flushed).
#pragma once

#include "core/value.h"

namespace qv {

void native_print(Value& out, Value* args, int count);
void native_prin(Value& out, Value* args, int count);
void native_probe(Value& out, Value* args, int count);
void native_mold(Value& out, Value* args, int count);
void native_form(Value& out, Value* args, int count);

}  // namespace qv
