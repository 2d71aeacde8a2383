// Compiles the statements of a block's form into a typed program (see
// typed_code.h), following the form's statements as the form runs them.
#include <algorithm>

#include "eval/branching.h"
#include "eval/eval.h"
#include "eval/path_parts.h"
#include "eval/typed_code.h"
#include "eval/typed_steps.h"

namespace qv {

namespace {

using number_ops::NumberOp;

// Branches and blocks of `all` and `any` compiled into a program nest at
// most this deep, and a program has at most this many steps.
constexpr int max_depth = 8;
constexpr size_t max_steps = 1024;

bool is_number(TypeId type) { return type == TypeId::Integer || type == TypeId::Decimal; }
// The datatypes a program works on: numbers, logic values and none (which
// is only tested: as false).
bool is_typed(TypeId type) { return is_number(type) || type == TypeId::Logic || type == TypeId::None; }

// A value the program works on: the payload of a slot, of a cell that
// stands for itself, or of a register.
struct Term {
    TypeId type;
    const uint64_t* at;
    bool constant;
};

const uint64_t* payload(const Value& v) { return reinterpret_cast<const uint64_t*>(&v.as); }
uint64_t* payload(Value& v) { return reinterpret_cast<uint64_t*>(&v.as); }

// What the program has written to slots up to a point: the datatype each
// holds there, unset where ways that wrote different ones meet. A slot not
// written holds what it held when the program started.
using Known = std::vector<std::pair<const Value*, TypeId>>;

const TypeId* known_type(const Known& known, const Value* slot) {
    for (const auto& [at, type] : known)
        if (at == slot) return &type;
    return nullptr;
}

class Compiler {
public:
    explicit Compiler(TypedCode& code) : code_(code) {}

    bool body(BlockCode& form, TypeId type) {
        code_.key = LookupKey::now();
        if (!block(form, type, 0, true, 0)) return false;
        emit(typed_steps::end());
        if (code_.steps.size() > max_steps || !guards_hold() || gives_other_) return false;
        link();
        code_.writes = known_;
        code_.register_count = register_count_;
        return true;
    }

    // A function's body, its arguments of the datatypes given, in its
    // frame (the present context), giving a value of the datatype `result`.
    bool function_body(BlockCode& form, FunctionRecord* f, const TypeId* slot_types, TypeId result) {
        code_.function = f;
        code_.result_type = result;
        for (int32_t i = 0; i < f->slot_count; i++) code_.types.push_back({&f->frame->values[i], slot_types[i]});
        return body(form, f->body.type);
    }

private:
    // The statements of a form's block from `position` to its tail; `last`
    // when the block's value is the program's.
    bool block(BlockCode& form, TypeId type, int64_t position, bool last, int depth) {
        Series* s = form.series;
        if (position >= s->tail) {
            if (last) give_nothing(TypeId::Unset);
            return true;
        }
        while (position < s->tail) {
            const int32_t at = compiled_statement(form, position);
            const Statement* st = at == BlockCode::not_kept ? nullptr : looked_up_statement(form, at);
            if (!st || !after_no_operator(st->after_slot) || code_.steps.size() > max_steps) return false;
            const Step* steps = form.steps.data() + st->first_step;
            const bool value_wanted = last && st->end + branches_after(*st) >= s->tail;
            if (!statement(*st, steps, s, type, position, value_wanted, depth)) return false;
        }
        return true;
    }

    static int64_t branches_after(const Statement& st) {
        return st.kind == StatementKind::Conditional ? branch_count(st.head_native->branching) : 0;
    }

    bool statement(const Statement& st, const Step* steps, Series* s, TypeId type, int64_t& position, bool last,
                   int depth) {
        switch (st.kind) {
            case StatementKind::Plain: {
                Term value;
                if (!plain(st, steps, type, last, value)) return false;
                if (last) give(value);
                position = st.end;
                return true;
            }
            case StatementKind::Conditional: return conditional(st, steps, s, type, position, last, depth);
            case StatementKind::Scan: return scan(st, s, position, last, depth);
        }
        return false;
    }

