// Scratch values for calls: argument slots and frame snapshots.
//
// A call takes a run of cells from one process-wide stack instead of the
// heap or the machine stack, so deep recursion stays cheap. The stack is a
// list of chunks that never move (a native may hold its argument pointer
// while nested calls push more), kept as collector roots. `StackScope`
// gives back everything taken in it when it ends, normally or by an error.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace qv {

class StackScope {
public:
    StackScope();
    ~StackScope();
    StackScope(const StackScope&) = delete;
    StackScope& operator=(const StackScope&) = delete;

    // n contiguous cells, all none.
    Value* take(int64_t n);
    // n contiguous cells holding a copy of `from`.
    Value* take_copy(const Value* from, int64_t n);

private:
    int32_t chunk_;
    int64_t top_;
};

}  // namespace qv
