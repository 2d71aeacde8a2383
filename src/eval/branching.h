// The branch a conditional native takes, run where the branches stand.
#pragma once

#include <cstdint>

#include "core/function.h"
#include "core/series.h"
#include "core/value.h"
#include "eval/eval.h"

namespace qv {

// The number of blocks a conditional branches between.
inline int64_t branch_count(Branching branching) { return branching == Branching::Either ? 2 : 1; }

// The branch taken on `condition` among the blocks at `position` of the
// block being evaluated, as the conditional native would take it: moves
// position past the blocks and runs the branch with run(out, branch), or
// gives none when there is nothing to run.
template <typename Run>
void take_branch(Value& out, Branching branching, const Value& condition, const Value& block, int64_t& position,
                 Run run) {
    Series* s = block.as.ser.series;
    const int64_t count = branch_count(branching);
    const bool truth = is_truthy(condition);
    note_eval_position(s, block.type, position + count - 1);
    const int64_t first = position;
    position += count;
    if (branching == Branching::Either || truth == (branching == Branching::If))
        run(out, code_cells(s)[first + (branching == Branching::Either && !truth ? 1 : 0)]);
    else
        set_none(out);
}

}  // namespace qv