    // A plain statement's value, assigned to its set-word; its position
    // noted when the value is the program's.
    bool plain(const Statement& st, const Step* steps, TypeId type, bool last, Term& value) {
        if (!steps_value(st, steps, type, value)) return false;
        if (st.set_word && !assign(st.set_slot, value)) return false;
        if (last && !st.last_after_call)  // (after a call, the function's body noted last)
            note({st.last_series, st.last_in_paren ? TypeId::Paren : type, st.last_position});
        return true;
    }

    // `if`, `unless` or `either`: the condition, then the branch it takes.
    bool conditional(const Statement& st, const Step* steps, Series* s, TypeId type, int64_t& position, bool last,
                     int depth) {
        Term condition;
        if (!names_native(st.head_slot, st.head_native) || !steps_value(st, steps, type, condition)) return false;
        const Branching branching = st.head_native->branching;
        const int64_t count = branch_count(branching);
        const PositionNote taken_note{s, type, st.end + count - 1};
        Value* branches = code_cells(s) + st.end;
        position = st.end + count;
        auto branch = [&](int index) {
            if (last) note(taken_note);
            return run_block(branches[index], TypeId::Block, last, depth);
        };
        auto nothing = [&] {
            if (last) {
                note(taken_note);
                give_nothing(TypeId::None);
            }
            return true;
        };
        const bool either = branching == Branching::Either;
        const bool runs_when = either || branching == Branching::If;
        if (condition.type != TypeId::Logic) {  // a number is true, none false
            const bool truth = condition.type != TypeId::None;
            return either ? branch(truth ? 0 : 1) : truth == runs_when ? branch(0) : nothing();
        }
        const size_t test = jump_unless(condition, runs_when);
        const Known before = known_;
        if (!branch(0)) return false;
        if (!either && !last) {
            land(test);
            merge(before);
            return true;
        }
        const size_t over = emit(typed_steps::jump());
        land(test);
        Known after_first = known_;
        known_ = before;
        if (!(either ? branch(1) : nothing())) return false;
        land(over);
        merge(after_first);
        return true;
    }

    // `all` or `any` and its block: each expression, as long as none decides.
    // The expressions assign nothing, so what is known after is what was
    // known before and what they read.
    bool scan(const Statement& st, Series* s, int64_t& position, bool last, int depth) {
        if (!names_native(st.head_slot, st.head_native)) return false;
        const Value& scanned = code_cells(s)[st.end - 1];
        position = st.end;
        BlockForm form(take_code(scanned.as.ser.series));
        if (!form.get() || depth == max_depth) return false;
        BlockCode& code = *form.get();
        const bool any = st.head_native->scanning == Scanning::Any;
        std::vector<size_t> decided;  // the jumps out of the expressions
        Term value{};
        int count = 0;
        bool stopped = false;  // at an expression that always decides
        for (int64_t at = value_index(scanned); at < code.series->tail && !stopped; count++) {
            const int32_t index = compiled_statement(code, at);
            const Statement* expr = index == BlockCode::not_kept ? nullptr : looked_up_statement(code, index);
            if (!expr || expr->kind != StatementKind::Plain || expr->set_word || !after_no_operator(expr->after_slot))
                return false;
            if (!plain(*expr, code.steps.data() + expr->first_step, scanned.type, last, value)) return false;
            at = expr->end;
            if (value.type != TypeId::Logic) {  // a number is true, none false
                stopped = (value.type != TypeId::None) == any;  // `any` takes the one, `all` stops at the other
                continue;
            }
            const size_t test = jump_unless(value, true);
            if (!any) {
                decided.push_back(test);
                continue;
            }
            if (last) give(value);
            decided.push_back(emit(typed_steps::jump()));
            land(test);
        }
        if (count == 0) return false;
        if (last && any && !stopped)
            give_nothing(TypeId::None);
        else if (last)
            give(value);
        exits(decided, !any && last);
        return true;
    }

