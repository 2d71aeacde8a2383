#include "eval/value_stack.h"

#include <cstdlib>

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
    int64_t used;  // while a later chunk is in use: how much of this one was taken
};

// The chunks live outside the collected heap, and so does this table of
// them: a collection scans just the cells taken (see `report_taken`), not
// the whole of every chunk.
Chunk* chunks = nullptr;
int32_t chunk_count = 0;
int32_t chunk_room = 0;

Chunk new_chunk(int64_t at_least) {
    int64_t size = at_least > chunk_values ? at_least : chunk_values;
    void* cells = std::malloc(sizeof(Value) * size_t(size));
    if (!cells) raise_stack_overflow();
    return {static_cast<Value*>(cells), size, 0};
}

void add_chunk(int64_t at_least) {
    if (chunk_count == chunk_room) {
        int32_t room = chunk_room ? chunk_room * 2 : 16;
        auto* grown = static_cast<Chunk*>(std::realloc(chunks, sizeof(Chunk) * size_t(room)));
        if (!grown) raise_stack_overflow();
        chunks = grown;
        chunk_room = room;
    }
    chunks[chunk_count++] = new_chunk(at_least);
}

void enter_chunk(int32_t number, int64_t top) {
    using namespace value_stack;
    chunk_number = number;
    chunk_top = top;
    chunk_cells = number >= 0 ? chunks[number].cells : no_chunk;
    chunk_size = number >= 0 ? chunks[number].size : 0;
}

// The cells taken: those of the earlier chunks, as far as each was taken
// when the next came into use, and those of the chunk in use.
void report_taken(ScanRange scan) {
    using namespace value_stack;
    for (int32_t i = 0; i < chunk_number; i++) scan(chunks[i].cells, chunks[i].cells + chunks[i].used);
    if (chunk_number >= 0) scan(chunk_cells, chunk_cells + chunk_top);
}

[[maybe_unused]] const bool reported = (alloc_on_mark(report_taken), true);

}  // namespace

// Later chunks are kept for reuse; one too small for the request is replaced.
Value* value_stack::take_in_new_chunk(int64_t n) {
    int32_t next = chunk_number + 1;
    if (next == max_chunks) raise_stack_overflow();
    if (next < chunk_count && chunks[next].size < n) {
        std::free(chunks[next].cells);
        chunks[next] = new_chunk(n);
    } else if (next == chunk_count) {
        add_chunk(n);
    }
    if (chunk_number >= 0) chunks[chunk_number].used = chunk_top;
    enter_chunk(next, n);
    return chunk_cells;
}

void value_stack::return_to(int32_t number, int64_t top) { enter_chunk(number, top); }

}  // namespace qv
