// Loops over the elements of a series: foreach, remove-each, forall and
// forskip.
#include "core/series.h"
#include "eval/block_code.h"
#include "natives/args.h"
#include "natives/loops.h"

namespace qv {

namespace {

constexpr int max_loop_words = 32;

// The words `foreach` sets each round: one word, or the words of a block
// from its position (elements that are not words are passed over, and at
// most 32 are taken).
struct LoopWords {
    WordSlot slots[max_loop_words];
    int count = 0;

    explicit LoopWords(const Value& spec) {
        if (is_name_word(spec)) {
            slots[count++] = WordSlot(spec);
            return;
        }
        if (spec.type != TypeId::Block || !spec.as.ser.series) return;
        for (int64_t i = value_index(spec); i < spec.as.ser.series->tail && count < max_loop_words; i++) {
            const Value& element = series_values(spec.as.ser.series)[i];
            if (is_name_word(element)) slots[count++] = WordSlot(element);
        }
    }
};

void foreach_char(Value& result, WordSlot& word, const Value& text, const Value& body) {
    const Series* s = text.as.ser.series;
    RepeatedBlock rounds(body);
    LoopBudget budget;
    for (int64_t pos = value_index(text); pos < s->tail && budget.take(); pos++) {
        Value c{};
        word.assign(set_char(c, uint8_t(series_text(s)[pos])));
        rounds.run(result);
        if (loop_interrupted()) return;
    }
}

// The elements of a long block are asked for some way ahead of the round
// that takes them, so that the wait for their memory overlaps the body's
// evaluation (asking past the tail does no harm).
constexpr int64_t elements_fetched_ahead = 64;

// Each round takes as many elements as there are words; words past the
// tail get none.
void foreach_group(Value& result, LoopWords& words, const Value& block, const Value& body) {
    const Series* s = block.as.ser.series;
    RepeatedBlock rounds(body);
    LoopBudget budget;
    for (int64_t pos = value_index(block); pos < s->tail && budget.take(); pos += words.count) {
        fetch_cell_ahead(series_values(s) + pos, elements_fetched_ahead);
        for (int k = 0; k < words.count; k++) {
            Value element = pos + k < s->tail ? series_values(s)[pos + k] : none_value();
            words.slots[k].assign(element);
        }
        rounds.run(result);
        if (loop_interrupted()) return;
    }
}

bool is_walkable(const Value& v) {
    return (v.type == TypeId::String || v.type == TypeId::Binary || v.type == TypeId::Block) && v.as.ser.series;
}

bool walk_continues(const Value* v) { return v && is_walkable(*v) && value_index(*v) < v->as.ser.series->tail; }

// forall and forskip move the series held by their word on by `step` each
// round and give the word its starting value back afterwards (also after a
// break; an error leaves it where it was).
void walk_series(Value& out, const Value& word, int64_t step, const Value& body) {
    set_none(out);
    if (!is_name_word(word)) return;
    WordSlot slot(word);
    const Value* start = slot.find();
    if (!start) return;
    Value saved = *start;
    Value result{};
    RepeatedBlock rounds(body);
    LoopBudget budget;
    while (walk_continues(slot.find()) && budget.take()) {
        rounds.run(result);
        if (loop_interrupted()) break;
        Value* now = slot.find();
        if (!now || !is_walkable(*now)) break;
        int64_t tail = now->as.ser.series->tail;
        int64_t next = value_index(*now) + step;
        now->as.ser.index = next < tail ? next : tail;
    }
    if (Value* now = slot.find()) *now = saved;
    out = result;
}

}  // namespace

void native_foreach(Value& out, Value* args, int count) {
    LoopWords words(native_arg(args, count, 0));
    Value data = native_arg(args, count, 1);
    Value body = native_arg(args, count, 2);
    Value result{};
    bool text = data.type == TypeId::String;
    bool block = data.type == TypeId::Block || data.type == TypeId::Paren;
    if (words.count > 0 && (text || block) && data.as.ser.series) {
        if (text)
            foreach_char(result, words.slots[0], data, body);
        else
            foreach_group(result, words, data, body);
    }
    out = result;
}

// A removed element's place is taken by the next one, so the position only
// moves on when an element stays.
void native_remove_each(Value& out, Value* args, int count) {
    const Value& word = native_arg(args, count, 0);
    Value data = native_arg(args, count, 1);
    Value body = native_arg(args, count, 2);
    if (data.type == TypeId::Block && data.as.ser.series && is_name_word(word)) {
        Series* s = data.as.ser.series;
        WordSlot slot(word);
        RepeatedBlock rounds(body);
        Value test{};
        for (int64_t pos = value_index(data); pos < s->tail;) {
            slot.assign(series_values(s)[pos]);
            rounds.run(test);
            if (loop_interrupted()) break;
            if (is_truthy(test))
                series_remove(s, pos, 1);
            else
                pos++;
        }
    }
    out = data;
}

void native_forall(Value& out, Value* args, int count) {
    Value word = native_arg(args, count, 0);
    Value body = native_arg(args, count, 1);
    walk_series(out, word, 1, body);
}

void native_forskip(Value& out, Value* args, int count) {
    Value word = native_arg(args, count, 0);
    const Value& skip = native_arg(args, count, 1);
    Value body = native_arg(args, count, 2);
    int32_t step = skip.type == TypeId::Integer ? int32_t(skip.as.integer) : 1;
    walk_series(out, word, step > 0 ? step : 1, body);
}

}  // namespace qv
