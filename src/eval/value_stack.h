// Scratch values for calls: argument slots and frame snapshots.
//
// A call takes a run of cells from one process-wide stack instead of the
// heap or the machine stack, so deep recursion stays cheap. The stack is a
// list of chunks that never move (a native may hold its argument pointer
// while nested calls push more), kept as collector roots. `StackScope`
// gives back everything taken in it when it ends, normally or by an error.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/value.h"

namespace qv {

namespace value_stack {
// The chunk in use and how much of it is taken; the rest lives in the .cpp.
extern Value* chunk_cells;
extern int64_t chunk_size;
extern int32_t chunk_number;
extern int64_t chunk_top;
// Moves to a later chunk with room for n cells and takes them there.
Value* take_in_new_chunk(int64_t n);
// Goes back to an earlier chunk.
void return_to(int32_t number, int64_t top);
}  // namespace value_stack

// Copies n cells; the few cells of a typical call frame are copied in
// place rather than through a library call (or a call of this: the
// optimiser at link time would otherwise keep it apart). They are copied
// one by one as written out, which no optimiser turns back into a call.
[[gnu::always_inline]] inline void copy_cells(Value* to, const Value* from, int64_t n) {
    switch (n) {
        case 4: to[3] = from[3]; [[fallthrough]];
        case 3: to[2] = from[2]; [[fallthrough]];
        case 2: to[1] = from[1]; [[fallthrough]];
        case 1: to[0] = from[0]; [[fallthrough]];
        case 0: return;
        default:
            if (n > 0) std::memcpy(static_cast<void*>(to), from, sizeof(Value) * size_t(n));
    }
}

class StackScope {
public:
    StackScope() : chunk_(value_stack::chunk_number), top_(value_stack::chunk_top) {}
    ~StackScope() {
        if (chunk_ == value_stack::chunk_number)
            value_stack::chunk_top = top_;
        else
            value_stack::return_to(chunk_, top_);
    }
    StackScope(const StackScope&) = delete;
    StackScope& operator=(const StackScope&) = delete;

    // n contiguous cells, contents undefined.
    Value* take_raw(int64_t n) {
        using namespace value_stack;
        if (chunk_top + n > chunk_size) return take_in_new_chunk(n);
        Value* cells = chunk_cells + chunk_top;
        chunk_top += n;
        return cells;
    }
    // n contiguous cells, all none.
    Value* take(int64_t n) {
        Value* cells = take_raw(n);
        std::memset(static_cast<void*>(cells), 0, sizeof(Value) * size_t(n));
        return cells;
    }
    // n contiguous cells holding a copy of `from`.
    Value* take_copy(const Value* from, int64_t n) {
        Value* cells = take_raw(n);
        copy_cells(cells, from, n);
        return cells;
    }

private:
    int32_t chunk_;
    int64_t top_;
};

}  // namespace qv
