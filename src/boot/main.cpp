// Entry point: the interpreter runs on a large stack of its own so that
// deep nesting in data and code is limited by the stack guard, not by the
// default stack.
#include <cstdio>

#include "boot/command_line.h"
#include "boot/startup.h"
#include "core/alloc.h"

namespace {

// AddressSanitizer cannot clean up after an exception on a stack larger than
// 64 MB, so the sanitizer build runs on a smaller one.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t interpreter_stack_bytes = std::size_t(60) << 20;
#else
constexpr std::size_t interpreter_stack_bytes = std::size_t(256) << 20;
#endif

struct Arguments {
    int argc;
    char** argv;
};

int interpreter_main(void* p) {
    auto* args = static_cast<Arguments*>(p);
    qv::start_up();
    int status = qv::run_command_line(args->argc, args->argv);
    std::fflush(stdout);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    qv::alloc_init();
    Arguments args{argc, argv};
    return qv::alloc_run_on_stack(interpreter_stack_bytes, interpreter_main, &args);
}
