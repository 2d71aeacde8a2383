// Error values.
//
// The plain error that the `error` native makes has nothing in its cell; it
// molds as an error made from an empty text: make error! "". An error that
// `try` built is shown as the block that describes it, one field per item of
// the cell, in the reading that `disarm` gives the cell:
//     make error! [code: 300 type: script id: no-value arg1: foo]
// Type and id are always written (a null text reads as user and error); each
// argument that is present appears as its kind reads back: a word bare, a
// lit-word with its quote, a string molded, a list of datatype names in
// brackets. The near block is left out: it is where the error happened, not
// what it is. Mold and form give the same text.
#include <array>

#include "core/error.h"
#include "text/mold_internal.h"

namespace qv::mold {

namespace {

constexpr std::array<std::string_view, 3> argument_labels = {" arg1: ", " arg2: ", " arg3: "};

void put_argument(Series* out, const char* text, ErrorArgKind kind) {
    switch (kind) {
    case ErrorArgKind::LitWord:
        put(out, '\'');
        put(out, text);
        break;
    case ErrorArgKind::Word:
        put(out, text);
        break;
    case ErrorArgKind::TypeList:
        put(out, '[');
        put(out, text);
        put(out, ']');
        break;
    default:
        mold_string_chars(out, text);
        break;
    }
}

void put_error_fields(Series* out, const ErrorCell& cell) {
    put(out, "code: ");
    put_int(out, cell.code);
    put(out, " type: ");
    put(out, cell.type ? cell.type : "user");
    put(out, " id: ");
    put(out, cell.id ? cell.id : "error");
    for (size_t i = 0; i < argument_labels.size(); i++) {
        if (!cell.args[i] || cell.arg_kinds[i] == ErrorArgKind::Absent) continue;
        put(out, argument_labels[i]);
        put_argument(out, cell.args[i], cell.arg_kinds[i]);
    }
}

}  // namespace

// Every error `try` builds has a code; the plain error has none.
void mold_error(Series* out, const Value& v, MoldMode) {
    const ErrorCell* cell = v.as.error;
    if (!cell || cell->code == 0) {
        put(out, "make error! \"\"");
        return;
    }
    put(out, "make error! [");
    put_error_fields(out, *cell);
    put(out, ']');
}

}  // namespace qv::mold
