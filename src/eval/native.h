// The native table and native records.
//
// Every built-in native is one row of a fixed table (name, argument spec
// text, entry point); a row's position is its native index. Start-up turns
// each row into a `native!` value in `root_context`, and boot-text
// declarations (native [...], action [...]) reach their row by name when a
// set-word first names them.
#pragma once

#include <string_view>

#include "core/function.h"
#include "core/value.h"

namespace qv {

// A native writes its result into `out`; `args` holds `count` argument slots
// laid out as every call lays them out (fixed arguments, then per
// refinement its flag and its arguments).
using NativeFn = void (*)(Value& out, Value* args, int count);

struct NativeEntry {
    const char* name;
    const char* spec;  // source text of the argument spec, may be empty
    NativeFn fn;
};

extern const NativeEntry native_table[];
extern const int native_table_size;

// The record of the native being called (null outside native calls).
extern FunctionRecord* current_native;

// Keeps `current_native` right for natives that look up their refinements,
// also when a nested call unwinds by an error.
class NativeScope {
public:
    explicit NativeScope(FunctionRecord* f) : saved_(current_native) { current_native = f; }
    ~NativeScope() { current_native = saved_; }
    NativeScope(const NativeScope&) = delete;
    NativeScope& operator=(const NativeScope&) = delete;

private:
    FunctionRecord* saved_;
};

// The first row whose name is exactly `name` (case-sensitive), or -1.
int native_index(std::string_view name);
// A native record for a row name and spec text; its index is looked up.
// A text of plain words, literal words and refinements (as the table's
// rows are) is read straight into the record's tables, and becomes its spec
// block only when that is asked for.
FunctionRecord* native_record_new(const char* name, const char* spec_text);
// A function's spec block, read from its table text first if need be. Read
// it before copying a record, so that the copies share it.
const Value& function_spec(FunctionRecord* f);
// Gives a native record (its spec read) its row of the table, -1 for none,
// and tells whether it is lean: taking at most `lean_arg_limit` fixed
// arguments, all evaluated, and no more than `min_native_slots` slots in
// all, so that a call without refinements may gather its arguments into a
// few cells of its own, padded with none as a full call pads them. The
// natives that loops and function bodies call over and over, which read
// nothing but their fixed arguments, are bare as well: handed those alone.
// The lean conditionals are told by their `branching`, `all` and `any` by
// their `scanning`.
void set_native_row(FunctionRecord* f, int row);
constexpr int32_t lean_arg_limit = 3;
// The fewest slots a native is called with. Natives may read slots of a
// later spec than the one they were called through (a declaration ties a
// spec of the user's to a row); a few spare none slots keep such reads
// inside the array.
constexpr int32_t min_native_slots = 8;
// Whether f's fixed arguments could be handed over alone: at most
// `lean_arg_limit`, all evaluated.
bool takes_lean_arguments(const FunctionRecord* f);

// Sets every row of the table in `root_context`, in table order.
void register_natives();
// Sets `op` in `root_context` to an infix copy of the native `native_name`.
void define_op(const char* op, const char* native_name);
// The fifteen built-in operators.
void define_operators();
// Puts a fresh record of the table row `name` back into `root_context`.
void rebind_native(const char* name);

// Inserts a value once at the tail of a series, as `insert` (with /only
// when asked) does there. Defined with the series natives, for routes that
// have already checked that `insert` is the native to run.
void insert_at_tail(const Value& target, const Value& value, bool only);

// The entry point of rows whose native is not built yet.
void native_not_implemented(Value& out, Value* args, int count);

// Refinement slots of the running native, found by name (case-sensitive)
// in its own spec, so a native works with whatever spec declared it. The
// name must be a string that never changes (a literal or a constant table's).
// Whether the refinement was given:
bool refinement_given(const Value* args, int count, const char* name);
// Argument k of the refinement, or null when the slot is not passed.
const Value* refinement_arg(const Value* args, int count, const char* name, int k);

}  // namespace qv
