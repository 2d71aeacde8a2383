/*
 * Records raised errors in globals and either unwinds to a catcher or ends the process, and turns
 * a recorded error into an error! value for `try`. `raise_error` copies its texts, calls the trace
 * hook, then throws `RaisedError` while `catcher_depth` is above zero, else prints and exits with
 * status 1. `ErrorCatcher` objects keep that depth and restore the current context when left.
 * `error_value_from_raised` maps the raised id to code, class and stored id through
 * `error_classes`, then fills arguments from the globals by the stored id's row in `arg_layouts`.
 */
#include "core/error.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "core/alloc.h"
#include "core/context.h"
#include "core/value.h"

namespace qv {

const char* error_id = nullptr;
const char* error_arg1 = nullptr;
const char* error_arg2 = nullptr;
const char* error_arg3 = nullptr;

void (*error_trace_hook)() = nullptr;

namespace {

// Number of `ErrorCatcher` objects alive; raise_error throws only while it is above zero.
int catcher_depth = 0;

const char* or_empty(const char* text) { return text ? text : ""; }

// How `try` classifies a raised id: its code, class and the id it stores.
struct ErrorClass {
    const char* raised;
    int32_t code;
    const char* type;
    const char* stored;
};

constexpr ErrorClass error_classes[] = {
    {"divide-by-zero", 400, "math", "zero-divide"},
    {"not-defined", 300, "script", "no-value"},
    {"cannot-use", 312, "script", "cannot-use"},
    {"past-end", 315, "script", "past-end"},
    {"invalid-arg", 305, "script", "invalid-arg"},
    {"expect-arg", 303, "script", "expect-arg"},
    {"no-arg", 302, "script", "no-arg"},
    {"out-of-range", 300, "script", "out-of-range"},
    {"no-field", 305, "script", "no-field"},
    {"cannot-open", 500, "access", "cannot-open"},
};

// An id not in the table keeps itself as stored id under code 800 and class user; a null id stores
// "error". Example: "not-defined" gives 300, script, "no-value".
ErrorClass classify(const char* raised) {
    if (!raised) return {nullptr, 800, "user", "error"};
    for (const ErrorClass& c : error_classes)
        if (std::strcmp(c.raised, raised) == 0) return c;
    return {raised, 800, "user", raised};
}

// Which raised texts become the value's arguments, and as what.
enum class ArgSource { None, Id, Arg1, Arg2, Arg3 };

struct ArgRule {
    ArgSource source;
    ErrorArgKind kind;
};

struct ArgLayout {
    const char* stored;  // null: the layout for every other id
    ArgRule args[3];
};

constexpr ArgRule absent{ArgSource::None, ErrorArgKind::Absent};

// The row whose stored id is null matches any id in layout_for, so it must stay last. Example:
// raised "oops" with arg1 "a" gets "oops" and "a" as strings, then arg2 or Absent.
constexpr ArgLayout arg_layouts[] = {
    {"cannot-use", {{ArgSource::Arg1, ErrorArgKind::Word}, {ArgSource::Arg2, ErrorArgKind::Word}, absent}},
    {"expect-arg",
     {{ArgSource::Arg1, ErrorArgKind::Word}, {ArgSource::Arg2, ErrorArgKind::Word},
      {ArgSource::Arg3, ErrorArgKind::TypeList}}},
    {"invalid-arg", {{ArgSource::Arg1, ErrorArgKind::Word}, absent, absent}},
    {"cannot-open", {{ArgSource::Arg1, ErrorArgKind::String}, absent, absent}},
    {"no-value", {{ArgSource::Arg1, ErrorArgKind::Word}, absent, absent}},
    {"zero-divide", {absent, absent, absent}},
    {"past-end", {absent, absent, absent}},
    {nullptr,
     {{ArgSource::Id, ErrorArgKind::String}, {ArgSource::Arg1, ErrorArgKind::String},
      {ArgSource::Arg2, ErrorArgKind::String}}},
};

const ArgLayout& layout_for(const char* stored) {
    for (const ArgLayout& l : arg_layouts)
        if (!l.stored || std::strcmp(l.stored, stored) == 0) return l;
    return arg_layouts[std::size(arg_layouts) - 1];
}

const char* source_text(ArgSource source) {
    switch (source) {
        case ArgSource::Id: return error_id;
        case ArgSource::Arg1: return error_arg1;
        case ArgSource::Arg2: return error_arg2;
        case ArgSource::Arg3: return error_arg3;
        case ArgSource::None: break;
    }
    return nullptr;
}

}  // namespace

const char* keep_text(const char* text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text);
    char* copy = static_cast<char*>(alloc_atomic(n + 1));
    std::memcpy(copy, text, n);
    return copy;
}

ErrorCatcher::ErrorCatcher() : saved_context_(current_context) { catcher_depth++; }

ErrorCatcher::~ErrorCatcher() {
    catcher_depth--;
    // Going through enter_context rather than setting the pointer also refreshes the lookup key
    // for unbound words.
    enter_context(saved_context_);
}

bool catcher_active() { return catcher_depth > 0; }

void print_script_error() {
    std::fflush(stdout);
    std::fprintf(stderr, "** Script error: %s %s %s\n", or_empty(error_id), or_empty(error_arg1),
                 or_empty(error_arg2));
    std::fflush(stderr);
}

void raise_error(const char* id, const char* arg1, const char* arg2) {
    error_id = keep_text(id);
    error_arg1 = keep_text(arg1);
    error_arg2 = keep_text(arg2);
    if (error_trace_hook) error_trace_hook();
    // The texts are recorded and the hook has run before either branch, so a catcher and the
    // printer read the same globals.
    if (catcher_active()) throw RaisedError{};
    print_script_error();
    std::exit(1);
}

Value& error_value_from_raised(Value& out, Series* near) {
    ErrorClass cls = classify(error_id);
    auto* cell = alloc_new<ErrorCell>();
    cell->code = cls.code;
    cell->type = cls.type;
    cell->id = keep_text(cls.stored);
    const ArgLayout& layout = layout_for(cls.stored);
    for (int i = 0; i < 3; i++) {
        const char* text = source_text(layout.args[i].source);
        // A not-defined raised without a name still names what went wrong.
        if (!text && i == 0 && layout.args[i].source == ArgSource::Arg1 && std::string_view(cls.stored) == "no-value")
            text = "not-defined";
        cell->args[i] = keep_text(text);
        // A missing text makes its argument Absent, whatever kind the layout gives.
        cell->arg_kinds[i] = text ? layout.args[i].kind : ErrorArgKind::Absent;
    }
    cell->near = near;
    // raise_error never sets the third text, so clearing it here keeps a type list from reaching a
    // later error.
    error_arg3 = nullptr;
    std::memset(&out, 0, sizeof out);
    out.type = TypeId::Error;
    out.as.error = cell;
    return out;
}

}  // namespace qv
