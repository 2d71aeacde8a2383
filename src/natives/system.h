// System natives that do little or nothing here, and shift and query.
//
// Security, tracing, statistics, browser and desktop access have no effect
// in this system; their natives exist so that scripts calling them run.
#pragma once

#include "core/value.h"

namespace qv {

// Returns its first argument unchanged (secure, stylize, path, encloak,
// decloak, unbind, alias, protect, unprotect, hide).
void native_first_argument(Value& out, Value* args, int count);
// Returns none whatever it is given (stats, trace, comment, else, and the
// browser and desktop group).
void native_none(Value& out, Value* args, int count);
void native_true(Value& out, Value* args, int count);   // script? bound?
void native_false(Value& out, Value* args, int count);  // input? connected?
// A new empty block: no environment is listed.
void native_list_env(Value& out, Value* args, int count);
// False for a TCP or UDP port, none for anything else.
void native_query(Value& out, Value* args, int count);   // target /mode
// Integer bit shift: left for a count of 0 or more, arithmetic right for a
// negative one; the count wraps modulo 64. Other data comes back unchanged.
void native_shift(Value& out, Value* args, int count);   // data bits

}  // namespace qv
