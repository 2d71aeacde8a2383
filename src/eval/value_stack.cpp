#include "eval/value_stack.h"

#include <cstring>

#include "core/alloc.h"
#include "core/stack_guard.h"

namespace qv {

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
int32_t current_chunk = -1;
int64_t current_top = 0;

Chunk new_chunk(int64_t at_least) {
    int64_t size = at_least > chunk_values ? at_least : chunk_values;
    return {static_cast<Value*>(alloc_root(sizeof(Value) * size_t(size))), size};
}

// Moves on to a chunk with room for n cells, keeping later chunks for reuse.
void advance_to_room(int64_t n) {
    int32_t next = current_chunk + 1;
    if (next == max_chunks) raise_stack_overflow();
    if (next < chunk_count && chunks[next].size < n) {
        alloc_root_free(chunks[next].cells);
        chunks[next] = new_chunk(n);
    } else if (next == chunk_count) {
        chunks[chunk_count++] = new_chunk(n);
    }
    current_chunk = next;
    current_top = 0;
}

Value* take_cells(int64_t n) {
    if (current_chunk < 0 || current_top + n > chunks[current_chunk].size) advance_to_room(n);
    Value* cells = chunks[current_chunk].cells + current_top;
    current_top += n;
    return cells;
}

}  // namespace

StackScope::StackScope() : chunk_(current_chunk), top_(current_top) {}

StackScope::~StackScope() {
    current_chunk = chunk_;
    current_top = top_;
}

Value* StackScope::take(int64_t n) {
    Value* cells = take_cells(n);
    std::memset(static_cast<void*>(cells), 0, sizeof(Value) * size_t(n));
    return cells;
}

Value* StackScope::take_copy(const Value* from, int64_t n) {
    Value* cells = take_cells(n);
    std::memcpy(static_cast<void*>(cells), from, sizeof(Value) * size_t(n));
    return cells;
}

}  // namespace qv
