// Series storage: the growable buffer behind strings, binaries, bitsets,
// blocks, parens and paths. A series value is a `Series` pointer plus an
// index, so many values can look at one buffer from different positions.
//
// Growth doubles the capacity; shrinking never reallocates. Removing or
// inserting elements moves whichever side of them is shorter: when it is the
// elements before them, `data` moves with them, into or out of room at the
// head of the buffer (which growth takes back). Text series keep a NUL after
// their tail. Positions beyond the tail read as empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/value.h"

namespace qv {

enum class SeriesKind : uint8_t { Bytes = 3, Text = 5, Values = 10 };

struct Series {
    int32_t refcount;
    SeriesKind kind;
    bool inline_buffer;  // the buffer is no allocation of its own: it shares the
                         // series' (see series_new), a batch's or the value stack's
    bool newline;        // a molded block ends with a line break
    bool watched : 1;         // a form kept by evaluation depends on its cells (see below)
    uint8_t forms_made : 7;   // how many forms evaluation has made of it, up to a limit
    int64_t tail;        // elements in use
    int64_t capacity;    // elements the buffer holds from `data` on; at least 1
    int64_t head_room;   // elements of the buffer before `data`, left by removals
    void* data;
};
// The collector hands out 16-byte granules and adds a byte to each object
// (so that a pointer just past its end still holds it): 40 bytes take 48,
// where 48 would take 64.
static_assert(sizeof(Series) == 40, "a series record must stay within 40 bytes");

Series* series_new(SeriesKind kind, int64_t capacity);

// Makes many series that live as long as one another (the blocks read at
// start-up) out of a few large allocations instead of one or two each. A
// series made here is an ordinary one: its buffer moves to one of its own
// when it grows, as an inline buffer does. A block is carved out whole; a
// text or byte series has its buffer carved out, and its record allocated
// alone, as the owner that a big buffer needs.
class SeriesBatch {
public:
    Series* make(SeriesKind kind, int64_t capacity);

private:
    struct Chunk {
        char* next = nullptr;
        std::size_t left = 0;
    };
    Chunk traced_;
    Chunk atomic_;
};
// Grows the buffer (by doubling) so it holds at least n elements from
// `data` on; `data` may move.
void series_reserve(Series* s, int64_t n);
void series_append_value(Series* s, const Value& v);
// Moves the tail of a text or byte series n bytes on, growing the buffer as
// needed, and returns where those bytes start, for the caller to fill (text
// gets its NUL after them).
inline uint8_t* series_extend_bytes(Series* s, int64_t n) {
    int64_t tail = s->tail + n;
    if (tail > s->capacity) series_reserve(s, tail);
    uint8_t* at = static_cast<uint8_t*>(s->data) + s->tail;
    s->tail = tail;
    if (s->kind == SeriesKind::Text) static_cast<uint8_t*>(s->data)[tail] = 0;
    return at;
}
inline void series_append_byte(Series* s, uint8_t b) { *series_extend_bytes(s, 1) = b; }
// `bytes` may not point into s.
inline void series_append_bytes(Series* s, const void* bytes, int64_t n) {
    if (n > 0) std::memcpy(series_extend_bytes(s, n), bytes, size_t(n));
}
inline void series_append_text(Series* s, std::string_view text) {
    series_append_bytes(s, text.data(), int64_t(text.size()));
}
// Inserts at pos, clamped to 0..tail; at or near the head, this costs no
// more than the inserted, taken over many insertions.
void series_insert(Series* s, int64_t pos, const Value& v);
void series_insert(Series* s, int64_t pos, uint8_t b);
// Bulk forms of the above; `elements` may not point into s.
void series_insert_values(Series* s, int64_t pos, const Value* elements, int64_t n);
void series_insert_bytes(Series* s, int64_t pos, const void* bytes, int64_t n);
// Removes up to n elements at pos (negative pos is 0, past the tail nothing);
// returns the new tail.
int64_t series_remove(Series* s, int64_t pos, int64_t n);
// Replaces up to `removed` elements at pos (clamped as for insertion) with
// n others, which may not point into s: the elements on one side move once,
// and not at all when as many go in as come out.
void series_replace(Series* s, int64_t pos, int64_t removed, const void* elements, int64_t n);
// Cuts the series to `tail` elements (no-op when it is not shorter); cut to
// none, it has its whole buffer again.
void series_truncate(Series* s, int64_t tail);
void series_addref(Series* s);
void series_release(Series* s);
// Rewrites the NUL after a text series' tail (after direct writes to data).
void series_terminate(Series* s);

// Evaluation keeps forms of the blocks that loops run, worked out from
// their cells (see eval/block_code.h); the blocks and parens a form was read
// from are `watched`. Whoever takes a watched series' cells to change them,
// or moves them, tells first (`note_cells_change`), and every kept form is
// then dropped: it is worked out again when next needed.
// Moves on whenever a watched series is changed; a kept form holds while it
// stands still.
extern uint64_t code_generation;
[[gnu::noinline]] void forget_code(Series* s);
inline void note_cells_change(Series* s) {
    if (s->watched) forget_code(s);
}

// The cells of a block, to read or change: kept forms are dropped when it is
// watched. Evaluation, which only reads a block's cells (and remembers
// lookups in its words), takes them with `code_cells` and keeps them.
inline Value* series_values(Series* s) {
    note_cells_change(s);
    return static_cast<Value*>(s->data);
}
inline const Value* series_values(const Series* s) { return static_cast<const Value*>(s->data); }
inline Value* code_cells(const Series* s) { return static_cast<Value*>(s->data); }

// Asks for the memory of the cell `ahead` cells past `cell`, to be read (or
// written, with `for_writing`) soon; past the end of its buffer does no
// harm: the address is only worked out, never read.
template <bool for_writing = false>
inline void fetch_cell_ahead(const Value* cell, int64_t ahead) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(cell) + uintptr_t(ahead) * sizeof(Value);
    __builtin_prefetch(reinterpret_cast<const void*>(at), for_writing ? 1 : 0);
}

inline uint8_t* series_bytes(const Series* s) { return static_cast<uint8_t*>(s->data); }
inline char* series_text(const Series* s) { return static_cast<char*>(s->data); }

// The elements a series value sees: from its index to the tail (none when
// the index is at or past the tail, or negative indexes read from 0).
inline int64_t value_index(const Value& v) { return v.as.ser.index < 0 ? 0 : v.as.ser.index; }
inline int64_t value_length(const Value& v) {
    const Series* s = v.as.ser.series;
    if (!s) return 0;
    int64_t n = s->tail - value_index(v);
    return n > 0 ? n : 0;
}
inline Value* value_at(const Value& v) { return series_values(v.as.ser.series) + value_index(v); }
inline uint8_t* bytes_at(const Value& v) { return series_bytes(v.as.ser.series) + value_index(v); }
inline std::string_view text_of(const Value& v) {
    return {series_text(v.as.ser.series) + (value_length(v) ? value_index(v) : 0),
            size_t(value_length(v))};
}

}  // namespace qv