    // Lands the jumps out of `all` after its value, or, when `none_on_exit`,
    // at a step that gives none.
    void exits(const std::vector<size_t>& decided, bool none_on_exit) {
        if (decided.empty()) return;
        if (!none_on_exit) {
            for (size_t test : decided) land(test);
            return;
        }
        const size_t over = emit(typed_steps::jump());
        for (size_t test : decided) land(test);
        give_nothing(TypeId::None);
        land(over);
    }

    // A branch: the block its cell holds, from its head.
    bool run_block(const Value& cell, TypeId type, bool last, int depth) {
        BlockForm form(take_code(cell.as.ser.series));
        return form.get() && depth < max_depth && block(*form.get(), type, 0, last, depth + 1);
    }

    // The value of a statement's steps (a conditional's: its condition's),
    // in a block of type `type`.
    bool steps_value(const Statement& st, const Step* steps, TypeId type, Term& hand) {
        Term waiting[8];
        int waiting_count = 0;
        bool holding = false;
        auto wait = [&] {
            if (holding && waiting_count == 8) return false;
            if (holding) waiting[waiting_count++] = hand;
            holding = true;
            return true;
        };
        for (const Step* step = steps; step < steps + st.step_count; step++) {
            if (step->kind == StepKind::Operator) {
                Term right;
                if (step->operand_kind == qv::Operand::Pushed) {
                    if (waiting_count == 0) return false;
                    right = hand;
                    hand = waiting[--waiting_count];
                } else if (!operand_of(*step, right)) {
                    return false;
                }
                if (!holding || !operate(*step->slot, hand, right)) return false;
                continue;
            }
            if (step->kind == StepKind::Call) {
                Term args[TypedCall::max_slots];
                const int count = step->arg_count;
                if (count > TypedCall::max_slots || (count == 0 && !wait()) || (count > 0 && !holding)) return false;
                if (count > 0) args[count - 1] = hand;
                for (int i = count - 2; i >= 0; i--) {
                    if (waiting_count == 0) return false;
                    args[i] = waiting[--waiting_count];
                }
                if (!call(*step, args, type, hand)) return false;
                continue;
            }
            if (!wait() || !value_of(*step, hand)) return false;
        }
        return holding && waiting_count == 0;
    }

    bool value_of(const Step& step, Term& value) {
        if (step.kind == StepKind::Itself) return constant(*step.cell, value);
        return read(step.slot, value);
    }

    bool operand_of(const Step& step, Term& value) {
        if (step.operand_kind == qv::Operand::Itself) return constant(*step.right, value);
        return read(step.right, value);
    }

    static bool constant(const Value& cell, Term& value) {
        value = {cell.type, payload(cell), true};
        return is_typed(cell.type);
    }

    // A slot's value where it is read: of the datatype written there, or,
    // for one not written before, of the datatype it held when the program
    // started, checked before each run.
    bool read(const Value* slot, Term& value) {
        if (!slot) return false;
        const TypeId type = type_at(known_, slot);
        if (!is_typed(type)) return false;
        value = {type, payload(*slot), false};
        return true;
    }

    // The datatype a slot holds at a point where `known` holds, checking
    // the one it holds now before each run where that is not known yet and
    // `check`; unset when it cannot be told.
    TypeId type_at(const Known& known, const Value* slot, bool check = true) {
        if (const TypeId* written = known_type(known, slot)) return *written;
        for (const auto& guard : code_.types)
            if (guard.slot == slot) return guard.type;
        if (!check || !is_typed(slot->type)) return TypeId::Unset;
        code_.types.push_back({slot, slot->type});
        return slot->type;
    }

