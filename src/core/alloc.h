// Allocation of every language heap object.
//
// Two back ends share this interface. The normal build uses a conservative
// collector: nothing is freed explicitly, memory that no longer is reachable
// from the stacks, globals or other heap objects is reclaimed. The sanitizer
// and fuzz builds (QV_ALLOC_MALLOC) use plain malloc so that AddressSanitizer
// sees every buffer; blocks stay registered in a global list, which keeps
// them reachable for the leak checker, and `alloc_release_all` frees them in
// one sweep (the fuzz target does this after each input).
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace qv {

// Must run before any other allocation (first thing in main or a test main).
void alloc_init();

// Memory that may hold pointers to other heap objects; zero-filled.
void* alloc_traced(std::size_t bytes);
// Memory that holds no pointers (text bytes, pixels); zero-filled.
void* alloc_atomic(std::size_t bytes);
// Grows or shrinks a block from either allocator, keeping its kind; the new
// part is not cleared.
void* alloc_resize(void* block, std::size_t old_bytes, std::size_t new_bytes);

// Pointer-free buffers from this size on live outside the collected heap:
// growing one leaves no copy of its old size behind (the system moves or
// extends its pages), and it is freed when its owner, a heap object that
// alone refers to it, is reclaimed.
constexpr std::size_t big_atomic_bytes = std::size_t(1) << 20;
// A zero-filled buffer of at least `big_atomic_bytes`, owned by `owner`.
void* alloc_big_atomic(std::size_t bytes, void* owner);
// Moves a pointer-free buffer (from `alloc_atomic` while old_bytes is below
// `big_atomic_bytes`, else from here) to a big one of new_bytes, owned by
// `owner`; the new part is not cleared.
void* alloc_big_atomic_resize(void* block, std::size_t old_bytes, std::size_t new_bytes, void* owner);

// How much a big buffer of `bytes` grows by at least: as much again where
// growing copies it; a sixteenth where growing moves no bytes and makes the
// new pages present at once, so that small steps cost little and little
// memory is held past what is used.
std::size_t big_atomic_growth(std::size_t bytes);

// Root memory that the collector scans but never reclaims: for containers
// that live outside the collected heap (globals, stack objects) and hold
// values. Must be returned with `alloc_root_free`.
void* alloc_root(std::size_t bytes);
void alloc_root_free(void* block);

// Memory outside the collected heap that holds values only in part (a
// stack of cells, say) is better scanned in just that part than made a
// root whole. Its owner sets a reporter, which every collection calls to
// have it name the ranges in use: it calls `scan(low, high)` for each.
// One reporter may be set.
using ScanRange = void (*)(const void* low, const void* high);
void alloc_on_mark(void (*report)(ScanRange scan));

// Runs a full collection (the language's `recycle`).
void alloc_collect();
// Bytes currently held by the heap (collector heap size, or live malloc bytes).
std::size_t alloc_heap_bytes();
// True when this build reclaims unreachable memory.
bool alloc_collects();
// malloc back end only: frees every block handed out so far. Any value,
// series or context made before the call is invalid afterwards.
void alloc_release_all();

// A function to run before memory may be reclaimed (at the start of each
// collection, and in `alloc_release_all`): from then on an address may be
// handed out again, so whatever knows objects by address forgets them.
// One may be set; it must not allocate.
void alloc_on_reclaim(void (*forget)());
// Moves on at the same points: what knows objects by address may compare
// it rather than be told.
extern uint64_t reclaim_count;

// Runs `fn(arg)` on a stack of `stack_bytes` that the collector scans, with
// the stack guard set for it, and returns fn's result. The caller's stack
// stays scanned meanwhile.
int alloc_run_on_stack(std::size_t stack_bytes, int (*fn)(void*), void* arg);

// Typed helpers.
template <typename T>
T* alloc_new() {
    return new (alloc_traced(sizeof(T))) T();
}
template <typename T>
T* alloc_array(std::size_t n) {
    return static_cast<T*>(alloc_traced(sizeof(T) * (n ? n : 1)));
}

// Standard-library allocator for containers that hold values or pointers to
// heap objects: their storage is scanned by the collector.
template <typename T>
struct TracedAllocator {
    using value_type = T;
    TracedAllocator() noexcept = default;
    template <typename U>
    TracedAllocator(const TracedAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(alloc_root(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { alloc_root_free(p); }
    template <typename U>
    bool operator==(const TracedAllocator<U>&) const noexcept { return true; }
};

}  // namespace qv
