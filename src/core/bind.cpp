/*
 * Points the words of blocks at a context: walk_words feeds every word, set-word and get-word
 * found by any_cell to a binder. bind_known filters by the context's name bits and then an exact
 * lookup, bind_all rebinds every word, and bind_to_target resolves its target to a context and,
 * for an object, descends through its fields with one SeenSet shared by the whole descent.
 */
#include "core/bind.h"

#include "core/block_walk.h"
#include "core/context.h"
#include "core/function.h"
#include "core/seen_set.h"
#include "core/series.h"

namespace qv {

namespace {

bool is_bindable_word(TypeId t) { return t == TypeId::Word || t == TypeId::SetWord || t == TypeId::GetWord; }

// Calls visit(word) for every bindable word in the block and its nested blocks.
template <typename Visit>
void walk_words(const Value& block, Visit visit) {
    // The visitor always returns false, so any_cell never stops early and every cell of every
    // nested series is seen; lit-words and refinements are passed over.
    any_cell(block, [&visit](Value& v) {
        if (is_bindable_word(v.type)) visit(v);
        return false;
    });
}

// Binds w to ctx when ctx has its name; `names` are ctx's name bits.
void bind_if_known(Value& w, Context* ctx, uint64_t names) {
    const Symbol* name = w.as.word.name;
    // The name-bit test only filters; context_find_index on ctx itself confirms the name, so the
    // parents of ctx are never searched, and a word with no name is skipped.
    if (name && (names & name_bit(name)) && context_find_index(ctx, name) >= 0) rebind_word(w, ctx);
}

void bind_object_fields(Context* source, Context* target, SeenSet& seen_objects);

void bind_field(Value& field, Context* target, SeenSet& seen_objects) {
    // Blocks are bound whole with bind_all, which touches words only, so objects sitting inside a
    // block are not followed; only objects held directly by a field recurse.
    if (field.type == TypeId::Block || field.type == TypeId::Paren)
        bind_all(field, target);
    else if (field.type == TypeId::Function && field.as.fn && field.as.fn->body.type == TypeId::Block)
        bind_all(shared_body(field.as.fn), target);
    else if (field.type == TypeId::Object && field.as.object)
        bind_object_fields(field.as.object, target, seen_objects);
}

// An object that contains itself, directly or not, is visited once.
void bind_object_fields(Context* source, Context* target, SeenSet& seen_objects) {
    if (!seen_objects.insert(source)) return;
    for (int32_t i = 0; i < source->count; i++) bind_field(source->values[i], target, seen_objects);
}

}  // namespace

void bind_known(const Value& block, Context* ctx) {
    if (!ctx->count) return;  // an empty context binds nothing
    const uint64_t names = context_name_bits(ctx);
    walk_words(block, [ctx, names](Value& w) { bind_if_known(w, ctx, names); });
}

void bind_all(const Value& block, Context* ctx) {
    walk_words(block, [ctx](Value& w) { rebind_word(w, ctx); });
}

void bind_to_target(const Value& words, const Value& target) {
    Context* ctx = nullptr;
    if (target.type == TypeId::Word)
        ctx = target.as.word.binding;
    else if (target.type == TypeId::Object)
        ctx = target.as.object;
    if (!ctx) return;
    if (words.type == TypeId::Block || words.type == TypeId::Paren) {
        bind_all(words, ctx);
    } else if (words.type == TypeId::Object && words.as.object) {
        SeenSet seen_objects;
        bind_object_fields(words.as.object, ctx, seen_objects);
    }
}

}  // namespace qv
