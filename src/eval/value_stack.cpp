#include "eval/value_stack.h"

#include "core/alloc.h"
#include "core/stack_guard.h"

namespace qv {

namespace {
// Stands in for a chunk before the first is made, so that taking no cells
// gives a valid (empty) place rather than null.
Value no_chunk[1];
}  // namespace

namespace value_stack {
Value* chunk_cells = no_chunk;
int64_t chunk_size = 0;
int32_t chunk_number = -1;
int64_t chunk_top = 0;
}  // namespace value_stack

namespace {

constexpr int64_t chunk_values = 16384;
// Far more than the machine stack lets calls nest.
constexpr int32_t max_chunks = 65536;

struct Chunk {
    Value* cells;
    int64_t size;
};

// The chunks themselves are roots; this table only remembers where they are.
Chunk chunks[max_chunks];
int32_t chunk_count = 0;

Chunk new_chunk(int64_t at_least) {
    int64_t size = at_least > chunk_values ? at_least : chunk_values;
    return {static_cast<Value*>(alloc_root(sizeof(Value) * size_t(size))), size};
}

void enter_chunk(int32_t number, int64_t top) {
    using namespace value_stack;
    chunk_number = number;
    chunk_top = top;
    chunk_cells = number >= 0 ? chunks[number].cells : no_chunk;
    chunk_size = number >= 0 ? chunks[number].size : 0;
}

}  // namespace

// Later chunks are kept for reuse; one too small for the request is replaced.
Value* value_stack::take_in_new_chunk(int64_t n) {
    int32_t next = chunk_number + 1;
    if (next == max_chunks) raise_stack_overflow();
    if (next < chunk_count && chunks[next].size < n) {
        alloc_root_free(chunks[next].cells);
        chunks[next] = new_chunk(n);
    } else if (next == chunk_count) {
        chunks[chunk_count++] = new_chunk(n);
    }
    enter_chunk(next, n);
    return chunk_cells;
}

void value_stack::return_to(int32_t number, int64_t top) { enter_chunk(number, top); }

}  // namespace qv