    // The infix operator's shortcut on the two values, into a register. An
    // integer with a decimal counts as a decimal, as the natives take it.
    bool operate(const Value& op, Term& left, Term right) {
        if (!is_infix_native(op) || !names_native(&op, op.as.fn)) return false;
        const auto code = NumberOp(op.flags & number_op_bits);
        if (!is_number(left.type) || !is_number(right.type)) return false;
        if (left.type != right.type && !(widened(left) && widened(right))) return false;
        if (code == NumberOp::Remainder && left.type == TypeId::Integer && !(right.constant && *right.at != 0))
            return false;
        const StepRun run = typed_steps::operation(code, left.type);
        uint64_t* result = run ? fresh_register() : nullptr;
        if (!result) return false;
        push({run, left.at, right.at, {.result = result}});
        last_result_ = result;
        last_operator_ = code;
        last_operands_ = left.type;
        left = {number_ops::compares(code) ? TypeId::Logic : left.type, result, false};
        return true;
    }

    // A call of the function a step's word or path names, with the
    // arguments given, by the program of its body: its value into a
    // register. The program calls only itself, when it is a function's; a
    // loop's calls other functions, whose programs are checked when it is.
    bool call(const Step& step, const Term* args, TypeId type, Term& value) {
        const Value* slot = step.slot;
        if (!slot || slot->type != TypeId::Function || !called_by_programs(slot->as.fn)) return false;
        FunctionRecord* f = slot->as.fn;
        Term slots[TypedCall::max_slots];
        if (!call_slots(*f, step, args, slots)) return false;
        TypeId slot_types[TypedCall::max_slots];
        for (int i = 0; i < f->slot_count; i++) slot_types[i] = slots[i].type;
        TypedCode* callee = f == code_.function ? &code_ : nullptr;
        if (callee) {
            for (int i = 0; i < f->slot_count; i++)
                if (code_.types[size_t(i)].type != slot_types[i]) return false;
        } else if (code_.function || !(callee = adopted(f, slot_types))) {
            return false;
        }
        uint64_t* result = fresh_register();
        if (!result || callee->result_type == TypeId::Unset) return false;
        keep_function(slot);
        TypedCall made{f, callee, f->slot_count, {}, {}, callee->result_type, result,
                       {step.series, step.in_paren ? TypeId::Paren : type, step.position}, callee == &code_};
        for (int i = 0; i < f->slot_count; i++) {
            made.slots[i] = slots[i].at;
            made.slot_types[i] = slots[i].type;
        }
        calls_.emplace_back(push({typed_steps::call(), nullptr, nullptr, {.result = nullptr}}), code_.calls.size());
        code_.calls.push_back(made);
        value = {callee->result_type, result, false};
        return true;
    }

    // What a call puts in the function's frame, as the evaluator gathers
    // it: the arguments, then per refinement its flag (true for the one
    // the path names, else none) and its arguments (none when not named).
    static bool call_slots(const FunctionRecord& f, const Step& step, const Term* args, Term* slots) {
        static constexpr uint64_t truth = 1;
        static constexpr uint64_t nothing = 0;
        int refinement = -1;
        if (step.cell->type == TypeId::Path) {
            const Value name = path_segment(*step.cell, 1);
            refinement = name.type == TypeId::Word ? refinement_named(&f, name.as.word.name) : -1;
            if (refinement < 0) return false;
        }
        const int gathered = f.arg_count + (refinement < 0 ? 0 : f.refinements[refinement].arg_count);
        if (gathered != step.arg_count) return false;
        for (int i = 0; i < f.slot_count; i++) slots[i] = {TypeId::None, &nothing, true};
        for (int i = 0; i < f.arg_count; i++) slots[i] = args[i];
        if (refinement < 0) return true;
        const int flag = refinement_slot(&f, refinement);
        slots[flag] = {TypeId::Logic, &truth, true};
        for (int k = 0; k < f.refinements[refinement].arg_count; k++) slots[flag + 1 + k] = args[f.arg_count + k];
        return true;
    }

