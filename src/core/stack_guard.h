// Guards against running out of machine stack in the recursive parts of the
// system (evaluation, molding, comparison): they call `check_stack`, which
// raises `stack-overflow` while a safety margin of the thread's stack is left.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

// Constant-initialised, so reading it needs no per-thread set-up call.
extern constinit thread_local uintptr_t stack_limit;

// Reads the running thread's stack bounds; called once per thread before use.
void stack_guard_init();
// The same for a stack known by its lowest address and size, which the
// running code is on.
void stack_guard_init(uintptr_t low, std::size_t size);

[[noreturn]] void raise_stack_overflow();

inline bool stack_exhausted() {
    char probe;
    return reinterpret_cast<uintptr_t>(&probe) < stack_limit;
}

inline void check_stack() {
    if (stack_exhausted()) raise_stack_overflow();
}

}  // namespace qv
