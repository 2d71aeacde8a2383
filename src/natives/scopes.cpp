// use, collect and keep: state that lasts while a body runs.
#include "core/context.h"
#include "core/series.h"
#include "eval/eval.h"
#include "natives/args.h"
#include "natives/objects.h"

namespace qv {

namespace {

// The words of `use`: the word elements of a block from its head, or a
// single word.
void add_unset_words(Context* scope, const Value& words) {
    if (is_name_word(words)) {
        context_append(scope, words.as.word.name, unset_value());
        return;
    }
    if (words.type != TypeId::Block || !words.as.ser.series) return;
    const Series* s = words.as.ser.series;
    for (int64_t i = 0; i < s->tail; i++)
        if (is_name_word(series_values(s)[i])) context_append(scope, series_values(s)[i].as.word.name, unset_value());
}

// What the innermost running collect gathers into.
struct CollectState {
    bool active;
    Value target;
};

CollectState collecting{};

// Puts the outer collect back when a body ends, also by an error, so a
// later keep never reaches a block nobody will see.
class CollectScope {
public:
    CollectScope() : saved_(collecting) {
        collecting.active = true;
        make_block(collecting.target);
    }
    ~CollectScope() { collecting = saved_; }
    CollectScope(const CollectScope&) = delete;
    CollectScope& operator=(const CollectScope&) = delete;
    const Value& target() const { return collecting.target; }

private:
    CollectState saved_;
};

}  // namespace

// The new names are found by every lookup of an unbound word while the body
// runs, also in code that was written elsewhere: the scope is dynamic.
void native_use(Value& out, Value* args, int count) {
    Value words = native_arg(args, count, 0);
    Value body = native_arg(args, count, 1);
    Context* scope = context_new_child(current_context);
    add_unset_words(scope, words);
    eval_block(out, body, 0, scope);
}

void native_collect(Value& out, Value* args, int count) {
    Value body = native_arg(args, count, 0);
    CollectScope scope;
    Value gathered = scope.target();
    Value ignored{};
    do_block(ignored, body);
    out = gathered;
}

void native_keep(Value& out, Value* args, int count) {
    Value value = native_arg(args, count, 0);
    if (collecting.active) series_append_value(collecting.target.as.ser.series, value);
    out = value;
}

}  // namespace qv
