// The error! value `try` builds from a raised error: its code, class and
// stored id come from the raised id, its arguments from the stored id.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/context.h"
#include "core/error.h"
#include "core/value.h"

using namespace qv;

namespace {

// The four globals a raised error leaves behind; build copies them in before each conversion, and
// any of them may be null.
struct Raised {
    const char* id;
    const char* arg1;
    const char* arg2;
    const char* arg3;
};

// What each case expects in the cell; argument texts left out of the brace list stay null, and
// each kind says how the argument at the same position is shown.
struct Expected {
    int32_t code;
    const char* type;
    const char* id;
    const char* args[3];
    ErrorArgKind kinds[3];
};

// Short names for the argument kinds keep each row of the case table on one or two lines.
constexpr ErrorArgKind none = ErrorArgKind::Absent;
constexpr ErrorArgKind word = ErrorArgKind::Word;
constexpr ErrorArgKind text = ErrorArgKind::String;

// Turns a null pointer into "(null)", so EXPECT_EQ and SCOPED_TRACE can handle arguments that may
// be absent.
std::string or_null(const char* s) { return s ? s : "(null)"; }

// Writes the raised globals, converts them with no near block and returns the resulting cell; the
// Value is static, so it outlives the call and is reused by every case.
const ErrorCell& build(const Raised& r) {
    error_id = r.id;
    error_arg1 = r.arg1;
    error_arg2 = r.arg2;
    error_arg3 = r.arg3;
    static Value v;
    error_value_from_raised(v, nullptr);
    return *v.as.error;
}

}  // namespace

TEST(ErrorValue, ClassesAndArgumentsFollowTheRaisedId) {
    const struct {
        Raised raised;
        Expected expected;
    } cases[] = {
        {{"divide-by-zero", nullptr, nullptr, nullptr}, {400, "math", "zero-divide", {}, {none, none, none}}},
        {{"not-defined", "foo", nullptr, nullptr}, {300, "script", "no-value", {"foo"}, {word, none, none}}},
        {{"not-defined", nullptr, nullptr, nullptr},
         {300, "script", "no-value", {"not-defined"}, {word, none, none}}},
        {{"cannot-use", "add", "block!", nullptr}, {312, "script", "cannot-use", {"add", "block!"}, {word, word, none}}},
        {{"past-end", "x", "y", nullptr}, {315, "script", "past-end", {}, {none, none, none}}},
        {{"invalid-arg", "date", "ignored", nullptr}, {305, "script", "invalid-arg", {"date"}, {word, none, none}}},
        {{"expect-arg", "checksum", "data", "any-string!"},
         {303, "script", "expect-arg", {"checksum", "data", "any-string!"}, {word, word, ErrorArgKind::TypeList}}},
        {{"no-arg", "f", "x", nullptr}, {302, "script", "no-arg", {"no-arg", "f", "x"}, {text, text, text}}},
        {{"out-of-range", nullptr, nullptr, nullptr}, {300, "script", "out-of-range", {"out-of-range"}, {text, none, none}}},
        {{"no-field", "b", nullptr, nullptr}, {305, "script", "no-field", {"no-field", "b"}, {text, text, none}}},
        {{"cannot-open", "/x.q", nullptr, nullptr}, {500, "access", "cannot-open", {"/x.q"}, {text, none, none}}},
        {{"stack-overflow", nullptr, nullptr, nullptr}, {800, "user", "stack-overflow", {"stack-overflow"}, {text, none, none}}},
        {{nullptr, nullptr, nullptr, nullptr}, {800, "user", "error", {}, {none, none, none}}},
    };
    for (const auto& c : cases) {
        // Labels failures with the raised id and first argument, both passed through or_null
        // because either may be null.
        SCOPED_TRACE(or_null(c.raised.id) + " " + or_null(c.raised.arg1));
        const ErrorCell& cell = build(c.raised);
        EXPECT_EQ(cell.code, c.expected.code);
        EXPECT_STREQ(cell.type, c.expected.type);
        EXPECT_STREQ(cell.id, c.expected.id);
        // All three argument slots are checked, including those the case expects to be empty.
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(or_null(cell.args[i]), or_null(c.expected.args[i])) << "argument " << i + 1;
            EXPECT_EQ(cell.arg_kinds[i], c.expected.kinds[i]) << "argument " << i + 1;
        }
        // The expect-arg case sets error_arg3 to a type name before converting, yet every case
        // expects it to be null afterwards.
        EXPECT_EQ(error_arg3, nullptr);
    }
}

TEST(ErrorValue, KeepsTheNearBlockAndCopiesTheTexts) {
    // A writable local array, so that overwriting it after the conversion shows whether the cell
    // kept its own copy of the id.
    char id[] = "cannot-open";
    error_id = id;
    error_arg1 = "file";
    error_arg2 = error_arg3 = nullptr;
    Value near;
    make_block(near);
    Value v;
    error_value_from_raised(v, near.as.ser.series);
    // If the cell only pointed at the array, its id would now read "Xannot-open".
    id[0] = 'X';
    EXPECT_EQ(v.type, TypeId::Error);
    // The near block is kept as the same series pointer, not as a copy.
    EXPECT_EQ(v.as.error->near, near.as.ser.series);
    EXPECT_STREQ(v.as.error->id, "cannot-open");
}

TEST(ErrorCatcher, RestoresTheContextAndUnwindsToTheInnermostCatch) {
    Context* outer = current_context;
    Context* inner = context_new_child(outer);
    bool caught = false;
    try {
        // The catcher lives inside the try block, so its destructor runs while the exception
        // unwinds past it.
        ErrorCatcher catcher;
        EXPECT_TRUE(catcher_active());
        // The inner context is entered after the catcher exists and is never left; only the
        // catcher can bring back the outer one.
        enter_context(inner);
        raise_error("no-field", "x", nullptr);
    } catch (const RaisedError&) {
        caught = true;
    }
    EXPECT_TRUE(caught);
    // Unwinding restored the context that was current when the catcher was built.
    EXPECT_EQ(current_context, outer);
    EXPECT_FALSE(catcher_active());
    // The raised globals survive the unwinding and still hold what raise_error was given.
    EXPECT_STREQ(error_id, "no-field");
    EXPECT_STREQ(error_arg1, "x");
    EXPECT_EQ(error_arg2, nullptr);
}
