// Guarded evaluation: the top-level runners that catch every error.
#pragma once

#include "core/value.h"

namespace qv {

// Evaluates a block (console lines, --do code, scripts). An error prints
// "** Script error: ..." and gives none. Either way `current_context` is
// restored and `control_signal` cleared afterwards. True when it completed.
bool eval_guarded(Value& out, const Value& block);
// Evaluates an embedded module. An error prints "** module NAME stopped:
// ..." instead; true when the block completed.
bool run_module(const Value& block, const char* name);

}  // namespace qv
