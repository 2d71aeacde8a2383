#include "eval/shortcuts.h"

#include <cstring>
#include <new>

#include "core/alloc.h"
#include "core/context.h"
#include "core/function.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/call.h"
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

// What a route knows of the function it stands for: the words of its body
// that name built-ins, and what they held when the route was attached.
// Every route watches four words: a fixed count lets the check run unrolled.
constexpr int watched_count = 4;
struct Route {
    FunctionRecord* function = nullptr;
    int32_t frame_count = 0;  // a name added to the frame could shadow an argument
    // The body's cells that name the built-ins (the body is known to have
    // the written shape).
    void (*watched_cells)(const Value& body, Value* cells[watched_count]) = nullptr;
    Value held[watched_count] = {};
    // Where those words find their values, as looked up (first when the
    // route is attached) in the epoch `slots_epoch`: a slot stays where it
    // is while the epoch stands still.
    const Value* slots[watched_count] = {};
    uint64_t slots_epoch = 0;
};

// Stands for the slot of a word found nowhere: it holds no built-in.
const Value no_slot{};

// The slots the body's watched words find, looked up as the body's
// evaluation would: from the function's frame.
void find_slots(Route& route) {
    Value* cells[watched_count];
    route.watched_cells(route.function->body, cells);
    for (int i = 0; i < watched_count; i++) {
        const Value* slot = lookup_word_observed(route.function->frame, cells[i]->as.word.name);
        route.slots[i] = slot ? slot : &no_slot;
    }
    route.slots_epoch = context_epoch;
}

// Natives and datatypes are the same while their first payload word is.
bool holds_the_same(const Value& slot, const Value& held) {
    return slot.type == held.type && slot.as.raw[0] == held.as.raw[0];
}

// The body is as start-up left it while the route stands; what a program
// can still change is what the frame holds (its frame is the function's
// for good) and what the body's words name.
bool unchanged(Route& route, const FunctionRecord* f) {
    if (f != route.function || f->frame->count != route.frame_count) return false;
    if (route.slots_epoch != context_epoch) find_slots(route);
    for (int i = 0; i < watched_count; i++)
        if (!holds_the_same(*route.slots[i], route.held[i])) return false;
    return true;
}

// Whether a watched word holds what a route was written for.
bool is_builtin(const Value& v) {
    return (v.type == TypeId::Native && v.as.fn) || v.type == TypeId::Datatype;
}

// Attaches a route to the function `name` of the root context when its
// body is spelled as `source` was and it takes `slot_count` slots; null
// when it does not.
Route* attach_route(const char* name, const char* source, int32_t slot_count,
                    void (*watched_cells)(const Value& body, Value* cells[watched_count]),
                    bool (*shortcut)(Value& out, FunctionRecord* f, Value* args, int count)) {
    Value* slot = context_find(root_context, intern(name));
    if (!slot || slot->type != TypeId::Function || !slot->as.fn) return nullptr;
    FunctionRecord* f = slot->as.fn;
    Value written;
    load_text(written, source, nullptr);
    if (f->body.type != TypeId::Block || f->slot_count != slot_count || !f->frame || !spelled_alike(f->body, written))
        return nullptr;
    // Kept where the collector sees it: it holds the records it calls.
    auto* route = new (alloc_root(sizeof(Route))) Route;
    route->function = f;
    route->frame_count = f->frame->count;
    route->watched_cells = watched_cells;
    find_slots(*route);
    for (int i = 0; i < watched_count; i++) {
        if (!is_builtin(*route->slots[i])) return nullptr;
        route->held[i] = *route->slots[i];
    }
    f->shortcut = shortcut;
    f->lean = takes_lean_arguments(f);
    f->bare = f->lean;
    return route;
}

// The route of `append`, written for this body and the natives its words
// name: `head`, `either`, `insert` (in the path) and `tail`.
constexpr const char* append_source = "head either only [insert/only tail series :value] [insert tail series :value]";
enum AppendNative { Head, Either, Insert, Tail, append_natives };
static_assert(append_natives == watched_count);
Route* append_route = nullptr;

void append_native_cells(const Value& body, Value* cells[watched_count]) {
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

// Slots: series, value, then the /only flag (left out by a call that hands
// over just the fixed arguments).
bool append_shortcut(Value& out, FunctionRecord* f, Value* args, int count) {
    if (count < 2 || !plain_series(args[0]) || !unchanged(*append_route, f)) return false;
    {
        NativeScope scope(append_route->held[Insert].as.fn);
        insert_at_tail(args[0], args[1], count > 2 && is_truthy(args[2]));
    }
    out = args[0];
    out.as.ser.index = 0;  // as `head` gives it
    return true;
}

// The route of `caller-function`, written for this body and what its words
// name: `make`, `function!`, `either` and `copy`. The function it makes is
// made as the body's `make` makes it: inside a call of `caller-function`,
// in its frame, so that the new function finds the same home.
constexpr const char* caller_function_source = "make function! either with [spec] [copy []] code";
enum CallerFunctionWord { Make, FunctionType, CallerEither, Copy, caller_function_words };
static_assert(caller_function_words == watched_count);
Route* caller_function_route = nullptr;

void caller_function_cells(const Value& body, Value* cells[watched_count]) {
    cells[Make] = element(body, 0);
    cells[FunctionType] = element(body, 1);
    cells[CallerEither] = element(body, 2);
    cells[Copy] = element(*element(body, 5), 0);
}

bool is_code_block(const Value& v) { return v.type == TypeId::Block && v.as.ser.series; }

// Slots: code, then the /with flag and its spec (left out by a call that
// hands over just the fixed arguments). Code or a spec that is not a block
// takes the body's way.
bool caller_function_shortcut(Value& out, FunctionRecord* f, Value* args, int count) {
    bool with = count > 1 && is_truthy(args[1]);
    if (count < 1 || !is_code_block(args[0]) || (with && (count < 3 || !is_code_block(args[2])))) return false;
    if (!unchanged(*caller_function_route, f)) return false;
    const Value code = args[0];
    Value spec;
    if (with)
        spec = args[2];
    else
        make_block(spec);  // `copy []`
    CallScope call(f);
    Context* saved = current_context;  // an error's catcher puts it back too
    enter_context(f->frame);
    set_function(out, make_function(spec, code));
    enter_context(saved);
    return true;
}

void attach_caller_function() {
    caller_function_route = attach_route("caller-function", caller_function_source, 3,
                                         caller_function_cells, caller_function_shortcut);
}

void attach_append() {
    append_route = attach_route("append", append_source, 3, append_native_cells, append_shortcut);
}

}  // namespace

void attach_shortcuts() {
#ifdef QV_PLAIN_LOOKUPS
    return;  // the bodies run as written: the reference the routes are tested against
#endif
    attach_append();
    attach_caller_function();
}

}  // namespace qv
