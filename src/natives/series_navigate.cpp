// Moving a series value's position, and asking where it is.
#include "core/context.h"
#include "natives/port_series.h"
#include "natives/series_access.h"
#include "natives/series_args.h"

namespace qv {

namespace {

// The new position from the current one, the data length and the second
// argument.
using Move = int64_t (*)(int64_t position, int64_t length, const Value& amount);

void navigate(Value& out, const Value* args, int count, Move move) {
    const Value& v = native_arg(args, count, 0);
    if (!is_series_type(v.type)) {
        out = v;
        return;
    }
    at_position(out, v, move(stored_position(v), data_length(v), native_arg(args, count, 1)));
}

// The offset of `skip` and the index of `at`: a number, or a logic as 1 or
// 0. False for other types, which leave the position where it is.
bool move_amount(const Value& v, int64_t& n) {
    if (v.type != TypeId::Logic) return whole_number(v, n);
    n = v.as.integer ? 1 : 0;
    return true;
}

int64_t to_head(int64_t, int64_t, const Value&) { return 0; }
int64_t to_tail(int64_t, int64_t length, const Value&) { return length; }
int64_t to_next(int64_t position, int64_t length, const Value&) { return position < length ? position + 1 : position; }
int64_t to_back(int64_t position, int64_t, const Value&) { return position > 0 ? position - 1 : position; }

int64_t to_skip(int64_t position, int64_t length, const Value& offset) {
    int64_t n;
    return move_amount(offset, n) ? clamp_to(saturating_add(position, n), 0, length) : position;
}

// Indexes count from 1, so 1, 0 and anything below give the head.
int64_t to_at(int64_t position, int64_t length, const Value& index) {
    int64_t n;
    return move_amount(index, n) ? clamp_to(saturating_add(n, -1), 0, length) : position;
}

int64_t length_of(const Value& v) {
    switch (v.type) {
        case TypeId::Image: return data_length(v);
        case TypeId::Tuple: return v.tuple_len;
        case TypeId::Object: return v.as.object ? v.as.object->count : 0;
        case TypeId::Function:
        case TypeId::Native: return 2;
        default: return is_series_type(v.type) ? data_length(v) - read_position(v) : 1;
    }
}

}  // namespace

void native_head(Value& out, Value* args, int count) { navigate(out, args, count, to_head); }
void native_tail(Value& out, Value* args, int count) { navigate(out, args, count, to_tail); }
void native_next(Value& out, Value* args, int count) { navigate(out, args, count, to_next); }
void native_back(Value& out, Value* args, int count) { navigate(out, args, count, to_back); }
void native_skip(Value& out, Value* args, int count) { navigate(out, args, count, to_skip); }
void native_at(Value& out, Value* args, int count) { navigate(out, args, count, to_at); }

void native_index_q(Value& out, Value* args, int count) {
    const Value& v = native_arg(args, count, 0);
    set_integer(out, is_series_type(v.type) ? read_position(v) + 1 : 1);
}

void native_head_q(Value& out, Value* args, int count) {
    const Value& v = native_arg(args, count, 0);
    set_logic(out, is_series_type(v.type) && read_position(v) == 0);
}

void native_tail_q(Value& out, Value* args, int count) {
    const Value& v = native_arg(args, count, 0);
    set_logic(out, !is_series_type(v.type) || read_position(v) >= data_length(v));
}

// The whole series counts, wherever the position is.
void native_empty_q(Value& out, Value* args, int count) {
    const Value& v = native_arg(args, count, 0);
    set_logic(out, is_series_type(v.type) ? data_length(v) == 0 : v.type == TypeId::None);
}

void native_length_q(Value& out, Value* args, int count) {
    if (port_series_call(out, "length?", args, count)) return;
    set_integer(out, length_of(native_arg(args, count, 0)));
}

void native_series_q(Value& out, Value* args, int count) {
    set_logic(out, is_series_type(native_arg(args, count, 0).type));
}

}  // namespace qv
