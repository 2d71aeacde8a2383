// Diagnostics switched on by the environment: the assignment trace names
// only its three words, the loop limit reads leading digits once.
#include <gtest/gtest.h>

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
    install_traces();
    unsetenv("Q2_SETTRACE");
    EXPECT_EQ(traced("track"), "");
    setenv("Q2_SETTRACE", "", 1);
    EXPECT_EQ(traced("track").rfind("SET track wc=", 0), 0u);
    EXPECT_NE(traced("vid-words").find(" Current="), std::string::npos);
    EXPECT_NE(traced("facet-words").find(" Root="), std::string::npos);
    EXPECT_EQ(traced("Track"), "") << "the names are compared exactly";
    EXPECT_EQ(traced("other"), "");
    unsetenv("Q2_SETTRACE");
}

TEST(LoopLimit, ReadsLeadingDigitsOnceAndKeepsThem) {
    setenv("Q2_LOOP_LIMIT", " 12abc", 1);
    EXPECT_EQ(loop_limit(), 12);
    setenv("Q2_LOOP_LIMIT", "99", 1);
    EXPECT_EQ(loop_limit(), 12);
    unsetenv("Q2_LOOP_LIMIT");
}
