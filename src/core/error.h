// Raising language errors.
//
// `raise_error` records the error in globals and unwinds with a C++ exception
// to the innermost catcher; with no catcher active it prints the error and
// ends the process with status 1. Catchers are `ErrorCatcher` scopes.
#pragma once

#include <cstdint>

namespace qv {

struct Context;
struct Series;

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

// A catcher scope: while one exists, errors unwind to the innermost catch
// instead of ending the process. It remembers `current_context` so the
// catcher can restore it.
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

// Formats a text into collector memory that lives as long as anything uses it.
const char* keep_text(const char* text);

}  // namespace qv