    // The program of another function's body, for arguments of those
    // datatypes, when what it takes as given can be checked before this
    // program runs: the datatypes of the slots it reads, as known where it
    // is called, and the functions its words name. What it writes is known
    // after the call (but its arguments, which the call puts back).
    TypedCode* adopted(FunctionRecord* f, const TypeId* slot_types) {
        BlockForm form(is_evaluable_block(f->body) ? take_code(f->body.as.ser.series) : nullptr);
        TypedCode* callee = form.get() ? function_program(*form.get(), f, slot_types) : nullptr;
        if (!callee || callee->key.epoch != code_.key.epoch || callee->key.reclaims != code_.key.reclaims) return nullptr;
        const Value* params = f->frame->values;
        auto param = [&](const Value* slot) { return slot >= params && slot < params + f->slot_count; };
        for (const auto& guard : callee->types)
            if (!param(guard.slot) && type_at(known_, guard.slot) != guard.type) return nullptr;
        for (const auto& guard : callee->functions)
            if (!keep_function(guard)) return nullptr;
        for (const auto& [slot, written] : callee->writes)
            if (!param(slot)) {
                set_known(slot, written);
                written_.push_back(slot);
            }
        form.get()->users++;
        code_.callees.push_back(form.get());
        return callee;
    }

    // An integer turned decimal (into a register); a decimal as it is.
    bool widened(Term& value) {
        if (value.type == TypeId::Decimal) return true;
        uint64_t* result = fresh_register();
        if (!result) return false;
        push({typed_steps::to_decimal(), value.at, nullptr, {.result = result}});
        value = {TypeId::Decimal, result, false};
        return true;
    }

    // A register not used yet; null when there is none left.
    uint64_t* fresh_register() {
        return register_count_ < TypedCode::max_registers ? &code_.registers[register_count_++] : nullptr;
    }

    // Writes the value to a set-word's slot: in place when the slot holds
    // the value's datatype there and the value was just worked out.
    bool assign(Value* slot, Term& value) {
        if (!slot) return false;
        const TypeId type = type_at(known_, slot, false);
        if (value.at != last_result_) {
            push({typed_steps::store(value.type), value.at, nullptr, {.cell = slot}});
        } else if (type == value.type) {
            code_.steps.back().result = payload(*slot);
        } else {
            code_.steps.back().run = typed_steps::operation(last_operator_, last_operands_, true);
            code_.steps.back().cell = slot;
        }
        value = {value.type, payload(*slot), false};
        written_.push_back(slot);
        set_known(slot, value.type);
        return true;
    }

    void set_known(const Value* slot, TypeId type) {
        for (auto& [at, known] : known_)
            if (at == slot) {
                known = type;
                return;
            }
        known_.emplace_back(slot, type);
    }

    // The word's slot holds the native it held when read.
    bool names_native(const Value* slot, const FunctionRecord* native) {
        if (!slot || slot->type != TypeId::Native || slot->as.fn != native) return false;
        keep_function(slot);
        return true;
    }

    // Takes as given that the slot holds the function it holds now.
    void keep_function(const Value* slot) {
        TypedCode::FunctionGuard guard{slot, {}};
        std::memcpy(guard.head, slot, sizeof guard.head);
        keep_function(guard);
    }

    // Takes the guard as given; false when it contradicts one taken before.
    bool keep_function(const TypedCode::FunctionGuard& guard) {
        for (const auto& kept : code_.functions)
            if (kept.slot == guard.slot) return std::memcmp(kept.head, guard.head, sizeof guard.head) == 0;
        code_.functions.push_back(guard);
        return true;
    }

    // The word after a statement names no infix operator, and takes as
    // given that it does not come to: that its slot keeps the function, or
    // the datatype, it holds now (unless the program writes a number there).
    bool after_no_operator(const Value* slot) {
        if (!slot || known_type(known_, slot)) return true;
        if (is_infix_native(*slot)) return false;
        if (is_any_function(slot->type)) {
            keep_function(slot);
            return true;
        }
        for (const auto& guard : code_.types)
            if (guard.slot == slot) return true;
        code_.types.push_back({slot, slot->type});
        return true;
    }

