// Kept forms of the blocks that loops run.
//
// A loop's body gets a form of its own when the loop starts; so do the
// branches and the blocks of `all` and `any` that the statements below
// meet. A form holds while no watched series has been changed since it was
// made (see `watched` in core/series.h); a block whose forms keep being
// dropped gets no more after a while, and is evaluated as it stands, as is
// a block of more than 4096 values. The
// form remembers, statement by statement as evaluation first meets them,
// those it can work out by itself:
// - plain statements: an optional set-word, then values and words holding
//   no function, joined by infix operators, parens of such an expression
//   among them;
// - conditionals: `if`, `unless` or `either`, a plain condition, and the
//   branches written after it as blocks;
// - `all` or `any` and the block written after it.
// Such a statement is worked out from the cells it was read from, without
// walking them again, and from the slots its words were last found in,
// looked up anew only when a lookup could find another (see `LookupKey`).
// Whatever it meets that it was not read for (a word now naming a function
// or no longer the same operator, an operator after the statement) leaves
// the statement to the evaluator before anything is done: the evaluator
// then does all of it, as for any other statement.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/alloc.h"
#include "core/context.h"
#include "core/function.h"
#include "core/series.h"
#include "core/value.h"

namespace qv {

// What a statement does, in the order the values are needed: push the
// value a cell stands for, or a word's value; apply an infix operator to the
// last value pushed and its operand: the value pushed after it (a paren's),
// or, taken where it stands, a word's value or a cell that stands for
// itself; call the function a word names with the values pushed for its
// arguments (only compiled programs make calls: see typed_code.h).
enum class StepKind : uint8_t { Itself, Word, Operator, Call };
// Where an operator's operand is taken from.
enum class Operand : uint8_t { Pushed, Word, Itself };

struct Step {
    Value* cell;        // the value's, or the operator's or function's word
    Value* operand;     // an operator's operand cell, unless pushed
    const Value* slot;  // a word's or operator's, found under the statement's key
    const Value* right; // an operator's operand: its word's slot, or its cell
    StepKind kind;
    Operand operand_kind;
    uint8_t arg_count;  // a call's: the values it gathers
    int8_t refinement;  // a call's: the refinement its path names, -1 for none
    // Where the evaluator notes that it is once the step's last value is
    // in: a series (a paren of the statement when `in_paren`) and position;
    // for a call, before the function runs. `after_call` when the last
    // value came from a call: the function's evaluation noted last.
    bool in_paren;
    bool after_call;
    Series* series;
    int64_t position;
};

// What the lookups of a statement's words depend on: they hold while these
// stand still.
struct LookupKey {
    uint64_t epoch;
    const Context* context;
    uint64_t reclaims;

    static LookupKey now() { return {context_epoch, current_context, reclaim_count}; }
    bool operator==(const LookupKey&) const = default;
};

enum class StatementKind : uint8_t { Plain, Conditional, Scan };

// A statement: the steps of its value (a conditional's condition; none for
// `all` and `any`); for a plain one, the set-word that takes the value (null
// for none) and the slot it writes (null where assigning takes the long
// way); for the others, the word that starts it and the native it named
// when read. `after` is the cell after the statement when that is a word,
// which must not have become an operator; `end` is the position past the
// value (for a conditional, its condition). The slots are those found under
// `key`; `found` tells whether every word named something.
struct Statement {
    int32_t first_step;
    int32_t step_count;
    StatementKind kind;
    bool found;
    bool calls;  // it has call steps: only a compiled program runs it
    Value* set_word;
    Value* set_slot;
    Value* head;
    const Value* head_slot;
    FunctionRecord* head_native;
    Value* after;
    const Value* after_slot;
    int64_t end;
    LookupKey key;
    // Where the evaluator notes that it is once the value is in: its last
    // step's (nowhere of its own after a call).
    Series* last_series;
    int64_t last_position;
    bool last_in_paren;
    bool last_after_call;
};

class TypedCode;

// The form of a block: per position, the statement there, once read; and,
// for a loop's block, its compiled program (see typed_code.h) when it has one.
struct BlockCode {
    explicit BlockCode(Series* s);
    ~BlockCode();

