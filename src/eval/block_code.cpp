#include "eval/block_code.h"

#include <cstdint>

#include "core/stack_guard.h"
#include "eval/branching.h"
#include "eval/diagnostics.h"
#include "eval/eval.h"
#include "eval/number_ops.h"
#include "eval/path_parts.h"
#include "eval/typed_code.h"
#include "eval/word_cache.h"

namespace qv {

namespace {

// Parens nest at most this deep in a statement, and at most as many values
// wait for a paren's value at once.
constexpr int max_paren_depth = 6;


// How many forms are made of one block: one whose forms keep being dropped
// (as it, or another watched series, keeps changing) is left to the
// evaluator from then on.
constexpr uint8_t max_forms_made = 32;

// The longest block that gets a form: a form takes room in proportion to
// its block (up to about 60 bytes a value), and the table holds up to
// 4096 forms; a body this long is seldom run round after round.
constexpr int64_t max_form_cells = 4096;

// Reads the statements a form keeps out of the cells of its block.
class StatementReader {
public:
    explicit StatementReader(BlockCode& code) : code_(code), s_(code.series), cells_(code_cells(s_)) {}

    // The statement at `position`, as `statement_at` keeps it, or `not_kept`.
    int32_t read(int64_t position) {
        Statement st{};
        st.first_step = int32_t(code_.steps.size());
        if (cells_[position].type == TypeId::SetWord)
            st.set_word = &cells_[position++];
        else if (!native_head(st, position))
            return give_up(st);
        if (position >= s_->tail) return give_up(st);
        const bool read = st.kind == StatementKind::Scan ? block_at(position) : expression(s_, false, position, 0);
        if (!read) return give_up(st);
        st.end = position;
        if (st.kind == StatementKind::Conditional && !branches(st, position)) return give_up(st);
        if (position < s_->tail && cells_[position].type == TypeId::Word) st.after = &cells_[position];
        st.step_count = int32_t(code_.steps.size()) - st.first_step;
        if (st.step_count) {
            const Step& last = code_.steps.back();
            st.last_series = last.series;
            st.last_position = last.position;
            st.last_in_paren = last.in_paren;
            st.last_after_call = last.after_call;
        }
        for (int32_t i = st.first_step; i < int32_t(code_.steps.size()); i++)
            st.calls = st.calls || code_.steps[size_t(i)].kind == StepKind::Call;
        code_.statements.push_back(st);
        const int32_t index = int32_t(code_.statements.size()) - 1;
        if (st.calls) return BlockCode::calls_from - index;
        code_.evaluator_statements++;
        return index;
    }

private:
    int32_t give_up(const Statement& st) {
        code_.steps.resize(size_t(st.first_step));
        return BlockCode::not_kept;
    }

    // A word naming a conditional native, or `all` or `any`, moves position
    // past it; any other word or value, and a call, is left for a plain
    // statement. False for a word naming another function.
    bool native_head(Statement& st, int64_t& position) {
        Value& cell = cells_[position];
        if (cell.type != TypeId::Word) return true;
        const Value* value = cached_resolve(cell);
        if (!value || !is_any_function(value->type) || called_function(cell)) return true;
        FunctionRecord* f = value->as.fn;
        if (value->type != TypeId::Native || !f || !f->lean) return false;
        if (f->branching != Branching::None)
            st.kind = StatementKind::Conditional;
        else if (f->scanning != Scanning::None)
            st.kind = StatementKind::Scan;
        else
            return false;
        st.head = &cell;
        st.head_native = f;
        position++;
        return true;
    }

    // A block with a series, not this block.
    bool block_at(int64_t& position) {
        const Value& cell = cells_[position];
        if (cell.type != TypeId::Block || !cell.as.ser.series || cell.as.ser.series == s_) return false;
        position++;
        return true;
    }

    // A conditional's branches: blocks with series, neither this block nor
    // followed by a refinement.
    bool branches(const Statement& st, int64_t& position) {
        const int64_t count = branch_count(st.head_native->branching);
        if (position + count > s_->tail) return false;
        for (int64_t i = 0; i < count; i++)
            if (!block_at(position)) return false;
        return position >= s_->tail || cells_[position].type != TypeId::Refinement;
    }

    // A value then the infix operators after it, each with its operand, as
    // far as the cells now read so.
    bool expression(Series* s, bool in_paren, int64_t& position, int depth) {
        if (!operand(s, in_paren, position, depth)) return false;
        Value* cells = code_cells(s);
        while (position < s->tail && infix_operator_at(cells[position])) {
            Step step{};
            step.cell = &cells[position++];
            step.kind = StepKind::Operator;
            if (position >= s->tail) return false;
            if (Value& right = cells[position]; lone_operand(right, step.operand_kind)) {
                step.operand = &right;
                step.in_paren = in_paren;
                step.series = s;
                step.position = position++;
            } else {
                step.operand_kind = Operand::Pushed;
                if (!operand(s, in_paren, position, depth)) return false;
                const Step& last = code_.steps.back();  // its value is the operand's last
                step.in_paren = last.in_paren;
                step.after_call = last.after_call;
                step.series = last.series;
                step.position = last.position;
            }
            code_.steps.push_back(step);
        }
        return true;
    }

