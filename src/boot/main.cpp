// Entry point: the interpreter runs on a thread with a large stack so that
// deep nesting in data and code is limited by the stack guard, not by the
// default thread stack.
#include <cstdio>

#include "core/alloc.h"
#include "core/stack_guard.h"

namespace {

constexpr std::size_t interpreter_stack_bytes = std::size_t(256) << 20;

int interpreter_main(void*) {
    qv::stack_guard_init();
    std::printf("QELTA 2 clone -- %s (%s)\n", "2.7.8.3.1", "demo21-2026-11-14");
    return 0;
}

}  // namespace

int main() {
    qv::alloc_init();
    return qv::alloc_run_on_stack(interpreter_stack_bytes, interpreter_main, nullptr);
}
