/*
 * Sets up the allocator, stack guard and an entered root context, then runs every registered test.
 */
#include <gtest/gtest.h>

#include "core/alloc.h"
#include "core/context.h"
#include "core/stack_guard.h"

int main(int argc, char** argv) {
    qv::alloc_init();
    qv::stack_guard_init();
    qv::root_context = qv::context_new();
    qv::enter_context(qv::root_context);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
