// Making objects from a spec block, and from a prototype object.
#include <unordered_map>

#include "core/alloc.h"
#include "core/bind.h"
#include "core/context.h"
#include "core/inline_list.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "natives/construct.h"
#include "natives/objects.h"

namespace qv {

namespace {

constexpr int max_spec_fields = 512;

bool is_spec_block(const Value& v) { return v.type == TypeId::Block && v.as.ser.series; }

// A spec is bound and run as a copy of its blocks, parens and paths. A
// spec written inside a function is met again at every call; bound in
// place, it would point the functions (and blocks) of every object made
// from it before at the newest one. Strings and all other values stay
// shared. A block met twice, or inside itself, is copied once.
class StructureCopier {
public:
    // Each series is copied shallowly first; the copies are then walked
    // (without recursion, so no nesting is too deep) and their own blocks,
    // parens and paths replaced by copies in turn.
    Value copy(const Value& v) {
        Value result = v;
        if (!copied(v)) return result;
        result.as.ser.series = copy_of(v.as.ser.series);
        while (!pending_.empty()) {
            Series* c = pending_.back();
            pending_.pop_back();
            for (int64_t i = 0; i < c->tail; i++) {
                Value& item = series_values(c)[i];
                if (copied(item)) item.as.ser.series = copy_of(item.as.ser.series);
            }
        }
        return result;
    }

private:
    struct Copy {
        const Series* original;
        Series* copy;
    };

    static bool copied(const Value& v) { return is_any_block(v.type) && v.as.ser.series; }

    Series* known_copy(const Series* s) {
        if (!more_.empty()) {
            auto found = more_.find(s);
            return found == more_.end() ? nullptr : found->second;
        }
        for (std::size_t i = 0; i < copies_.size(); i++)
            if (copies_[i].original == s) return copies_[i].copy;
        return nullptr;
    }

    void remember(const Series* s, Series* c) {
        if (more_.empty()) {
            if (copies_.size() < few) {
                copies_.push_back({s, c});
                return;
            }
            for (std::size_t i = 0; i < copies_.size(); i++) more_.emplace(copies_[i].original, copies_[i].copy);
        }
        more_.emplace(s, c);
    }

    Series* copy_of(const Series* s) {
        if (Series* known = known_copy(s)) return known;
        Series* c = series_new(SeriesKind::Values, s->tail);
        c->newline = s->newline;
        series_insert_values(c, 0, series_values(s), s->tail);
        remember(s, c);
        pending_.push_back(c);
        return c;
    }

    // Most specs hold a few blocks: a short list, and a map past that.
    static constexpr std::size_t few = 16;
    InlineList<Copy, few> copies_;
    std::unordered_map<const Series*, Series*, std::hash<const Series*>, std::equal_to<const Series*>,
                       TracedAllocator<std::pair<const Series* const, Series*>>>
        more_;
    InlineList<Series*, few> pending_;
};

// The spec's top-level set-words become fields (none until set), and the
// spec's words with the names the object then has are bound to it; then
// the spec runs with the object as the current context.
void evaluate_spec(Context* object, const Value& written_spec) {
    if (!is_spec_block(written_spec)) return;
    const Value spec = StructureCopier().copy(written_spec);
    int named = 0;
    for (int64_t i = value_index(spec); i < spec.as.ser.series->tail && named < max_spec_fields; i++) {
        const Value& item = series_values(spec.as.ser.series)[i];
        if (item.type != TypeId::SetWord) continue;
        named++;
        if (context_find_index(object, item.as.word.name) < 0) context_append(object, item.as.word.name, none_value());
    }
    bind_known(spec, object);
    Value dropped;
    eval_block(dropped, spec, value_index(spec), object);
}

}  // namespace

Value& make_object(Value& out, const Value& spec) {
    Context* object = context_new_child(current_context);
    Value self;
    set_object(self, object);
    static Symbol* const self_name = intern("self");
    context_append(object, self_name, self);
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
