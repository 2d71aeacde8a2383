/*
 * Turns values into text and writes it: `print` and `prin` reduce a block before forming it,
 * `probe` molds its argument and returns it unchanged, and every writer goes through one helper
 * that writes the characters to standard output, adds a line feed when asked, and flushes.
 */
#include "natives/output.h"

#include <cstdio>

#include "core/series.h"
#include "eval/eval.h"
#include "eval/native.h"
#include "text/molder.h"

namespace qv {

namespace {

void write_text(const Value& text, bool line_feed) {
    std::string_view chars = text_of(text);
    std::fwrite(chars.data(), 1, chars.size(), stdout);
    if (line_feed) std::fputc('\n', stdout);
    std::fflush(stdout);
}

// print and prin reduce a block first, then form it.
void write_formed(const Value& v, bool line_feed) {
    Value shown = v;
    if (v.type == TypeId::Block) reduce_block(shown, v);
    Value text;
    mold_value(text, shown, MoldMode::Form);
    write_text(text, line_feed);
}

}  // namespace

void native_print(Value& out, Value* args, int) {
    write_formed(args[0], true);
    set_none(out);
}

void native_prin(Value& out, Value* args, int) {
    write_formed(args[0], false);
    set_none(out);
}

void native_probe(Value& out, Value* args, int) {
    Value text;
    mold_value(text, args[0], MoldMode::Mold);
    write_text(text, true);
    out = args[0];
}

// mold/only drops the brackets of a block or paren.
void native_mold(Value& out, Value* args, int count) {
    const Value v = args[0];
    mold_value(out, v, MoldMode::Mold);
    bool bracketed = v.type == TypeId::Block || v.type == TypeId::Paren;
    // The length check keeps both removals in range. The closing bracket goes first, at tail minus
    // one, so that index is still the one measured before anything moved.
    if (refinement_given(args, count, "only") && bracketed && value_length(out) >= 2) {
        Series* text = out.as.ser.series;
        series_remove(text, text->tail - 1, 1);
        series_remove(text, 0, 1);
    }
}

void native_form(Value& out, Value* args, int) { mold_value(out, args[0], MoldMode::Form); }

}  // namespace qv