    static constexpr int32_t untried = -1;
    static constexpr int32_t not_kept = -2;
    // A statement with calls, which only compiled programs run, is kept at
    // `calls_from - index`.
    static constexpr int32_t calls_from = -3;

    Series* series;
    uint64_t generation;
    uint64_t reclaims;  // forms are found by the address of their block
    int32_t users = 0;
    bool dropped = false;  // out of the table, freed when its last user lets go
    std::vector<int32_t> statement_at;
    std::vector<Statement> statements;
    std::vector<Step> steps;
    int32_t evaluator_statements = 0;  // kept statements without calls
    std::unique_ptr<TypedCode> typed;
    TypeId typed_block_type = TypeId::Block;  // of the block value it was made for (its notes name it)
    uint8_t typed_strikes = 0;  // programs that did not pay off, or could not be made
    // For a function's body: the programs its calls run, one for each
    // datatypes of the arguments.
    std::vector<std::unique_ptr<TypedCode>> called;
};

// The form of a block (one with a series), a new one when none holds;
// taken until it is let go. Null when the block gets no more forms.
BlockCode* take_code(Series* s);
void let_go(BlockCode* code);
// Reads the statement at `position` of the form's block: its index among
// the form's statements (as `statement_at` holds it), or `not_kept`.
int32_t read_statement(BlockCode& code, int64_t position);
// The statement the form keeps at `position` (read when first asked for),
// for a compiled program; `not_kept` for none.
inline int32_t compiled_statement(BlockCode& code, int64_t position) {
    int32_t& at = code.statement_at[size_t(position)];
    if (at == BlockCode::untried) at = read_statement(code, position);
    return at <= BlockCode::calls_from ? BlockCode::calls_from - at : at;
}
// The same, for the evaluator: `not_kept` for a statement with calls.
inline int32_t kept_statement(BlockCode& code, int64_t position) {
    int32_t& at = code.statement_at[size_t(position)];
    if (at == BlockCode::untried) at = read_statement(code, position);
    return at < 0 ? BlockCode::not_kept : at;
}
// The statement `at` with its words looked up under the present key; null
// when one of them names nothing.
const Statement* looked_up_statement(BlockCode& code, int32_t at);
// Works out the statement `at`, the one kept at `position`, when what it
// meets is as it was read: moves position past it, sets out and returns
// true. False, with nothing done, otherwise.
bool run_kept_statement(Value& out, BlockCode& code, int32_t at, const Value& block, int64_t& position);
// `eval_body` with the block's form (defined with the evaluator).
void eval_body_with_code(Value& out, const Value& block, BlockCode& code);

// The form kept for a block, when one holds (none made), taken: for
// natives that evaluate the expressions of a block one after the other.
BlockCode* take_kept_code(Series* s);

// A form taken (or none), let go when this goes.
class BlockForm {
public:
    explicit BlockForm(BlockCode* taken) : code_(taken) {}
    ~BlockForm() {
        if (code_) let_go(code_);
    }
    BlockCode* get() const { return code_; }
    BlockForm(const BlockForm&) = delete;
    BlockForm& operator=(const BlockForm&) = delete;

private:
    BlockCode* code_;
};
// `eval_expr` of the expression at `position` of the block, from the
// block's form (null for none) when it keeps the statement there.
void eval_next(Value& out, const Value& block, int64_t& position, BlockCode* code);

// A block that a loop runs round after round, with its form.
class RepeatedBlock {
public:
    explicit RepeatedBlock(const Value& block);
    ~RepeatedBlock();
    // `do_block` of the block.
    void run(Value& out);
    // The block's compiled program, when it has one (see typed_code.h).
    TypedCode* program() const {
        const bool made = code_ && code_->generation == code_generation && code_->typed;
        return made && code_->typed_block_type == block_.type ? code_->typed.get() : nullptr;
    }
    RepeatedBlock(const RepeatedBlock&) = delete;
    RepeatedBlock& operator=(const RepeatedBlock&) = delete;

private:
    // After a round the form ran: the block's program, made when it can be;
    // the form let go when neither it nor the program helps.
    void make_program();

    const Value block_;
    BlockCode* code_ = nullptr;
};

}  // namespace qv
