#include "eval/shortcuts.h"

#include <cstring>
#include <new>

#include "core/alloc.h"
#include "core/context.h"
#include "core/function.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/native.h"
#include "eval/word_cache.h"
#include "text/scanner.h"

namespace qv {

namespace {

// Two cells spelled alike: the same datatype, words with the same name,
// blocks and paths holding cells spelled alike, other values the same.
bool spelled_alike(const Value& a, const Value& b) {
    if (a.type != b.type) return false;
    if (is_any_word(a.type)) return a.as.word.name == b.as.word.name;
    if (!is_any_block(a.type) || !a.as.ser.series || !b.as.ser.series)
        return std::memcmp(&a.as, &b.as, sizeof(a.as)) == 0;
    const Series* x = a.as.ser.series;
    const Series* y = b.as.ser.series;
    if (a.as.ser.index != b.as.ser.index || x->tail != y->tail) return false;
    for (int64_t i = 0; i < x->tail; i++)
        if (!spelled_alike(series_values(x)[i], series_values(y)[i])) return false;
    return true;
}

Value* element(const Value& block, int64_t i) { return &series_values(block.as.ser.series)[i]; }

// The route of `append`, written for this body and the natives its words
// name: `head`, `either`, `insert` (in the path) and `tail`.
constexpr const char* append_source = "head either only [insert/only tail series :value] [insert tail series :value]";
constexpr int append_native_count = 4;
enum AppendNative { Head, Either, Insert, Tail };

struct AppendRoute {
    FunctionRecord* function = nullptr;
    int32_t frame_count = 0;  // a name added to the frame could shadow an argument
    FunctionRecord* natives[append_native_count] = {};
    // Where the body's words find their natives, as looked up (first when
    // the route is attached) in the epoch `slots_epoch`: a slot stays where
    // it is while the epoch stands still.
    const Value* slots[append_native_count] = {};
    uint64_t slots_epoch = 0;
};
AppendRoute* append_route_state = nullptr;

// The body's cells that name the natives, in `AppendNative` order (the
// body is known to have the written shape).
void append_native_cells(const Value& body, Value* cells[append_native_count]) {
    const Value& only_branch = *element(body, 3);
    cells[Head] = element(body, 0);
    cells[Either] = element(body, 1);
    cells[Insert] = element(*element(only_branch, 0), 0);
    cells[Tail] = element(only_branch, 1);
}

// Series whose insertion the natives finish without raising an error.
bool plain_series(const Value& v) {
    switch (v.type) {
        case TypeId::Block:
        case TypeId::Paren:
        case TypeId::String:
        case TypeId::Binary:
        case TypeId::File:
        case TypeId::Url:
        case TypeId::Email:
        case TypeId::Tag:
        case TypeId::Issue: return v.as.ser.series != nullptr;
        default: return false;
    }
}

// Stands for the slot of a word found nowhere: it holds no native.
const Value no_slot{};

// The slots the body's words that name the natives find, looked up as the
// body's evaluation would: from the function's frame.
void find_native_slots(AppendRoute& route) {
    Value* cells[append_native_count];
    append_native_cells(route.function->body, cells);
    for (int i = 0; i < append_native_count; i++) {
        const Value* slot = cached_lookup(*cells[i], route.function->frame);
        route.slots[i] = slot ? slot : &no_slot;
    }
    route.slots_epoch = context_epoch;
}

// The body is as start-up left it while the route stands; what a program
// can still change is the frame and the natives the body's words name.
bool append_unchanged(FunctionRecord* f) {
    AppendRoute& route = *append_route_state;
    if (f != route.function || !f->frame || f->frame->count != route.frame_count) return false;
    if (route.slots_epoch != context_epoch) find_native_slots(route);
    for (int i = 0; i < append_native_count; i++) {
        const Value* slot = route.slots[i];
        if (slot->type != TypeId::Native || slot->as.fn != route.natives[i]) return false;
    }
    return true;
}

// Slots: series, value, then the /only flag (left out by a call that hands
// over just the fixed arguments).
bool append_shortcut(Value& out, FunctionRecord* f, Value* args, int count) {
    if (count < 2 || !plain_series(args[0]) || !append_unchanged(f)) return false;
    {
        NativeScope scope(append_route_state->natives[Insert]);
        insert_at_tail(args[0], args[1], count > 2 && is_truthy(args[2]));
    }
    out = args[0];
    out.as.ser.index = 0;  // as `head` gives it
    return true;
}

void attach_append() {
    static Symbol* const name = intern("append");
    Value* slot = context_find(root_context, name);
    if (!slot || slot->type != TypeId::Function || !slot->as.fn) return;
    FunctionRecord* f = slot->as.fn;
    Value written;
    load_text(written, append_source, nullptr);
    if (f->body.type != TypeId::Block || f->slot_count != 3 || !f->frame || !spelled_alike(f->body, written)) return;
    // Kept where the collector sees it: it holds the records it calls.
    static AppendRoute* const route_memory = new (alloc_root(sizeof(AppendRoute))) AppendRoute;
    append_route_state = route_memory;
    AppendRoute& route = *route_memory;
    route.function = f;
    route.frame_count = f->frame->count;
    find_native_slots(route);
    for (int i = 0; i < append_native_count; i++) {
        if (route.slots[i]->type != TypeId::Native) return;
        route.natives[i] = route.slots[i]->as.fn;
    }
    f->shortcut = append_shortcut;
    f->lean = takes_lean_arguments(f);
    f->bare = f->lean;
}

}  // namespace

void attach_shortcuts() { attach_append(); }

}  // namespace qv
