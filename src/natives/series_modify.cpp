// Taking elements out of series and rearranging them: `remove`, `clear`,
// `reverse`, and the line-break markers `new-line` and `new-line?`.
#include <algorithm>

#include "core/series.h"
#include "eval/native.h"
#include "natives/port_series.h"
#include "natives/series_args.h"
#include "natives/series_modify.h"

namespace qv {

namespace {

// `remove`, `clear` and `reverse` work on text, binaries and blocks; parens
// are left as they are.
bool edited_in_place(const Value& v) {
    return (is_any_string(v.type) || v.type == TypeId::Binary || v.type == TypeId::Block) && v.as.ser.series;
}

// Where `reverse` stops: the tail, or with /part the position plus a count
// or the position of a series value, never beyond the tail.
int64_t reverse_end(const Value& v, int64_t position, const Value* args, int count) {
    int64_t tail = data_length(v);
    if (!refinement_given(args, count, "part")) return tail;
    const Value& range = refinement_value(args, count, "part");
    int64_t n = 0;
    int64_t end = whole_number(range, n) ? saturating_add(position, n)
                  : is_series_type(range.type) ? read_position(range)
                                               : position;
    return std::min(end, tail);
}

}  // namespace

void native_remove(Value& out, Value* args, int count) {
    if (port_series_call(out, "remove", args, count)) return;
    const Value& target = native_arg(args, count, 0);
    if (edited_in_place(target)) {
        int64_t n = refinement_given(args, count, "part") ? part_length(target, refinement_value(args, count, "part")) : 1;
        series_remove(target.as.ser.series, stored_position(target), n);
    }
    out = target;
}

void native_clear(Value& out, Value* args, int count) {
    if (port_series_call(out, "clear", args, count)) return;
    const Value& target = native_arg(args, count, 0);
    if (edited_in_place(target)) series_truncate(target.as.ser.series, read_position(target));
    out = target;
}

void native_reverse(Value& out, Value* args, int count) {
    const Value& v = native_arg(args, count, 0);
    if (v.type == TypeId::Pair) {
        int64_t x = v.as.pair.x, y = v.as.pair.y;
        set_pair(out, y, x);
        return;
    }
    out = v;
    if (!edited_in_place(v)) return;
    int64_t position = read_position(v);
    int64_t end = reverse_end(v, position, args, count);
    if (end <= position) return;
    Series* s = v.as.ser.series;
    if (s->kind == SeriesKind::Values)
        std::reverse(series_values(s) + position, series_values(s) + end);
    else
        std::reverse(series_bytes(s) + position, series_bytes(s) + end);
}

// Line breaks inside blocks are not kept, so there is nothing to mark.
void native_new_line(Value& out, Value* args, int count) { out = native_arg(args, count, 0); }

void native_new_line_q(Value& out, Value*, int) { set_logic(out, false); }

}  // namespace qv
