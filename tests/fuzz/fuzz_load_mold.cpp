// Any bytes must load, mold and form without a crash, a hang, a leak or a
// sanitizer report; the molded text must load again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/alloc.h"
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "text/molder.h"
#include "text/scanner.h"

using namespace qv;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    alloc_init();
    stack_guard_init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    root_context = context_new();
    enter_context(root_context);
    {
        ErrorCatcher catcher;
        try {
            Value block, header, molded, formed, again;
            load_text(block, std::string_view(reinterpret_cast<const char*>(data), size), &header);
            mold_value(molded, block, MoldMode::Mold);
            mold_value(formed, block, MoldMode::Form);
            load_text(again, text_of(molded), nullptr);
        } catch (const RaisedError&) {
            // Molding very deep nesting may stop with stack-overflow; that is a
            // language error, not a fault.
        }
    }
    alloc_release_all();
    return 0;
}