    // Whether a cell is an operand taken where it stands: a word holding no
    // function, or a cell that stands for itself.
    static bool lone_operand(Value& cell, Operand& kind) {
        if (cell.type == TypeId::Word) {
            const Value* value = cached_resolve(cell);
            kind = Operand::Word;
            return value && !is_any_function(value->type);
        }
        kind = Operand::Itself;
        return evaluates_to_itself(cell.type);
    }

    // A lone operand pushed, a call, or a paren holding one expression and
    // nothing else.
    bool operand(Series* s, bool in_paren, int64_t& position, int depth) {
        Value& cell = code_cells(s)[position];
        if (const FunctionRecord* f = called_function(cell)) return call(*f, s, in_paren, position, depth);
        if (cell.type == TypeId::Paren) {
            Series* inner = cell.as.ser.series;
            if (!inner || inner->tail == 0 || depth == max_paren_depth || inner == s) return false;
            int64_t at = 0;
            if (!expression(inner, true, at, depth + 1) || at != inner->tail) return false;
            inner->watched = true;
            position++;
            return true;
        }
        Operand kind;
        if (!lone_operand(cell, kind)) return false;
        Step step{};
        step.cell = &cell;
        step.kind = kind == Operand::Word ? StepKind::Word : StepKind::Itself;
        step.in_paren = in_paren;
        step.series = s;
        step.position = position++;
        code_.steps.push_back(step);
        return true;
    }

    // The function a word, or a path of a word and a refinement, names
    // when a compiled program may call it (see `called_by_programs`); the
    // refinement's index, -1 for none.
    static const FunctionRecord* called_function(Value& cell, int& refinement) {
        refinement = -1;
        const bool path = cell.type == TypeId::Path && cell.as.ser.series && path_length(cell) == 2;
        if (cell.type != TypeId::Word && !(path && code_cells(cell.as.ser.series)[0].type == TypeId::Word))
            return nullptr;
        const Value* value = path ? head_word_slot(cell) : cached_resolve(cell);
        if (!value || value->type != TypeId::Function || !called_by_programs(value->as.fn)) return nullptr;
        if (path) {
            const Value name = path_segment(cell, 1);
            refinement = name.type == TypeId::Word ? refinement_named(value->as.fn, name.as.word.name) : -1;
            if (refinement < 0) return nullptr;
        }
        return value->as.fn;
    }
    static const FunctionRecord* called_function(Value& cell) {
        int refinement;
        return called_function(cell, refinement);
    }

    // A call: its arguments, each an expression, then the call step, which
    // notes where the last of them was (or its word, for none). No
    // refinement may follow them.
    bool call(const FunctionRecord& f, Series* s, bool in_paren, int64_t& position, int depth) {
        Step step{};
        step.cell = &code_cells(s)[position];
        int refinement;
        called_function(*step.cell, refinement);
        step.kind = StepKind::Call;
        step.refinement = int8_t(refinement);
        const int32_t count = f.arg_count + (refinement < 0 ? 0 : f.refinements[refinement].arg_count);
        step.arg_count = uint8_t(count);
        step.in_paren = in_paren;
        step.series = s;
        step.position = position++;
        if (depth == max_paren_depth) return false;
        for (int32_t i = 0; i < count; i++) {
            if (position >= s->tail || !expression(s, in_paren, position, depth + 1)) return false;
            const Step& last = code_.steps.back();
            step.in_paren = last.in_paren;
            step.series = last.series;
            step.position = last.position;
        }
        if (f.refinement_count && position < s->tail && code_cells(s)[position].type == TypeId::Refinement)
            return false;
        step.after_call = true;
        code_.steps.push_back(step);
        return true;
    }

