// Putting values into series: `insert`, `append` and `change`.
#include <cstring>

#include "core/error.h"
#include "core/series.h"
#include "eval/native.h"
#include "natives/port_series.h"
#include "natives/series_args.h"
#include "natives/series_modify.h"
#include "text/mold_internal.h"

namespace qv {

namespace {

// What a target takes: Values (blocks and parens), text, or bytes. Other
// values are left as they are.
enum class Takes { Values, Text, Bytes, Nothing };

Takes what_target_takes(const Value& target) {
    Takes takes;
    switch (target.type) {
        case TypeId::Block:
        case TypeId::Paren: takes = Takes::Values; break;
        case TypeId::String:
        case TypeId::File:
        case TypeId::Url:
        case TypeId::Email:
        case TypeId::Issue:
        case TypeId::Tag: takes = Takes::Text; break;
        case TypeId::Binary: takes = Takes::Bytes; break;
        default: return Takes::Nothing;
    }
    return target.as.ser.series ? takes : Takes::Nothing;
}

// The elements one round of an insertion copies: Values or bytes. They
// never lie in the target's own series (a source sharing it is copied
// aside), so the target may grow while they are read.
struct Material {
    Value single;                     // the one value or byte, when that is all
    bool is_single = false;
    const void* borrowed = nullptr;   // elements of another series
    Series* scratch = nullptr;        // formed text, or a private copy
    int64_t length = 0;

