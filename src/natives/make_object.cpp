// Making objects from a spec block, and from a prototype object.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/alloc.h"
#include "core/bind.h"
#include "core/context.h"
#include "core/inline_list.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "eval/value_stack.h"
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

// What `add_fields` met: the name bits (see `context_name_bits`) of the
// object's fields and of the spec's other words, every bit of the latter
// when it did not walk them all.
struct SpecNames {
    uint64_t fields;
    uint64_t other_words;
};

bool is_plain_or_get_word(TypeId t) { return t == TypeId::Word || t == TypeId::GetWord; }

// The spec's top-level set-words become fields (none until set), and are
// bound to the object. Most are new names, told apart from the object's
// without a scan.
SpecNames add_fields(Context* object, const Value& spec) {
    SpecNames met{context_name_bits(object), value_index(spec) > 0 ? ~uint64_t(0) : 0};
    Series* s = spec.as.ser.series;
    Value* items = series_values(s);  // set-words are bound to the object
    int named = 0;
    for (int64_t i = value_index(spec); i < s->tail; i++) {
        Value& item = items[i];
        if (is_plain_or_get_word(item.type)) {
            if (const Symbol* name = item.as.word.name) met.other_words |= name_bit(name);
            continue;
        }
        if (item.type != TypeId::SetWord) continue;
        if (named++ == max_spec_fields) {
            met.other_words = ~uint64_t(0);
            break;
        }
        Symbol* name = item.as.word.name;
        if (!(met.fields & name_bit(name)) || context_find_index(object, name) < 0) {
            context_append(object, name, none_value());
            met.fields |= name_bit(name);
        }
        rebind_word(item, object);
    }
    return met;
}

// Then the spec's other words with the names the object has are bound to
// it, and the spec runs with the object as the current context. `spec` is
// the spec's copy, bound in place. The words of a flat spec (no blocks,
// parens or paths) are seldom the fields' names: they are walked again
// only when one of their bits is a field's.
void run_spec(Context* object, const Value& spec, bool flat) {
    const SpecNames met = add_fields(object, spec);
    if (!flat || (met.other_words & met.fields)) bind_known(spec, object);
    Value dropped;
    eval_block(dropped, spec, value_index(spec), object);
}

bool holds_blocks(const Series* s) {
    const Value* items = series_values(s);
    for (int64_t i = 0; i < s->tail; i++)
        if (is_any_block(items[i].type) && items[i].as.ser.series) return true;
    return false;
}

// Where evaluation is noted to be (for error traces) may be left in a
// copy that is about to go away; the note then moves to the series the
// copy was made from.
class CopyNoteScope {
public:
    CopyNoteScope(const Series* copy, Series* original) : copy_(copy), original_(original) {}
    ~CopyNoteScope() {
        if (eval_series == copy_) eval_series = original_;
    }
    CopyNoteScope(const CopyNoteScope&) = delete;
    CopyNoteScope& operator=(const CopyNoteScope&) = delete;

private:
    const Series* copy_;
    Series* original_;
};

// A spec with no blocks, parens or paths in it (a plain record of fields)
// is copied onto the value stack instead of the heap: the copy is reached
// from nowhere but this call (no function body or nested block can hold
// it), so it goes when the call ends rather than being left to the
// collector.
void run_flat_spec(Context* object, const Value& written_spec) {
    Series* original = written_spec.as.ser.series;
    StackScope scope;
    Series copy{};
    CopyNoteScope note(&copy, original);
    copy.refcount = 1;
    copy.kind = SeriesKind::Values;
    copy.tail = original->tail;
    copy.capacity = original->tail > 0 ? original->tail : 1;
    copy.newline = original->newline;
    copy.inline_buffer = true;  // should it ever grow, its buffer moves to the heap
    copy.data = scope.take_raw(copy.capacity);  // filled below, up to the tail
    copy_cells(series_values(&copy), series_values(original), original->tail);
    Value spec = written_spec;
    spec.as.ser.series = &copy;
    run_spec(object, spec, true);
}

// The innermost block that runs once, and the specs run in place while
// one does (compared by address only: a spec collected meanwhile and its
// address taken again can only make a spec be copied).
const Series* run_once = nullptr;
std::vector<const Series*> specs_run_in_place;

bool written_in(const Series* block, const Series* spec) {
    const Value* items = series_values(block);
    for (int64_t i = 0; i < block->tail; i++)
        if (is_any_block(items[i].type) && items[i].as.ser.series == spec) return true;
    return false;
}

// A spec written directly in the block that runs once, met for the first
// time (also when handed to a function that makes the object).
bool met_once(const Series* spec) {
    return run_once && written_in(run_once, spec) &&
           std::find(specs_run_in_place.begin(), specs_run_in_place.end(), spec) == specs_run_in_place.end();
}

void evaluate_spec(Context* object, const Value& written_spec) {
    if (!is_spec_block(written_spec)) return;
    if (met_once(written_spec.as.ser.series)) {
        specs_run_in_place.push_back(written_spec.as.ser.series);
        SpecsRunOnce nested(written_spec);
        run_spec(object, written_spec, false);
        return;
    }
    if (holds_blocks(written_spec.as.ser.series))
        run_spec(object, StructureCopier().copy(written_spec), false);
    else
        run_flat_spec(object, written_spec);
}

}  // namespace

SpecsRunOnce::SpecsRunOnce(const Value& block) : outer_(run_once) {
    run_once = is_spec_block(block) ? block.as.ser.series : nullptr;
}

SpecsRunOnce::~SpecsRunOnce() {
    run_once = outer_;
    if (!run_once) specs_run_in_place.clear();
}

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
