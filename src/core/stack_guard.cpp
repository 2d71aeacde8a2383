#include "core/stack_guard.h"

#include <pthread.h>

#include "core/error.h"

namespace qv {

constinit thread_local uintptr_t stack_limit = 0;

namespace {
// Left untouched for the error machinery, natives without checks and the
// sanitizers' larger frames.
constexpr uintptr_t safety_margin = 2u << 20;
}

void stack_guard_init() {
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return;
    void* low = nullptr;
    size_t size = 0;
    pthread_attr_getstack(&attr, &low, &size);
    pthread_attr_destroy(&attr);
    stack_guard_init(reinterpret_cast<uintptr_t>(low), size);
}

void stack_guard_init(uintptr_t low, std::size_t size) {
    stack_limit = size > 2 * safety_margin ? low + safety_margin : low + size / 2;
}

void raise_stack_overflow() { raise_error("stack-overflow", nullptr, nullptr); }

}  // namespace qv