    const void* data(Takes takes) const {
        if (is_single) return takes == Takes::Values ? static_cast<const void*>(&single) : &single.as.chr;
        return scratch ? scratch->data : borrowed;
    }
};

Material one_value(const Value& v) {
    Material m;
    m.single = v;
    m.is_single = true;
    m.length = 1;
    return m;
}

Material one_byte(uint8_t byte) {
    Value v;
    return one_value(set_char(v, byte));
}

// The elements of a series value from its position, copied aside when
// they belong to the target's series.
Material elements_of(const Value& target, const Value& source) {
    Material m;
    m.length = value_length(source);
    if (m.length == 0) return m;
    const Series* from = source.as.ser.series;
    size_t unit = element_bytes(from);
    const char* first = static_cast<const char*>(from->data) + unit * size_t(value_index(source));
    if (from != target.as.ser.series) {
        m.borrowed = first;
        return m;
    }
    m.scratch = series_new(from->kind, m.length);
    std::memcpy(m.scratch->data, first, unit * size_t(m.length));
    return m;
}

// Appends the formed text of a value: of a block, its elements from its
// position one after another with nothing between them. An integer, the
// most common, has its digits written without the molders' dispatch.
void form_into(Series* text, const Value& value) {
    if (value.type == TypeId::Integer) {
        mold::put_int(text, value.as.integer);
        return;
    }
    if (value.type != TypeId::Block) {
        mold_append(text, value, MoldMode::Form);
        return;
    }
    for (int64_t i = 0; i < value_length(value); i++) mold_append(text, value_at(value)[i], MoldMode::Form);
}

// Values whose formed text comes from their own cell alone: they can be
// formed straight into any text, even one they might otherwise view.
bool is_self_contained(TypeId t) {
    switch (t) {
        case TypeId::None:
        case TypeId::Logic:
        case TypeId::Integer:
        case TypeId::Decimal:
        case TypeId::Tuple:
        case TypeId::Pair:
        case TypeId::Time:
        case TypeId::Date:
        case TypeId::Money:
        case TypeId::Datatype: return true;
        default: return is_any_word(t);
    }
}

Material formed_text(const Value& value) {
    Material m;
    m.scratch = series_new(SeriesKind::Text, 32);
    form_into(m.scratch, value);
    m.length = m.scratch->tail;
    return m;
}

// Whose bytes a binary takes as they are, from their position.
bool gives_raw_bytes(TypeId t) {
    return t == TypeId::Binary || t == TypeId::String || t == TypeId::File || t == TypeId::Url ||
           t == TypeId::Email || t == TypeId::Tag;
}

Material material_for(Takes takes, const Value& target, const Value& value, bool only) {
    switch (takes) {
        case Takes::Values:
            return value.type == TypeId::Block && !only ? elements_of(target, value) : one_value(value);
        case Takes::Text:
            if (value.type == TypeId::String) return elements_of(target, value);
            return value.type == TypeId::Char ? one_byte(value.as.chr) : formed_text(value);
        default:
            if (gives_raw_bytes(value.type)) return elements_of(target, value);
            return value.type == TypeId::Char ? one_byte(value.as.chr) : formed_text(value);
    }
}

// A new series holding the material `rounds` times over (total elements),
// filled by doubling what is already there.
Series* repeated(SeriesKind kind, const Material& m, Takes takes, int64_t total) {
    Series* s = series_new(kind, total);
    size_t unit = element_bytes(s);
    char* out = static_cast<char*>(s->data);
    std::memcpy(out, m.data(takes), unit * size_t(m.length));
    for (int64_t done = m.length; done < total;) {
        int64_t n = done < total - done ? done : total - done;
        std::memcpy(out + unit * size_t(done), out, unit * size_t(n));
        done += n;
    }
    s->tail = total;
    series_terminate(s);
    return s;
}

// Replaces up to `removed` elements at pos (inside the series) with the
// material `rounds` times, one copy after the other; returns the number of
// elements that went in.
int64_t replace_rounds(Series* s, int64_t pos, int64_t removed, const Material& m, Takes takes, int64_t rounds) {
    int64_t gone = removed < s->tail - pos ? removed : s->tail - pos;
    if (gone < 0) gone = 0;
    int64_t total = 0;
    if (rounds > 0 && m.length > 0 && __builtin_mul_overflow(m.length, rounds, &total)) total = INT64_MAX;
    if (total > gone) check_series_room(s, total - gone);
    const void* data = total == 0 ? nullptr : rounds == 1 ? m.data(takes) : repeated(s->kind, m, takes, total)->data;
    series_replace(s, pos, gone, data, total);
    return total;
}

// Inserts the material `rounds` times at pos; returns the number of
// elements that went in.
int64_t insert_rounds(Series* s, int64_t pos, const Material& m, Takes takes, int64_t rounds) {
    return replace_rounds(s, pos, 0, m, takes, rounds);
}

// The /dup count: 1 unless /dup gives an integer, negative counts as 0.
int64_t dup_rounds(const Value* args, int count) {
    const Value& n = refinement_value(args, count, "dup");
    if (n.type != TypeId::Integer) return 1;
    return n.as.integer < 0 ? 0 : n.as.integer;
}

// Copies n bytes, from one to two runs of `Run`, as one run at each end
// (the two overlap unless n is two runs).
template <typename Run>
void copy_both_ends(uint8_t* to, const uint8_t* from, size_t n) {
    Run head, tail;
    std::memcpy(&head, from, sizeof(Run));
    std::memcpy(&tail, from + n - sizeof(Run), sizeof(Run));
    std::memcpy(to, &head, sizeof(Run));
    std::memcpy(to + n - sizeof(Run), &tail, sizeof(Run));
}

// Copies n bytes (at least one) that do not overlap the destination. Up to
// 16, the common lengths of text put together piece by piece, they take no
// call.
void copy_bytes(uint8_t* to, const uint8_t* from, size_t n) {
    if (n > 16) {
        std::memcpy(to, from, n);
    } else if (n >= 8) {
        copy_both_ends<uint64_t>(to, from, n);
    } else if (n >= 4) {
        copy_both_ends<uint32_t>(to, from, n);
    } else {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// The text of another string onto the tail of text: what `insert_rounds`
// does with it, without gathering it first.
int64_t append_text(Series* s, const Value& value) {
    int64_t n = value_length(value);
    check_text_room(s, n);
    if (n > 0) copy_bytes(series_extend_bytes(s, n), bytes_at(value), size_t(n));
    return n;
}

// Onto text, the ways that need no material set aside: a char, another
// string, and a number or word formed once. Returns the number of
// characters that went in, or -1 when the value takes the general way.
int64_t append_to_text(Series* s, const Value& value) {
    switch (value.type) {
        case TypeId::Char:
            check_text_room(s, 1);
            *series_extend_bytes(s, 1) = value.as.chr;  // read once the room is made: nothing to keep meanwhile
            return 1;
        case TypeId::String: return value.as.ser.series && value.as.ser.series != s ? append_text(s, value) : -1;
        default: break;
    }
    if (!is_self_contained(value.type)) return -1;
    int64_t before = s->tail;
    form_into(s, value);
    return s->tail - before;
}

// One value put straight onto the tail where that needs no material set
// aside, the common ways of building a series: a value that is not a
// spliced block onto a block, and onto text a number or word formed once, a
// char or another string. Returns the number of elements that went in, or
// -1 when the value takes the general way.
int64_t append_directly(Series* s, Takes takes, const Value& value, bool only) {
    if (takes == Takes::Values) {
        if (value.type == TypeId::Block && !only) return -1;
        check_series_room(s, 1);
        series_append_value(s, value);
        return 1;
    }
    return takes == Takes::Text ? append_to_text(s, value) : -1;
}

// The general way of `insert_value`, kept out of line so that the direct
// ways stay small where they are inlined.
[[gnu::noinline]] int64_t insert_gathered(const Value& target, int64_t pos, const Value& value, Takes takes, bool only,
                                          int64_t rounds) {
    return insert_rounds(target.as.ser.series, pos, material_for(takes, target, value, only), takes, rounds);
}

// Inserts a value `rounds` times at pos; returns the number of elements
// that went in.
int64_t insert_value(const Value& target, int64_t pos, const Value& value, Takes takes, bool only, int64_t rounds) {
    Series* s = target.as.ser.series;
    if (rounds == 1 && pos == s->tail)
        if (int64_t added = append_directly(s, takes, value, only); added >= 0) return added;
    return insert_gathered(target, pos, value, takes, only, rounds);
}

int64_t saturating_mul(int64_t a, int64_t b) {
    int64_t product;
    return __builtin_mul_overflow(a, b, &product) ? INT64_MAX : product;
}

}  // namespace

// The result is the target just after what went in; a binary keeps its
// position.
void native_insert(Value& out, Value* args, int count) {
    if (port_series_call(out, "insert", args, count)) return;
    const Value& target = native_arg(args, count, 0);
    Takes takes = what_target_takes(target);
    int64_t rounds = dup_rounds(args, count);
    if (takes == Takes::Nothing || rounds == 0) {
        out = target;
        return;
    }
    int64_t pos = clamped_position(target);
    bool only = refinement_given(args, count, "only");
    int64_t added = insert_value(target, pos, native_arg(args, count, 1), takes, only, rounds);
    takes == Takes::Bytes ? out = target : at_position(out, target, pos + added);
}

void insert_at_tail(const Value& target, const Value& value, bool only) {
    Takes takes = what_target_takes(target);
    if (takes != Takes::Nothing) insert_value(target, target.as.ser.series->tail, value, takes, only, 1);
}

// Inserts at the tail; the result keeps its position.
void native_append(Value& out, Value* args, int count) {
    const Value& target = native_arg(args, count, 0);
    insert_at_tail(target, native_arg(args, count, 1), false);
    out = target;
}

// Each round replaces up to `part` elements (1 without /part) with the
// material. Rounds follow one another, so together they remove up to
// rounds × part elements at the position and put the material there
// rounds times. Text takes one round whatever /dup says.
void native_change(Value& out, Value* args, int count) {
    const Value& target = native_arg(args, count, 0);
    Takes takes = what_target_takes(target);
    int64_t rounds = takes == Takes::Text ? 1 : dup_rounds(args, count);
    if (takes == Takes::Nothing || takes == Takes::Bytes || rounds == 0) {
        out = target;
        return;
    }
    bool only = takes == Takes::Values && refinement_given(args, count, "only");
    Material m = material_for(takes, target, native_arg(args, count, 1), only);
    int64_t part = refinement_given(args, count, "part") ? part_length(target, refinement_value(args, count, "part")) : 1;
    Series* s = target.as.ser.series;
    int64_t pos = clamped_position(target);
    at_position(out, target, pos + replace_rounds(s, pos, saturating_mul(part, rounds), m, takes, rounds));
}

}  // namespace qv
