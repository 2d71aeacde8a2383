// Building function records: spec parsing, frames, defining contexts.
#include <cstring>
#include <type_traits>

#include "core/alloc.h"
#include "core/block_walk.h"
#include "core/context.h"
#include "core/inline_list.h"
#include "core/seen_set.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/call.h"

namespace qv {

namespace {

// The four tables a spec declares and how many entries each has. A spec is
// read once without tables, to count them, and again to fill tables of
// those sizes.
struct SpecTables {
    Param* args = nullptr;
    Refinement* refinements = nullptr;
    Param* refinement_args = nullptr;
    Symbol** locals = nullptr;
    int32_t arg_count = 0;
    int32_t refinement_count = 0;
    int32_t refinement_arg_count = 0;
    int32_t local_count = 0;
};

ArgKind kind_of_word(TypeId t) {
    return t == TypeId::LitWord ? ArgKind::Literal : t == TypeId::GetWord ? ArgKind::Raw : ArgKind::Evaluated;
}

bool is_param_word(TypeId t) { return t == TypeId::Word || t == TypeId::LitWord || t == TypeId::GetWord; }

// Counts an entry, and writes it when there is a table; false past the
// most a table takes.
template <typename T>
bool put(T* table, int32_t& count, int32_t most, const T& item) {
    if (count >= most) return false;
    if (table) table[count] = item;
    count++;
    return true;
}

void read_spec(const Value* items, int64_t count, SpecTables& t) {
    static Symbol* const local = intern("local");
    int r = -1;
    bool locals_mode = false;
    for (int64_t i = 0; i < count; i++) {
        const Value& v = items[i];
        if (v.type == TypeId::Refinement) {
            locals_mode = same_name(v.as.word.name, local);
            r = -1;
            if (!locals_mode &&
                put(t.refinements, t.refinement_count, max_refinements, {v.as.word.name, t.refinement_arg_count, 0}))
                r = t.refinement_count - 1;
        } else if (is_param_word(v.type)) {
            Param p{v.as.word.name, kind_of_word(v.type)};
            if (locals_mode)
                put(t.locals, t.local_count, max_locals, p.name);
            else if (r < 0)
                put(t.args, t.arg_count, max_args, p);
            else if (put(t.refinement_args, t.refinement_arg_count, max_refinement_args, p) && t.refinements)
                t.refinements[r].arg_count++;
        }
    }
}

// Room for the counted tables, one after the other in one block of
// memory, with the counts set back to zero for the second reading. An
// empty spec's tables are all empty, and need none.
void make_room(SpecTables& t) {
    static_assert(alignof(Param) <= alignof(void*) && sizeof(Param) % alignof(void*) == 0 &&
                      alignof(Refinement) <= alignof(void*) && sizeof(Refinement) % alignof(void*) == 0,
                  "tables follow one another");
    std::size_t bytes = sizeof(Param) * size_t(t.arg_count + t.refinement_arg_count) +
                        sizeof(Refinement) * size_t(t.refinement_count) + sizeof(Symbol*) * size_t(t.local_count);
    alignas(void*) static char no_tables[sizeof(void*)];
    char* at = bytes ? static_cast<char*>(alloc_traced(bytes)) : no_tables;
    auto take = [&at](auto*& table, int32_t& count, std::size_t size) {
        table = reinterpret_cast<std::remove_reference_t<decltype(table)>>(at);
        at += size * size_t(count);
        count = 0;
    };
    take(t.args, t.arg_count, sizeof(Param));
    take(t.refinements, t.refinement_count, sizeof(Refinement));
    take(t.refinement_args, t.refinement_arg_count, sizeof(Param));
    take(t.locals, t.local_count, sizeof(Symbol*));
}

// Adds an entry of value none for every name in the frame's order: the
// arguments, each refinement followed by its arguments, the locals.
void fill_frame(Context* frame, const FunctionRecord* f) {
    Value none{};
    for (int32_t i = 0; i < f->arg_count; i++) context_append(frame, f->args[i].name, none);
    for (int32_t r = 0; r < f->refinement_count; r++) {
        const Refinement& ref = f->refinements[r];
        context_append(frame, ref.name, none);
        for (int32_t k = 0; k < ref.arg_count; k++)
            context_append(frame, f->refinement_args[ref.first_arg + k].name, none);
    }
    for (int32_t i = 0; i < f->local_count; i++) context_append(frame, f->locals[i], none);
}

// The frame entry that receives each argument slot, found once here so a
// call stores its arguments without a search (none without slots).
void map_frame_slots(FunctionRecord* f) {
    if (!f->slot_count) return;
    f->frame_slots = static_cast<int32_t*>(alloc_atomic(sizeof(int32_t) * size_t(f->slot_count)));
    int32_t slot = 0;
    auto map = [&](Symbol* name) { f->frame_slots[slot++] = context_find_index(f->frame, name); };
    for (int32_t i = 0; i < f->arg_count; i++) map(f->args[i].name);
    for (int32_t r = 0; r < f->refinement_count; r++) {
        const Refinement& ref = f->refinements[r];
        map(ref.name);
        for (int32_t k = 0; k < ref.arg_count; k++) map(f->refinement_args[ref.first_arg + k].name);
    }
}

bool frame_is_slots(const FunctionRecord* f) {
    if (f->frame->count != f->slot_count + f->local_count || f->slot_count > max_call_slots) return false;
    for (int32_t i = 0; i < f->slot_count; i++)
        if (f->frame_slots[i] != i) return false;
    return true;
}

bool frame_is_arguments(const FunctionRecord* f) {
    if (!f->frame_is_slots || f->refinement_count || f->local_count) return false;
    for (int32_t i = 0; i < f->arg_count; i++)
        if (f->args[i].kind != ArgKind::Evaluated) return false;
    return true;
}

bool is_bindable(TypeId t) { return t == TypeId::Word || t == TypeId::SetWord || t == TypeId::GetWord; }

// The first value met depth-first in a block and the blocks, parens and
// paths inside it for which `wanted` holds, or null. A block that contains
// itself is walked once.
template <typename Predicate>
Value* find_nested(const Value& block, Predicate wanted) {
    if (!is_any_block(block.type) || !block.as.ser.series || block.as.ser.series->tail == 0) return nullptr;
    struct Pending {
        Series* series;
        int64_t next;
    };
    InlineList<Pending, 16> stack;
    SeenSet seen;
    stack.push_back({block.as.ser.series, 0});
    seen.insert(block.as.ser.series);
    while (!stack.empty()) {
        Pending& top = stack.back();
        if (top.next >= top.series->tail) {
            stack.pop_back();
            continue;
        }
        Value& v = series_values(top.series)[top.next++];
        if (wanted(v)) return &v;
        Series* inner = is_any_block(v.type) ? v.as.ser.series : nullptr;
        if (inner && seen.insert(inner)) stack.push_back({inner, 0});
    }
    return nullptr;
}

// The binding of the first bound word of a block, nested blocks included.
Context* first_binding(const Value& block) {
    const Value* word = find_nested(block, [](const Value& v) { return is_bindable(v.type) && v.as.word.binding; });
    return word ? word->as.word.binding : nullptr;
}

// Blocks and parens hold code; paths are shared freely by shallow copies.
bool is_code(const Value& v) { return (v.type == TypeId::Block || v.type == TypeId::Paren) && v.as.ser.series; }

// Whether the function made now is made in the frame of the running
// function: where `unbound_home` looks past that frame.
bool made_in_running_frame() { return innermost_call && current_context == innermost_call->function->frame; }

// What one depth-first walk over a new body finds, binding its words that
// name entries of the frame as it goes: the binding the first bound word
// had before, and, when asked, the series of the body's code (its own and
// those of the blocks and parens inside it) for `unbound_home`. With an
// empty frame and no code asked for, the walk ends at the first bound word.
struct BodyWalk {
    Context* first_binding = nullptr;
    SeenSet code;
};

BodyWalk walk_new_body(const Value& body, Context* frame, bool gather_code) {
    BodyWalk walk;
    if (!is_any_block(body.type) || !body.as.ser.series) return walk;
    if (gather_code) walk.code.insert(body.as.ser.series);
    find_nested(body, [&walk, frame, gather_code](Value& v) {
        if (is_bindable(v.type)) {
            if (!walk.first_binding) walk.first_binding = v.as.word.binding;
            if (frame->count && context_find_index(frame, v.as.word.name) >= 0) rebind_word(v, frame);
        } else if (gather_code && is_code(v)) {
            walk.code.insert(v.as.ser.series);
        }
        return walk.first_binding && !frame->count && !gather_code;
    });
    return walk;
}

// Whether some of that code is part of the text of a function's body.
bool written_in(const Value& function_body, const SeenSet& code) {
    if (is_any_block(function_body.type) && function_body.as.ser.series && code.contains(function_body.as.ser.series))
        return true;
    return any_cell(function_body, [&code](const Value& v) { return is_code(v) && code.contains(v.as.ser.series); });
}

// The home of a function none of whose words is bound yet. Functions
// written in the language that make functions from blocks they were
// handed (func, does, has, function, funct, closure, a user's own maker,
// and the helper that runs a caller's block where the caller is) run
// `make function!` in their own frame. Their frame must not become the new
// function's parent, or their arguments and locals (spec, body, vars...)
// would hide the globals and fields of those names from the new function.
// So, while the current context is the frame of a running function whose
// own body holds no part of the new body, the home moves to where that call
// came from: the function ends up where it would be had the native `func`
// made it at the call site of the outermost such maker. A body written
// inside a function keeps that function's frame, as before.
Context* unbound_home(const Value& body, const SeenSet& code) {
    Context* home = current_context;
    if (!is_any_block(body.type) || !body.as.ser.series || !made_in_running_frame()) return home;
    for (const ActiveCall* call = innermost_call; call && home == call->function->frame; call = call->outer) {
        if (written_in(call->function->body, code)) break;
        home = call->caller;
    }
    return home;
}

}  // namespace

void parse_spec_items(FunctionRecord* f, const Value* items, int64_t count) {
    SpecTables t;
    read_spec(items, count, t);
    make_room(t);
    read_spec(items, count, t);
    f->args = t.args;
    f->refinements = t.refinements;
    f->refinement_args = t.refinement_args;
    f->locals = t.locals;
    f->arg_count = t.arg_count;
    f->refinement_count = t.refinement_count;
    f->refinement_arg_total = t.refinement_arg_count;
    f->local_count = t.local_count;
    f->slot_count = f->arg_count + f->refinement_count + f->refinement_arg_total;
}

void parse_spec(FunctionRecord* f, const Value& spec) {
    bool readable = spec.type == TypeId::Block && spec.as.ser.series;
    parse_spec_items(f, readable ? value_at(spec) : nullptr, readable ? value_length(spec) : 0);
}

namespace {

// How many running calls, innermost first, are searched for a frame's
// function: a search through every call would make each function made
// inside deep recursion cost as much as the recursion is deep.
constexpr int calls_searched = 64;

// Whether a call of the function whose frame this is may be running: one
// of the innermost calls is, or there are more calls than are searched.
bool may_be_running(const Context* frame) {
    int searched = 0;
    for (const ActiveCall* call = innermost_call; call; call = call->outer)
        if (call->function->frame == frame || ++searched == calls_searched) return true;
    return false;
}

// A body's words can still be bound to the frame of a function that is not
// running: one made from the same block before (in a loop, or at every call
// of the function that holds the block), or from a block that holds this
// one. Such a frame is no place to define the new function in: each would
// hang under the one made before, in a chain that keeps every one of them
// alive and that lookups of free words walk. The new function goes where
// that frame's function was defined. A running function's frame stays: a
// function made while it runs is written inside it (and so does any frame
// while more calls run than are searched).
Context* past_idle_frames(Context* ctx) {
    while (ctx && ctx->is_frame && !may_be_running(ctx)) ctx = ctx->parent;
    return ctx;
}

}  // namespace

FunctionRecord* make_function(const Value& spec, const Value& body) {
    auto* f = alloc_new<FunctionRecord>();
    f->refcount = 1;
    f->native_index = -1;
    f->spec = spec;
    f->body = body;
    // The spec is read before the body is bound: it may be part of the body.
    Context* spec_binding = first_binding(spec);
    parse_spec(f, spec);
    f->frame = context_new_child(nullptr);
    f->frame->is_frame = true;
    fill_frame(f->frame, f);
    map_frame_slots(f);
    f->frame_is_slots = frame_is_slots(f);
    f->frame_is_arguments = frame_is_arguments(f);
    const BodyWalk walk = walk_new_body(body, f->frame, made_in_running_frame());
    f->defining_context = past_idle_frames(walk.first_binding);
    if (!f->defining_context) f->defining_context = spec_binding;
    if (!f->defining_context) f->defining_context = unbound_home(body, walk.code);
    f->frame->parent = f->defining_context;
    return f;
}

FunctionRecord* make_native_declaration(const Value& spec) {
    auto* f = alloc_new<FunctionRecord>();
    f->refcount = 1;
    f->is_native = true;
    f->native_index = -1;
    f->spec = spec;
    parse_spec(f, spec);
    return f;
}

}  // namespace qv
