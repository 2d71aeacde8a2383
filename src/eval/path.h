// Paths: selecting into objects, blocks, strings, binaries, files, images,
// tuples, pairs, times and dates; calling functions with refinements;
// assigning through set-paths; reading through get-paths.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace qv {

// a/b/c: selects, or calls a function met on the way with the remaining
// words as refinements and its arguments taken from the block.
void eval_path(Value& out, const Value& path, const Value& block, int64_t& position);
// a/b/c: value — evaluates the next expression and assigns it; the result
// is that value.
void eval_set_path(Value& out, const Value& path, const Value& block, int64_t& position);
// :a/b/c — selects without calling and without raising for missing fields.
void eval_get_path(Value& out, const Value& path);

// Struct fields, provided by the foreign-function layer. Until it is set,
// structs have no fields.
extern bool (*struct_field_get)(Value& out, const Value& s, const Symbol* name);
extern bool (*struct_field_set)(const Value& s, const Symbol* name, const Value& v);

}  // namespace qv
