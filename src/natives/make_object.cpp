// Making objects from a spec block, and from a prototype object.
#include "core/bind.h"
#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "natives/construct.h"
#include "natives/objects.h"

namespace qv {

namespace {

constexpr int max_spec_fields = 512;

bool is_spec_block(const Value& v) { return v.type == TypeId::Block && v.as.ser.series; }

// The spec's top-level set-words become fields (none until set), and the
// spec's words with those names, or with names the object has, are bound
// to it; then the spec runs with the object as the current context.
void evaluate_spec(Context* object, const Value& spec) {
    if (!is_spec_block(spec)) return;
    Symbol* names[max_spec_fields];
    int named = 0;
    for (int64_t i = value_index(spec); i < spec.as.ser.series->tail && named < max_spec_fields; i++) {
        const Value& item = series_values(spec.as.ser.series)[i];
        if (item.type != TypeId::SetWord) continue;
        names[named++] = item.as.word.name;
        if (context_find_index(object, item.as.word.name) < 0) context_append(object, item.as.word.name, none_value());
    }
    bind_with_names(spec, object, names, size_t(named));
    Value dropped;
    eval_block(dropped, spec, value_index(spec), object);
}

}  // namespace

Value& make_object(Value& out, const Value& spec) {
    Context* object = context_new_child(current_context);
    Value self;
    set_object(self, object);
    context_append(object, intern("self"), self);
    evaluate_spec(object, spec);
    return out = self;
}

Value& make_object_from(Value& out, const Value& prototype, const Value& spec) {
    // Copying the prototype is what `with` does before it reads its spec;
    // given an empty spec it does only that.
    Value with_args[2] = {prototype, {}};
    make_block(with_args[1]);
    Value self;
    native_with(self, with_args, 2);
    evaluate_spec(self.as.object, spec);
    return out = self;
}

void native_construct(Value& out, Value* args, int count) {
    make_object(out, count > 0 ? args[0] : none_value());
}

}  // namespace qv
