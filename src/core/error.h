// Raising and catching language errors.
//
// `raise_error` records the error in globals, lets the evaluator print a
// trace when one is asked for, and unwinds with a C++ exception to the
// innermost catcher; with no catcher active it prints the error and ends the
// process with status 1. Catchers are `ErrorCatcher` scopes; an error becomes
// an `error!` value only when `try` turns the globals into one.
#pragma once

#include <cstdint>

namespace qv {

struct Context;
struct Series;
struct Value;

// What an error argument is when the error becomes a value.
enum class ErrorArgKind : int32_t { Absent = 0, LitWord = 1, String = 2, TypeList = 3, Word = 4 };

// The payload of an error! value (held out of line by the value cell). A
// cell of all zeros is the plain error that the `error` native makes.
struct ErrorCell {
    int32_t code;           // 300-315 script, 400 math, 500 access, 800 user
    const char* type;       // "script", "math", "access", "user"; null reads as "user"
    const char* id;         // null reads as "error"
    const char* args[3];
    ErrorArgKind arg_kinds[3];
    Series* near;           // the block `try` was evaluating, or null
};

// The last raised error. Texts are private copies; null when absent.
extern const char* error_id;
extern const char* error_arg1;
extern const char* error_arg2;
// Optional third text (expected datatype names) that `try` reads and clears.
extern const char* error_arg3;

// Thrown by `raise_error`; the details are in the globals above.
struct RaisedError {};

[[noreturn]] void raise_error(const char* id, const char* arg1, const char* arg2);

// Called by `raise_error` after recording the error and before unwinding;
// the evaluator installs its "near:" trace here.
extern void (*error_trace_hook)();

// Writes "** Script error: id arg1 arg2" for the last raised error to
// standard error (standard output is flushed first so the two interleave).
void print_script_error();

// A catcher scope: while one exists, errors unwind to the innermost catch
// instead of ending the process. Leaving the scope, normally or by an
// error, restores `current_context` to what it was on entry.
class ErrorCatcher {
public:
    ErrorCatcher();
    ~ErrorCatcher();
    ErrorCatcher(const ErrorCatcher&) = delete;
    ErrorCatcher& operator=(const ErrorCatcher&) = delete;
    Context* saved_context() const { return saved_context_; }

private:
    Context* saved_context_;
};

// True while some catcher is active.
bool catcher_active();

// Copies a text into collector memory that lives as long as anything uses it.
const char* keep_text(const char* text);

// Builds the error! value that `try` returns for the last raised error:
// code, class and stored id from the raised id, arguments by the stored id,
// `near` the block `try` evaluated. Clears `error_arg3`.
Value& error_value_from_raised(Value& out, Series* near);

}  // namespace qv