    // Where two ways through a conditional meet: what both know, and what
    // one knows of a slot that neither wrote.
    void merge(const Known& other) {
        Known met;
        for (const Known* side : {static_cast<const Known*>(&known_), &other})
            for (const auto& [slot, type] : *side)
                if (!known_type(met, slot)) {
                    const TypeId here = type_at(known_, slot, false);
                    met.emplace_back(slot, here == type_at(other, slot, false) ? here : TypeId::Unset);
                }
        known_ = std::move(met);
    }

    bool written(const Value* slot) const {
        return std::find(written_.begin(), written_.end(), slot) != written_.end();
    }

    // Adds a step; its index.
    size_t push(const TypedStep& step) {
        last_result_ = nullptr;
        code_.steps.push_back(step);
        return code_.steps.size() - 1;
    }

    size_t emit(StepRun run) { return push({run, nullptr, nullptr, {.result = nullptr}}); }

    void give(const Term& value) {
        gives_other_ = gives_other_ || (code_.function && value.type != code_.result_type);
        push({typed_steps::value(value.type), value.at, nullptr, {.result = nullptr}});
    }

    // Gives none or unset: a function's program gives a value of one datatype.
    void give_nothing(TypeId type) {
        gives_other_ = gives_other_ || code_.function;
        emit(typed_steps::value(type));
    }

    size_t jump_unless(const Term& logic, bool truth) {
        return push({typed_steps::jump_unless(truth), logic.at, nullptr, {.result = nullptr}});
    }

    // Points the jump at `from` to the step emitted next.
    void land(size_t from) { targets_.emplace_back(from, code_.steps.size()); }

    void note(const PositionNote& position) {
        notes_.emplace_back(code_.steps.size(), code_.notes.size());
        code_.notes.push_back(position);
        emit(typed_steps::note());
    }

    // Nothing the program writes is a slot it takes to name a native, and
    // every slot whose datatype it checks keeps that datatype to the end.
    bool guards_hold() {
        for (const auto& guard : code_.functions)
            if (written(guard.slot)) return false;
        for (size_t i = 0; i < code_.types.size(); i++)  // (finding a type adds none for a slot guarded)
            if (type_at(known_, code_.types[i].slot) != code_.types[i].type) return false;
        return true;
    }

    // Ties the jumps and notes to where they lead, now that the steps stay put.
    void link() {
        for (auto [from, to] : targets_) code_.steps[from].target = &code_.steps[to];
        for (auto [step, index] : notes_) code_.steps[step].note = &code_.notes[index];
        for (auto [step, index] : calls_) code_.steps[step].call = &code_.calls[index];
    }

    TypedCode& code_;
    Known known_;
    std::vector<const Value*> written_;
    std::vector<std::pair<size_t, size_t>> targets_;
    std::vector<std::pair<size_t, size_t>> notes_;
    std::vector<std::pair<size_t, size_t>> calls_;
    int register_count_ = 0;
    bool gives_other_ = false;  // a function's program gives a value of another datatype
    // The register the last step emitted works out, when it is an
    // operation: its operator and the datatype of its operands.
    const uint64_t* last_result_ = nullptr;
    NumberOp last_operator_ = NumberOp::None;
    TypeId last_operands_ = TypeId::Integer;
};

}  // namespace

std::unique_ptr<TypedCode> compile_function_body(BlockCode& form, FunctionRecord* f, const TypeId* slot_types,
                                                 TypeId result) {
    auto code = std::make_unique<TypedCode>();
    Compiler compiler(*code);
    if (!compiler.function_body(form, f, slot_types, result)) return nullptr;
    return code;
}

std::unique_ptr<TypedCode> compile_typed(BlockCode& form, TypeId type) {
    auto code = std::make_unique<TypedCode>();
    Compiler compiler(*code);
    if (!compiler.body(form, type)) return nullptr;
    return code;
}

}  // namespace qv
