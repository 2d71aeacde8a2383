// Reading and writing words: get, set, unset, value?, in, bind, bound?.
#include "natives/objects.h"

#include "core/bind.h"
#include "core/context.h"
#include "core/series.h"
#include "natives/args.h"

namespace qv {

namespace {

// The slot of a word by lookup, or null for a non-word or an unknown name.
Value* word_slot(const Value& word) { return is_any_word(word.type) ? resolve_word(word) : nullptr; }

Context* start_context(const Value& word) { return word.as.word.binding ? word.as.word.binding : current_context; }

// `set` searches the parents also for a bound word; a name found nowhere
// goes to the word's own context, or to the global one when it is unbound.
void set_by_lookup(const Value& word, const Value& value) {
    if (Value* slot = lookup_word(start_context(word), word.as.word.name)) {
        *slot = value;
        return;
    }
    context_append(word.as.word.binding ? word.as.word.binding : root_context, word.as.word.name, value);
}

// Word i gets value i while both blocks have one; other elements than
// words are passed over.
void set_each(const Value& words, const Value& values) {
    const Series* w = words.as.ser.series;
    const Series* v = values.as.ser.series;
    for (int64_t i = 0; value_index(words) + i < w->tail && value_index(values) + i < v->tail; i++) {
        Value word = series_values(w)[value_index(words) + i];
        Value value = series_values(v)[value_index(values) + i];
        if (is_any_word(word.type)) set_by_lookup(word, value);
    }
}

bool is_block(const Value& v) { return v.type == TypeId::Block && v.as.ser.series; }

}  // namespace

void native_bind(Value& out, Value* args, int count) {
    Value words = native_arg(args, count, 0);
    bind_to_target(words, native_arg(args, count, 1));
    out = words;
}

void native_get(Value& out, Value* args, int count) {
    const Value* slot = word_slot(native_arg(args, count, 0));
    out = slot ? *slot : none_value();
}

void native_set(Value& out, Value* args, int count) {
    Value target = native_arg(args, count, 0);
    Value value = native_arg(args, count, 1);
    if (is_any_word(target.type))
        set_by_lookup(target, value);
    else if (is_block(target) && is_block(value))
        set_each(target, value);
    out = value;
}

void native_unset(Value& out, Value* args, int count) {
    if (Value* slot = word_slot(native_arg(args, count, 0))) set_unset(*slot);
    set_unset(out);
}

void native_value_q(Value& out, Value* args, int count) {
    const Value* slot = word_slot(native_arg(args, count, 0));
    set_logic(out, slot && slot->type != TypeId::Unset);
}

void native_in(Value& out, Value* args, int count) {
    const Value& object = native_arg(args, count, 0);
    const Value& word = native_arg(args, count, 1);
    if (object.type == TypeId::Object && object.as.object && word.type == TypeId::Word)
        set_word_symbol(out, TypeId::Word, word.as.word.name, object.as.object);
    else
        set_none(out);
}

}  // namespace qv