    BlockCode& code_;
    Series* const s_;
    Value* const cells_;
};

// Where the evaluator would note that it is after a step's value.
void note(const Step& step, const Value& block) {
    note_eval_position(step.series, step.in_paren ? TypeId::Paren : block.type, step.position);
}

// Looks up the statement's words anew, under the present key.
void find_slots(Statement& st, Step* steps) {
    st.found = true;
    for (Step* step = steps; step < steps + st.step_count; step++) {
        if (step->kind == StepKind::Itself) continue;
        if (step->kind == StepKind::Word || step->kind == StepKind::Call) {
            step->slot = step->cell->type == TypeId::Path ? head_word_slot(*step->cell) : cached_resolve(*step->cell);
            st.found = st.found && step->slot;
            continue;
        }
        step->slot = operator_slot(*step->cell);
        step->right = step->operand_kind == Operand::Word     ? cached_resolve(*step->operand)
                      : step->operand_kind == Operand::Itself ? step->operand
                                                              : nullptr;
        st.found = st.found && step->slot && (step->right || step->operand_kind == Operand::Pushed);
    }
    st.set_slot = st.set_word ? assigned_slot(*st.set_word) : nullptr;
    if (st.head) {
        st.head_slot = cached_resolve(*st.head);
        st.found = st.found && st.head_slot;
    }
    st.after_slot = st.after ? operator_slot(*st.after) : nullptr;
    st.key = LookupKey::now();
}

// The value a value step gives: null when a word names a function now.
const Value* step_value(const Step& step) {
    if (step.kind == StepKind::Itself) return step.cell;
    return is_any_function(step.slot->type) ? nullptr : step.slot;
}

// An operator step on the value in hand: with its operand where it stands,
// or, for a paren's value (in hand), on the value waiting before it. Out of
// the way of its shortcut for two numbers, the operator's native. False
// when the operator's word names another value now, or its operand word a
// function.
bool apply(Value& hand, Value* waiting, int& waiting_count, const Step& step, const Value& block) {
    const Value& op = *step.slot;
    if (!is_infix_native(op)) return false;
    const uint8_t shortcut = op.flags & number_op_bits;
    if (step.operand_kind == Operand::Pushed) {
        Value& left = waiting[--waiting_count];
        if (!number_op(left, shortcut, left, hand)) {
            note(step, block);
            const Value right = hand;  // a copy: the value in hand itself is never handed out
            call_operator(left, op.as.fn, right);
        }
        hand = left;
        return true;
    }
    const Value& right = *step.right;
    if (!number_op(hand, shortcut, hand, right)) {
        if (step.operand_kind == Operand::Word && is_any_function(right.type)) return false;
        note(step, block);
        Value left = hand;
        call_operator(left, op.as.fn, right);
        hand = left;
    }
    return true;
}

// Works out the steps into `hand`, the value worked on, apart from those
// waiting for a paren's value; false when something met is not what the
// statement was read for (nothing is done then).
bool work_out(Value& hand, const Statement& st, const Step* steps, const Value& block) {
    const Value* first = step_value(steps[0]);  // a statement starts with a value
    if (!first) return false;
    hand = *first;
    Value waiting[max_paren_depth + 1];
    int waiting_count = 0;
    for (const Step *step = steps + 1, *end = steps + st.step_count; step < end; step++) {
        if (step->kind == StepKind::Operator) {
            if (!apply(hand, waiting, waiting_count, *step, block)) return false;
            continue;
        }
        const Value* next = step_value(*step);
        if (!next) return false;
        waiting[waiting_count++] = hand;
        hand = *next;
    }
    return true;
}

// The table of forms, by the address of their block: one a slot, a new
// one taking the place of another.
constexpr size_t table_bits = 12;
BlockCode* table[size_t(1) << table_bits];

BlockCode*& table_slot(const Series* s) {
    return table[(uint64_t(reinterpret_cast<uintptr_t>(s)) >> 4) * 0x9e3779b97f4a7c15ull >> (64 - table_bits)];
}

bool holds(const BlockCode* code, const Series* s) {
    return code && code->series == s && code->generation == code_generation && code->reclaims == reclaim_count;
}

void drop(BlockCode*& slot) {
    BlockCode* code = slot;
    slot = nullptr;
    if (code->users == 0)
        delete code;
    else
        code->dropped = true;
}

// A block's program that did not run (what it took as given no longer
// holds) is made again after the next round, unless programs of the block
// keep failing soon after they are made.
constexpr uint8_t max_typed_strikes = 8;

void drop_program(BlockCode& code) {
    if (!code.typed->paid_off()) code.typed_strikes++;
    code.typed.reset();
}

// A conditional's branch, run with its form.
void run_branch(Value& out, const Value& branch) {
    const Value body = branch;
    BlockForm code(take_code(body.as.ser.series));
    if (code.get())
        eval_body_with_code(out, body, *code.get());
    else
        eval_body(out, body);
}

// `all` or `any` on the block just before `position`, with its form.
void run_scan(Value& out, Scanning scanning, const Value& block, int64_t position) {
    Series* s = block.as.ser.series;
    note_eval_position(s, block.type, position - 1);
    const Value scanned = code_cells(s)[position - 1];
    BlockForm code(take_code(scanned.as.ser.series));
    scan_expressions(out, scanned, scanning, code.get());
}

// Gives a plain statement's value to its set-word: in place, unless the
// value is a function (which is named after the word) or assignments are
// traced.
void assign(const Statement& st, const Value& value) {
    if (st.set_slot && !is_any_function(value.type) && !assignments_traced) {
        *st.set_slot = value;
        return;
    }
    Value assigned = value;
    assign_to_slot(st.set_slot, st.set_word->as.word.name, st.set_word->as.word.binding, assigned);
}

// Whether the word that starts a conditional or scan names the native it
// was read with.
bool names_its_native(const Statement& st) {
    return st.head_slot->type == TypeId::Native && st.head_slot->as.fn == st.head_native;
}

}  // namespace

int32_t read_statement(BlockCode& code, int64_t position) { return StatementReader(code).read(position); }

const Statement* looked_up_statement(BlockCode& code, int32_t at) {
    Statement& st = code.statements[size_t(at)];
    if (!(st.key == LookupKey::now())) find_slots(st, code.steps.data() + st.first_step);
    return st.found ? &st : nullptr;
}

bool run_kept_statement(Value& out, BlockCode& code, int32_t at, const Value& block, int64_t& position) {
    Statement& st = code.statements[size_t(at)];
    Step* const steps = code.steps.data() + st.first_step;
    if (!(st.key == LookupKey::now())) find_slots(st, steps);
    if (!st.found || (st.after_slot && is_infix_native(*st.after_slot))) return false;
    if (st.kind != StatementKind::Plain && !names_its_native(st)) return false;
    // What runs below may drop the form and its statements.
    if (st.kind == StatementKind::Scan) {
        const Scanning scanning = st.head_native->scanning;
        position = st.end;
        run_scan(out, scanning, block, position);
        operators_after(out, block, block.as.ser.series, position);
        return true;
    }
    Value value;
    if (!work_out(value, st, steps, block)) return false;
    if (st.kind == StatementKind::Conditional) {
        const Branching branching = st.head_native->branching;
        position = st.end;
        take_branch(out, branching, value, block, position, run_branch);
        operators_after(out, block, block.as.ser.series, position);
        return true;
    }
    note_eval_position(st.last_series, st.last_in_paren ? TypeId::Paren : block.type, st.last_position);
    if (st.set_word) assign(st, value);
    out = value;
    position = st.end;
    return true;
}

BlockCode::BlockCode(Series* s)
    : series(s), generation(code_generation), reclaims(reclaim_count), statement_at(size_t(s->tail), untried) {
    s->watched = true;
}

BlockCode::~BlockCode() = default;

BlockCode* take_code(Series* s) {
    BlockCode*& slot = table_slot(s);
    if (!holds(slot, s)) {
        if (s->forms_made == max_forms_made || s->tail > max_form_cells) return nullptr;
        s->forms_made++;
        if (slot) drop(slot);
        slot = new BlockCode(s);
    }
    slot->users++;
    return slot;
}

void let_go(BlockCode* code) {
    if (--code->users == 0 && code->dropped) delete code;
}

BlockCode* take_kept_code(Series* s) {
    BlockCode* code = table_slot(s);
    if (!holds(code, s)) return nullptr;
    code->users++;
    return code;
}

void eval_next(Value& out, const Value& block, int64_t& position, BlockCode* code) {
    if (code && code->generation == code_generation && position >= 0 && position < block.as.ser.series->tail) {
        const int32_t at = kept_statement(*code, position);
        if (at != BlockCode::not_kept && run_kept_statement(out, *code, at, block, position)) return;
    }
    eval_expr(out, block, position);
}

RepeatedBlock::RepeatedBlock(const Value& block) : block_(block) {
#ifndef QV_PLAIN_LOOKUPS  // the build that evaluates everything afresh keeps no forms
    if (is_evaluable_block(block_)) code_ = take_code(block_.as.ser.series);
#endif
}

RepeatedBlock::~RepeatedBlock() {
    if (code_) let_go(code_);
}

void RepeatedBlock::run(Value& out) {
    if (code_ && code_->generation != code_generation) {
        let_go(code_);
        code_ = take_code(block_.as.ser.series);
    }
    if (!code_) {
        do_block(out, block_);
        return;
    }
    if (code_->typed) {
        if (TypedCode* typed = program(); typed && typed->run(out)) return;
        drop_program(*code_);
    }
    eval_body_with_code(out, block_, *code_);
    if (code_->typed_strikes < max_typed_strikes) make_program();
}

void RepeatedBlock::make_program() {
    if (code_->generation == code_generation && control_signal == 0) {
        code_->typed = compile_typed(*code_, block_.type);
        code_->typed_block_type = block_.type;
        if (!code_->typed) code_->typed_strikes = max_typed_strikes;  // it will not compile
    }
    if (!code_->typed && code_->evaluator_statements == 0) {  // the evaluator alone runs such a body from now on
        let_go(code_);
        code_ = nullptr;
    }
}

}  // namespace qv
