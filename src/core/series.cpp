#include "core/series.h"

#include <algorithm>
#include <cstring>

#include "core/alloc.h"

namespace qv {

uint64_t code_generation = 0;

void forget_code(Series* s) {
    s->watched = false;
    code_generation++;
}

namespace {

int64_t element_size(SeriesKind kind) { return kind == SeriesKind::Values ? int64_t(sizeof(Value)) : 1; }

// Bytes the buffer needs for `capacity` elements: text keeps room for its NUL.
size_t buffer_bytes(SeriesKind kind, int64_t capacity) {
    return size_t(capacity * element_size(kind) + (kind == SeriesKind::Text ? 1 : 0));
}

// Big text and byte buffers are kept apart from the collected heap.
bool is_big(SeriesKind kind, size_t bytes) { return kind != SeriesKind::Values && bytes >= big_atomic_bytes; }

void* new_buffer(Series* s) {
    size_t bytes = buffer_bytes(s->kind, s->capacity);
    if (is_big(s->kind, bytes)) return alloc_big_atomic(bytes, s);
    return s->kind == SeriesKind::Values ? alloc_traced(bytes) : alloc_atomic(bytes);
}

// A small block's buffer is allocated with the series, right after it: one
// allocation instead of two for the many short blocks a program makes. The
// buffer moves out to one of its own when the block grows.
constexpr size_t inline_buffer_bytes = 16 * sizeof(Value);

bool buffer_fits_inline(SeriesKind kind, size_t bytes) {
    return kind == SeriesKind::Values && bytes <= inline_buffer_bytes;
}

int64_t clamp_position(const Series* s, int64_t pos) {
    if (pos < 0) return 0;
    return pos > s->tail ? s->tail : pos;
}

// Where the buffer starts: `data`, less the room removals left before it.
char* buffer_start(const Series* s) { return static_cast<char*>(s->data) - s->head_room * element_size(s->kind); }

// Moves the elements (and text's NUL) back to the start of the buffer.
void take_back_head_room(Series* s) {
    char* start = buffer_start(s);
    std::memmove(start, s->data, buffer_bytes(s->kind, s->tail));
    s->data = start;
    s->capacity += s->head_room;
    s->head_room = 0;
}

// Leaves at least n elements of room before `data`: a quarter of the
// elements held more when some must be made, so that elements put in at the
// head one after another seldom move the rest.
void make_head_room(Series* s, int64_t n) {
    if (s->head_room >= n) return;
    int64_t room = std::max(n, s->tail / 4);
    series_reserve(s, s->tail + room);
    int64_t size = element_size(s->kind);
    char* data = static_cast<char*>(s->data);
    std::memmove(data + room * size, data, buffer_bytes(s->kind, s->tail));
    std::memset(data, 0, size_t(room * size));
    s->data = data + room * size;
    s->head_room += room;
    s->capacity -= room;
}

// Turns the `removed` elements at pos (both within the series) into a gap
// of n elements and returns where it starts. Whichever side of it is
// shorter moves: the elements before it, with `data`, when they are fewer
// than those after it. Cells left behind before `data` are cleared, so that
// they keep nothing alive.
char* make_gap(Series* s, int64_t pos, int64_t removed, int64_t n) {
    note_cells_change(s);
    int64_t size = element_size(s->kind);
    int64_t growth = n - removed;
    int64_t after = s->tail - pos - removed;
    if (growth != 0 && pos < after) {
        if (growth > 0) make_head_room(s, growth);
        char* old = static_cast<char*>(s->data);
        char* moved = old - growth * size;
        std::memmove(moved, old, size_t(pos * size));
        if (growth < 0) std::memset(old, 0, size_t(-growth * size));
        s->data = moved;
        s->head_room -= growth;
        s->capacity += growth;
    } else if (growth != 0) {
        series_reserve(s, s->tail + growth);
        char* base = static_cast<char*>(s->data);
        std::memmove(base + (pos + n) * size, base + (pos + removed) * size, size_t(after * size));
    }
    s->tail += growth;
    series_terminate(s);
    return static_cast<char*>(s->data) + pos * size;
}

// A new series record in zero-filled memory, its buffer at `data` (or a
// buffer of its own when that is null).
Series* start_series(void* memory, SeriesKind kind, int64_t capacity, void* data) {
    auto* s = static_cast<Series*>(memory);
    s->refcount = 1;
    s->kind = kind;
    s->capacity = capacity;
    s->inline_buffer = data != nullptr;
    s->data = data ? data : new_buffer(s);
    return s;
}

// The allocations a batch carves blocks and the buffers of text out of
// (text takes much less room), and the most it carves out of one: bigger
// series are made alone.
constexpr size_t traced_chunk_bytes = size_t(64) << 10;
constexpr size_t atomic_chunk_bytes = size_t(16) << 10;
constexpr size_t most_carved_bytes = atomic_chunk_bytes / 4;

}  // namespace

Series* series_new(SeriesKind kind, int64_t capacity) {
    if (capacity < 1) capacity = 1;
    size_t bytes = buffer_bytes(kind, capacity);
    bool together = buffer_fits_inline(kind, bytes);
    auto* s = static_cast<Series*>(alloc_traced(sizeof(Series) + (together ? bytes : 0)));
    return start_series(s, kind, capacity, together ? s + 1 : nullptr);
}

Series* SeriesBatch::make(SeriesKind kind, int64_t capacity) {
    if (capacity < 1) capacity = 1;
    const bool values = kind == SeriesKind::Values;
    size_t bytes = buffer_bytes(kind, capacity) + (values ? sizeof(Series) : 0);
    if (bytes > most_carved_bytes) return series_new(kind, capacity);
    Chunk& chunk = values ? traced_ : atomic_;
    bytes = (bytes + alignof(Series) - 1) & ~(alignof(Series) - 1);
    if (chunk.left < bytes) {
        chunk.left = values ? traced_chunk_bytes : atomic_chunk_bytes;
        chunk.next = static_cast<char*>(values ? alloc_traced(chunk.left) : alloc_atomic(chunk.left));
    }
    char* carved = chunk.next;
    chunk.next += bytes;
    chunk.left -= bytes;
    if (values) return start_series(carved, kind, capacity, carved + sizeof(Series));
    return start_series(alloc_traced(sizeof(Series)), kind, capacity, carved);
}

namespace {

// The capacity s grows to for n elements: twice its own, or more. A big
// text or byte buffer (one byte an element) grows by the step its allocator
// takes, and a buffer that becomes big to n elements, or twice its own
// capacity when that is more: big buffers hold little past what is used.
int64_t grown_capacity(const Series* s, int64_t n) {
    int64_t capacity = s->capacity;
    if (is_big(s->kind, buffer_bytes(s->kind, n))) {
        const bool big_now = !s->inline_buffer && is_big(s->kind, buffer_bytes(s->kind, capacity));
        return std::max(n, capacity + (big_now ? int64_t(big_atomic_growth(size_t(capacity))) : capacity));
    }
    do capacity *= 2;
    while (capacity < n);
    return capacity;
}

}  // namespace

void series_reserve(Series* s, int64_t n) {
    if (n <= s->capacity) return;
    note_cells_change(s);
    if (s->head_room) {
        int64_t taken_back = s->head_room;
        take_back_head_room(s);
        // Room taken back pays for the elements moved when there is at least
        // as much of it; with less, the buffer grows as well, or a series
        // used as a queue would move at every step.
        if (n <= s->capacity && taken_back >= s->tail) return;
    }
    int64_t capacity = grown_capacity(s, n);
    size_t old_bytes = buffer_bytes(s->kind, s->capacity);
    size_t new_bytes = buffer_bytes(s->kind, capacity);
    if (s->inline_buffer) {
        void* inline_data = s->data;
        s->capacity = capacity;
        s->data = new_buffer(s);
        s->inline_buffer = false;
        std::memcpy(s->data, inline_data, old_bytes);
        return;
    }
    s->data = is_big(s->kind, new_bytes) ? alloc_big_atomic_resize(s->data, old_bytes, new_bytes, s)
                                         : alloc_resize(s->data, old_bytes, new_bytes);
    s->capacity = capacity;
}

void series_terminate(Series* s) {
    if (s->kind == SeriesKind::Text) series_text(s)[s->tail] = '\0';
}

// Blocks are often filled one value after another, with much else done
// between two appends: the cells some way past the tail are asked for
// before they are written, so that the wait for their memory overlaps that
// work (asking past the buffer does no harm).
constexpr int64_t cells_fetched_ahead = 16;

void series_append_value(Series* s, const Value& v) {
    fetch_cell_ahead<true>(series_values(s) + s->tail, cells_fetched_ahead);
    if (s->tail >= s->capacity) {
        Value copy = v;  // v may live inside the buffer that is about to move
        series_reserve(s, s->tail + 1);
        series_values(s)[s->tail++] = copy;
        return;
    }
    series_values(s)[s->tail++] = v;
}

void series_insert(Series* s, int64_t pos, const Value& v) {
    Value copy = v;
    *reinterpret_cast<Value*>(make_gap(s, clamp_position(s, pos), 0, 1)) = copy;
}

void series_insert(Series* s, int64_t pos, uint8_t b) {
    *reinterpret_cast<uint8_t*>(make_gap(s, clamp_position(s, pos), 0, 1)) = b;
}

void series_insert_values(Series* s, int64_t pos, const Value* elements, int64_t n) {
    if (n <= 0) return;
    std::memcpy(make_gap(s, clamp_position(s, pos), 0, n), elements, size_t(n) * sizeof(Value));
}

void series_insert_bytes(Series* s, int64_t pos, const void* bytes, int64_t n) {
    if (n <= 0) return;
    std::memcpy(make_gap(s, clamp_position(s, pos), 0, n), bytes, size_t(n));
}

int64_t series_remove(Series* s, int64_t pos, int64_t n) {
    if (pos < 0) pos = 0;
    if (pos > s->tail) return s->tail;
    if (n > s->tail - pos) n = s->tail - pos;
    if (n > 0) make_gap(s, pos, n, 0);
    return s->tail;
}

void series_replace(Series* s, int64_t pos, int64_t removed, const void* elements, int64_t n) {
    pos = clamp_position(s, pos);
    if (removed > s->tail - pos) removed = s->tail - pos;
    if (removed < 0) removed = 0;
    if (n < 0) n = 0;
    char* gap = make_gap(s, pos, removed, n);
    if (n > 0) std::memcpy(gap, elements, size_t(n * element_size(s->kind)));
}

void series_truncate(Series* s, int64_t tail) {
    if (tail < 0) tail = 0;
    if (tail >= s->tail) return;
    note_cells_change(s);
    s->tail = tail;
    if (tail == 0 && s->head_room) take_back_head_room(s);
    series_terminate(s);
}

void series_addref(Series* s) {
    if (s) s->refcount++;
}

// Buffers are reclaimed by the allocator once unreachable; the count is kept
// for the sharing natives that read it.
void series_release(Series* s) {
    if (s) s->refcount--;
}

}  // namespace qv
