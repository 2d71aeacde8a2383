// The series natives on ports and structs.
//
// A port is an object with hidden fields, and a struct a record of the
// foreign-function layer. `length?`, `first`, `pick`, `insert`, `copy`,
// `clear` and `remove` hand a port to the port layer, and `second` and
// `third` of a struct are read by the foreign-function layer; each layer
// installs its handler here. Until one does, a port is an object like any
// other and a struct has no parts beyond itself.
#pragma once

#include "core/value.h"

namespace qv {

// Answers a series native called with a port as args[0]; false when the
// value is not a port the layer knows, and the native goes on as usual.
using PortSeriesHandler = bool (*)(Value& out, const char* native, const Value* args, int count);
void set_port_series_handler(PortSeriesHandler handler);
bool port_series_call(Value& out, const char* native, const Value* args, int count);

// Part n (1 for `second`, 2 for `third`) of a struct; false when it has none.
using StructPartReader = bool (*)(Value& out, const Value& record, int n);
void set_struct_part_reader(StructPartReader reader);
bool struct_part(Value& out, const Value& record, int n);

}  // namespace qv
