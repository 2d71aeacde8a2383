#include "core/error.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/alloc.h"
#include "core/context.h"

namespace qv {

const char* error_id = nullptr;
const char* error_arg1 = nullptr;
const char* error_arg2 = nullptr;
const char* error_arg3 = nullptr;

namespace {
int catcher_depth = 0;
}

const char* keep_text(const char* text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text);
    char* copy = static_cast<char*>(alloc_atomic(n + 1));
    std::memcpy(copy, text, n);
    return copy;
}

ErrorCatcher::ErrorCatcher() : saved_context_(current_context) { catcher_depth++; }
ErrorCatcher::~ErrorCatcher() { catcher_depth--; }

bool catcher_active() { return catcher_depth > 0; }

void raise_error(const char* id, const char* arg1, const char* arg2) {
    error_id = keep_text(id);
    error_arg1 = keep_text(arg1);
    error_arg2 = keep_text(arg2);
    if (catcher_active()) throw RaisedError{};
    std::fflush(stdout);
    std::fprintf(stderr, "** Script error: %s %s %s\n", id ? id : "", arg1 ? arg1 : "", arg2 ? arg2 : "");
    std::exit(1);
}

}  // namespace qv
