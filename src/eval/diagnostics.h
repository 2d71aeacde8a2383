// Diagnostics on standard error: the not-defined report, the error trace
// (Q2_TRACE) and the assignment trace (Q2_SETTRACE). Each shows the values
// around a position of the block being evaluated.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace qv {

// "** not-defined 'name' idx=.. len=.. root?=.. near: ..." for an undefined
// word; `after` is the position just past the word.
void print_not_defined(const Symbol* name, Series* block, int64_t after);

// Reports assignments to a few names that the GUI texts are debugged by,
// while Q2_SETTRACE is set (read once: nothing changes the environment
// while the program runs). The test is inline: every assignment makes it,
// and without the setting it is one flag.
constexpr int traced_assignment_count = 3;
extern bool assignments_traced;
extern const Symbol* traced_assignment_names[traced_assignment_count];
void report_assignment(const Symbol* name, const Context* binding);
inline void trace_assignment(const Symbol* name, const Context* binding) {
    if (!assignments_traced) return;
    for (const Symbol* traced : traced_assignment_names)
        if (name == traced) report_assignment(name, binding);
}

// Makes `raise_error` print where evaluation was when Q2_TRACE is set, and
// names the assignments that Q2_SETTRACE reports.
void install_traces();

}  // namespace qv
