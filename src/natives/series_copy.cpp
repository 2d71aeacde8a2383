// Copies of series and objects, shallow or deep.
#include <functional>
#include <unordered_map>

#include "core/alloc.h"
#include "core/context.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "eval/native.h"
#include "natives/port_series.h"
#include "natives/series_args.h"
#include "natives/series_modify.h"

namespace qv {

namespace {

// Keys the memo by series and position, so two views of one series at different positions get
// separate copies.
struct SeriesView {
    const Series* series;
    int64_t index;
    bool operator==(const SeriesView&) const = default;
};

struct SeriesViewHash {
    size_t operator()(const SeriesView& v) const {
        return std::hash<const void*>()(v.series) ^ std::hash<int64_t>()(v.index);
    }
};

// The copies a deep copy has made, by the series and position they came
// from: a block met again inside itself becomes its own copy instead of
// being copied without end, and a block met twice is copied once.
using CopyMemo = std::unordered_map<SeriesView, Series*, SeriesViewHash, std::equal_to<>,
                                    TracedAllocator<std::pair<const SeriesView, Series*>>>;

bool is_block_like(TypeId t) { return t == TypeId::Block || t == TypeId::Paren; }

// A negative limit stands for no /part and copies everything from the position; a limit of 2 on a
// value with 5 elements left copies 2.
int64_t copy_length(const Value& v, int64_t limit) {
    int64_t n = value_length(v);
    return limit >= 0 && limit < n ? limit : n;
}

Value& copy_bytes(Value& out, const Value& v, int64_t limit) {
    int64_t n = copy_length(v, limit);
    Series* s = series_new(v.type == TypeId::Binary ? SeriesKind::Bytes : SeriesKind::Text, n);
    if (n > 0) series_append_bytes(s, bytes_at(v), n);
    return set_series(out, v.type, s, 0);
}

Value& copy_object(Value& out, const Value& v) {
    const Context* from = v.as.object;
    if (!from) return out = v;
    // The copy shares the source's parent and takes each name and value as it stands; field values
    // are not copied, even in a deep copy.
    Context* ctx = context_new_child(from->parent);
    for (int32_t i = 0; i < from->count; i++) context_append(ctx, from->names[i], from->values[i]);
    return set_object(out, ctx);
}

Value& copy_any(Value& out, const Value& v, int64_t limit, CopyMemo* memo);

Value& copy_block(Value& out, const Value& v, int64_t limit, CopyMemo* memo) {
    // A memo hit returns the earlier copy at position 0 whatever the limit, so a block that
    // contains itself becomes a copy that contains itself.
    SeriesView key{v.as.ser.series, value_index(v)};
    if (memo) {
        auto found = memo->find(key);
        if (found != memo->end()) return set_series(out, v.type, found->second, 0);
    }
    int64_t n = copy_length(v, limit);
    Series* s = series_new(SeriesKind::Values, n + 1);
    if (n > 0) series_insert_values(s, 0, value_at(v), n);
    if (memo) {
        (*memo)[key] = s;
        check_stack();
        for (int64_t i = 0; i < n; i++) {
            // The element is taken out first because copy_any writes into the same slot it would
            // otherwise be reading from.
            Value element = series_values(s)[i];
            copy_any(series_values(s)[i], element, -1, memo);
        }
    }
    return set_series(out, v.type, s, 0);
}

// Copies by the rules of `copy`; with a memo, deeply.
Value& copy_any(Value& out, const Value& v, int64_t limit, CopyMemo* memo) {
    if (is_any_string(v.type) || v.type == TypeId::Binary) return copy_bytes(out, v, limit);
    if (is_block_like(v.type) && v.as.ser.series) return copy_block(out, v, limit, memo);
    if (v.type == TypeId::Object) return copy_object(out, v);
    return out = v;
}

}  // namespace

Value& copy_value(Value& out, const Value& v, int64_t limit, bool deep) {
    if (!deep) return copy_any(out, v, limit, nullptr);
    CopyMemo memo;
    return copy_any(out, v, limit, &memo);
}

void native_copy(Value& out, Value* args, int count) {
    if (port_series_call(out, "copy", args, count)) return;
    const Value& v = native_arg(args, count, 0);
    // Without /part the limit is -1, which copy_length reads as the whole value from its position.
    int64_t limit = refinement_given(args, count, "part") ? part_length(v, refinement_value(args, count, "part")) : -1;
    copy_value(out, v, limit, refinement_given(args, count, "deep"));
}

}  // namespace qv
