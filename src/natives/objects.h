// Natives on words, objects and binding.
#pragma once

#include "core/value.h"

namespace qv {

void native_bind(Value& out, Value* args, int count);

}  // namespace qv
