// Diagnostics switched on by the environment: the assignment trace names
// only its three words, the loop limit reads leading digits once.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/context.h"
#include "core/symbol.h"
#include "eval/diagnostics.h"
#include "eval/eval.h"

using namespace qv;

namespace {

std::string traced(const char* name) {
    testing::internal::CaptureStderr();
    trace_assignment(intern(name), nullptr);
    return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(SetTrace, ReportsOnlyItsNamesAndOnlyWhenAsked) {
    unsetenv("Q2_SETTRACE");
    install_traces();
    EXPECT_EQ(traced("track"), "");
    setenv("Q2_SETTRACE", "", 1);
    install_traces();  // the setting is read as the traces are installed
    EXPECT_EQ(traced("track").rfind("SET track wc=", 0), 0u);
    EXPECT_NE(traced("vid-words").find(" Current="), std::string::npos);
    EXPECT_NE(traced("facet-words").find(" Root="), std::string::npos);
    EXPECT_EQ(traced("Track"), "") << "the names are compared exactly";
    EXPECT_EQ(traced("other"), "");
    unsetenv("Q2_SETTRACE");
    install_traces();
}

// A process keeps the limit it read for good: the check runs in a child
// process, so that the tests run after it (which evaluate loops) have none.
TEST(LoopLimit, ReadsLeadingDigitsOnceAndKeepsThem) {
    EXPECT_EXIT(
        {
            setenv("Q2_LOOP_LIMIT", " 12abc", 1);
            const int first = loop_limit();
            setenv("Q2_LOOP_LIMIT", "99", 1);
            const int second = loop_limit();
            std::fprintf(stderr, "limits read: %d then %d\n", first, second);
            std::_Exit(first == 12 && second == 12 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
