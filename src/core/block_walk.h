// Walks over every value of a block and of the blocks, parens and paths
// inside it, in no particular order: each series is walked once, so a block
// that contains itself, or one met twice, costs no more than one.
#pragma once

#include "core/inline_list.h"
#include "core/seen_set.h"
#include "core/series.h"

namespace qv {

// Calls visit(cell) for each cell until it returns true; returns whether it
// did. Anything but a block, paren or path with a series has no cells.
template <typename Visit>
bool any_cell(const Value& block, Visit visit) {
    if (!is_any_block(block.type) || !block.as.ser.series) return false;
    SeenSet seen;
    InlineList<Series*, 16> pending;
    pending.push_back(block.as.ser.series);
    seen.insert(block.as.ser.series);
    while (!pending.empty()) {
        Series* s = pending.back();
        pending.pop_back();
        for (int64_t i = 0; i < s->tail; i++) {
            Value& v = series_values(s)[i];
            if (visit(v)) return true;
            if (is_any_block(v.type) && v.as.ser.series && seen.insert(v.as.ser.series))
                pending.push_back(v.as.ser.series);
        }
    }
    return false;
}

}  // namespace qv
