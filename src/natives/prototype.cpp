// with: a new object from a prototype and a spec.
//
// The prototype's fields are copied so that the new object changes none of
// the prototype's series, and its functions are cloned so that they work
// on the new object rather than on the prototype.
#include <unordered_map>

#include "core/alloc.h"
#include "core/context.h"
#include "core/function.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "natives/args.h"
#include "natives/objects.h"

namespace qv {

namespace {

constexpr int max_spec_fields = 512;

// Deep copies of strings, binaries, blocks and parens (and, in function
// bodies, paths, whose words may be bound too). A series met twice, as in
// a block that holds itself, is copied once, so the copy keeps its shape.
// Words bound to `from` contexts are pointed at the matching `to` ones.
class DeepCopier {
public:
    struct Rebinding {
        Context* from;
        Context* to;
    };

    DeepCopier(Rebinding frame, Rebinding object, bool copy_paths)
        : frame_(frame), object_(object), copy_paths_(copy_paths) {}

    Value copy(const Value& v) {
        Value result = v;
        if (is_any_word(v.type))
            rebind_word(result, rebound(v.as.word.binding));
        else if (copied_type(v.type) && v.as.ser.series)
            result.as.ser.series = copy_series(v.as.ser.series);
        return result;
    }

private:
    bool copied_type(TypeId t) const {
        return t == TypeId::String || t == TypeId::Binary || t == TypeId::Block || t == TypeId::Paren ||
               (copy_paths_ && is_any_path(t));
    }

    Context* rebound(Context* c) const {
        if (c && c == frame_.from) return frame_.to;
        if (c && c == object_.from) return object_.to;
        return c;
    }

    Series* copy_series(const Series* s) {
        if (auto known = copies_.find(s); known != copies_.end()) return known->second;
        check_stack();
        Series* c = series_new(s->kind, s->tail);
        c->newline = s->newline;
        copies_.emplace(s, c);
        if (s->kind != SeriesKind::Values) {
            series_append_bytes(c, s->data, s->tail);
            return c;
        }
        for (int64_t i = 0; i < s->tail; i++) series_append_value(c, copy(series_values(s)[i]));
        return c;
    }

    using CopyMap = std::unordered_map<const Series*, Series*, std::hash<const Series*>,
                                       std::equal_to<const Series*>,
                                       TracedAllocator<std::pair<const Series* const, Series*>>>;
    Rebinding frame_;
    Rebinding object_;
    bool copy_paths_;
    CopyMap copies_;
};

// A function of the prototype, cloned for the new object: its own frame
// with the same names and values, defined in the new object, and a body
// whose words point at the new frame and object.
FunctionRecord* clone_function(FunctionRecord* f, Context* prototype, Context* object) {
    if (!f || f->is_native || f->is_routine || !f->frame) return f;
    auto* clone = alloc_new<FunctionRecord>();
    *clone = *f;
    clone->defining_context = object;
    clone->frame = context_new_child(object);
    clone->frame->is_frame = true;
    context_copy_entries(clone->frame, f->frame, 0);
    DeepCopier body_copier({f->frame, clone->frame}, {prototype, object}, true);
    clone->body = body_copier.copy(f->body);
    return clone;
}

// The set-words of the spec that may add fields.
int spec_field_count(const Value& spec) {
    const Series* s = spec.as.ser.series;
    int found = 0;
    for (int64_t i = 0; i < s->tail && found < max_spec_fields; i++)
        if (series_values(s)[i].type == TypeId::SetWord) found++;
    return found;
}

// The prototype's entries go over whole, with room for `extra` more; then
// each field is copied or cloned where it stands.
void copy_fields(Context* object, Context* prototype, int32_t extra) {
    context_copy_entries(object, prototype, extra);
    DeepCopier field_copier({nullptr, nullptr}, {nullptr, nullptr}, false);
    for (int32_t i = 0; i < prototype->count; i++) {
        Value field = object->values[i];
        if (field.type == TypeId::Function)
            field.as.fn = clone_function(field.as.fn, prototype, object);
        else
            field = field_copier.copy(field);
        object->values[i] = field;
    }
}

void add_spec_fields(Context* object, const Value& spec) {
    const Series* s = spec.as.ser.series;
    int added = 0;
    for (int64_t i = 0; i < s->tail && added < max_spec_fields; i++) {
        const Value& item = series_values(s)[i];
        if (item.type != TypeId::SetWord) continue;
        added++;
        if (!context_find(object, item.as.word.name)) context_append(object, item.as.word.name, none_value());
    }
}

// A set-word takes the next expression's value; a plain word the next
// value as it stands (a paren evaluated). Both store into the new object's
// field of that name, whatever the word is bound to.
void fill_from_spec(Context* object, const Value& spec) {
    Context* saved = current_context;
    enter_context(object);
    const Series* s = spec.as.ser.series;
    Value value{};
    for (int64_t pos = 0; pos < s->tail && control_signal == 0;) {
        Value item = series_values(s)[pos++];
        if (item.type == TypeId::SetWord) {
            eval_expr(value, spec, pos);
        } else if (item.type == TypeId::Word) {
            value = pos < s->tail ? series_values(s)[pos++] : none_value();
            if (value.type == TypeId::Paren) do_block(value, value);
        } else {
            continue;
        }
        context_set(object, item.as.word.name, value);
    }
    enter_context(saved);
}

}  // namespace

void native_with(Value& out, Value* args, int count) {
    Value prototype = native_arg(args, count, 0);
    Value spec = native_arg(args, count, 1);
    if (prototype.type != TypeId::Object || !prototype.as.object || spec.type != TypeId::Block ||
        !spec.as.ser.series) {
        out = prototype;
        return;
    }
    Context* object = context_new_child(current_context);
    Value self{};
    set_object(self, object);
    copy_fields(object, prototype.as.object, 1 + spec_field_count(spec));
    context_set(object, intern("self"), self);
    add_spec_fields(object, spec);
    fill_from_spec(object, spec);
    out = self;
}

}  // namespace qv
