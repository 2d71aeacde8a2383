#include "natives/control.h"

#include "core/compare.h"
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/block_code.h"
#include "eval/eval.h"
#include "eval/native.h"
#include "natives/args.h"

namespace qv {

namespace {

const Value& element(const Value& block, int64_t i) { return series_values(block.as.ser.series)[i]; }
bool before_tail(const Value& block, int64_t i) { return i < block.as.ser.series->tail; }

void conditional(Value& out, bool taken, const Value& branch) {
    if (taken)
        do_block(out, branch);
    else
        set_none(out);
}

// The word integer and the word integer! both name the datatype integer!
// (names compare as words do, ignoring case).
bool word_names_type(const Value& word, const Value& datatype) {
    std::string_view type_name = type_name_of(datatype);
    if (same_name(word.as.word.name, intern(type_name))) return true;
    return type_name.ends_with('!') && same_name(word.as.word.name, intern(type_name.substr(0, type_name.size() - 1)));
}

bool switch_matches(const Value& candidate, const Value& value) {
    if (candidate.type == TypeId::Datatype && is_name_word(value)) return word_names_type(value, candidate);
    if (value.type == TypeId::Datatype && is_name_word(candidate)) return word_names_type(candidate, value);
    return values_equal(candidate, value, false);
}

// A branch that is a single value: a block or paren is evaluated as a body,
// a word or get-word gives its value (a function is not called), a lit-word
// its word, anything else itself.
void eval_branch(Value& out, const Value& branch) {
    switch (branch.type) {
        case TypeId::Block:
        case TypeId::Paren: do_block(out, branch); break;
        case TypeId::Word:
        case TypeId::GetWord:
            if (const Value* found = resolve_word(branch))
                out = *found;
            else
                raise_error("not-defined", branch.as.word.name->text, nullptr);
            break;
        case TypeId::LitWord:
            out = branch;
            out.type = TypeId::Word;
            break;
        default: out = branch; break;
    }
}

}  // namespace

void native_if(Value& out, Value* args, int count) {
    conditional(out, is_truthy(native_arg(args, count, 0)), native_arg(args, count, 1));
}

void native_either(Value& out, Value* args, int count) {
    bool taken = is_truthy(native_arg(args, count, 0));
    do_block(out, native_arg(args, count, taken ? 1 : 2));
}

void native_unless(Value& out, Value* args, int count) {
    conditional(out, !is_truthy(native_arg(args, count, 0)), native_arg(args, count, 1));
}

namespace {

// With the form kept for the block, when one holds.
void scan(Value& out, const Value& block, Scanning scanning) {
    BlockForm form(is_evaluable_block(block) ? take_kept_code(block.as.ser.series) : nullptr);
    scan_expressions(out, block, scanning, form.get());
}

}  // namespace

void native_all(Value& out, Value* args, int count) { scan(out, native_arg(args, count, 0), Scanning::All); }

void native_any(Value& out, Value* args, int count) { scan(out, native_arg(args, count, 0), Scanning::Any); }

// Condition, branch, condition, branch... A branch is one value and is
// skipped unevaluated when its condition fails; a condition with no branch
// after it is its own result.
void native_case(Value& out, Value* args, int count) {
    Value block = native_arg(args, count, 0);
    bool every = refinement_given(args, count, "all");
    Value result{};
    if (block.type == TypeId::Block && block.as.ser.series) {
        Value condition{};
        for (int64_t pos = 0; before_tail(block, pos) && control_signal == 0;) {
            eval_expr(condition, block, pos);
            if (control_signal != 0) break;
            bool has_branch = before_tail(block, pos);
            if (!is_truthy(condition)) {
                if (has_branch) pos++;
                continue;
            }
            if (has_branch)
                eval_branch(result, element(block, pos++));
            else
                result = condition;
            if (!every) break;
        }
    }
    out = result;
}

// Candidates are compared with the value as they stand; a match holds until
// the next block or paren, which is then evaluated.
void native_switch(Value& out, Value* args, int count) {
    Value value = native_arg(args, count, 0);
    Value cases = native_arg(args, count, 1);
    if (cases.type != TypeId::Block || !cases.as.ser.series) {
        set_none(out);
        return;
    }
    bool matched = false;
    for (int64_t pos = 0; before_tail(cases, pos); pos++) {
        Value candidate = element(cases, pos);
        if (!is_evaluable_block(candidate)) {
            matched = matched || switch_matches(candidate, value);
        } else if (matched) {
            do_block(out, candidate);
            return;
        }
    }
    const Value* fallback = refinement_arg(args, count, "default", 0);
    if (refinement_given(args, count, "default") && fallback)
        eval_branch(out, *fallback);
    else
        set_none(out);
}

}  // namespace qv
