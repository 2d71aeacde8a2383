// Calls of functions of the language by compiled programs (see
// typed_code.h), and the programs of the functions' bodies.
//
// A call does what the evaluator's call of such a function does: the
// arguments trade places with the frame's values while the body runs, in
// the frame's context, and the frame gets its values back after it; an
// endless recursion ends in a stack overflow. The body runs by its program.
#include <cstring>

#include "core/context.h"
#include "core/stack_guard.h"
#include "eval/call.h"
#include "eval/frame_call.h"
#include "eval/typed_code.h"
#include "eval/typed_steps.h"

namespace qv {

namespace {

// Programs of one function's body made at most: after that, its calls are
// evaluated.
constexpr uint8_t max_body_programs = 8;
// Programs kept for one body at once (for as many datatypes of arguments).
constexpr size_t max_programs_kept = 4;

// The datatypes a body's program may give, tried in turn: a body that calls
// its own function takes the call to give what the body gives.
constexpr TypeId result_types[] = {TypeId::Integer, TypeId::Decimal, TypeId::Logic};

bool takes_slots(const TypedCode& program, const TypeId* slot_types, int32_t count) {
    for (int32_t i = 0; i < count; i++)
        if (program.types[size_t(i)].type != slot_types[i]) return false;
    return true;
}

// Whether a program was made under the lookups that hold now. One that was
// not is called by no program that can still run: it may be replaced.
bool current(const TypedCode& program) {
    const LookupKey now = LookupKey::now();
    return program.key.epoch == now.epoch && program.key.reclaims == now.reclaims;
}

void call_function_step(const TypedStep* step, Value& out) {
    const TypedCall& call = *step->call;
    note_eval_position(call.before.series, call.before.type, call.before.position);
    Value cells[TypedCall::max_slots];
    for (int32_t i = 0; i < call.slot_count; i++) set_scalar(cells[i], call.slot_types[i], int64_t(*call.slots[i]));
    TypedCode& program = *call.program;
    uint64_t kept[TypedCode::max_registers];
    const size_t kept_size = call.recursive ? sizeof(uint64_t) * size_t(program.register_count) : 0;
    std::memcpy(kept, program.registers, kept_size);
    Value result;
    {
        CallScope scope(call.function);
        FrameSnapshot snapshot(call.function->frame, cells, call.slot_count, FrameSnapshot::Exchange{});
        check_stack();
        Context* caller = current_context;
        enter_context(call.function->frame);
        program.run_steps(result);
        enter_context(caller);
    }
    std::memcpy(program.registers, kept, kept_size);
    *call.result = uint64_t(result.as.integer);
    step[1].run(step + 1, out);
}

}  // namespace

StepRun typed_steps::call() { return &call_function_step; }

TypedCode* function_program(BlockCode& form, FunctionRecord* f, const TypeId* slot_types) {
    auto& made = form.called;
    if (!made.empty() && !current(*made.front())) made.clear();  // all were made under the same lookups
    for (const auto& program : made)
        if (program->function == f && program->key.context == f->frame && takes_slots(*program, slot_types, f->slot_count))
            return program.get();
    if (made.size() == max_programs_kept || f->programs_made >= max_body_programs || !called_by_programs(f))
        return nullptr;
    f->programs_made++;
    Context* caller = current_context;
    enter_context(f->frame);
    std::unique_ptr<TypedCode> program;
    for (TypeId result : result_types)
        if ((program = compile_function_body(form, f, slot_types, result))) break;
    enter_context(caller);
    if (!program) return nullptr;
    f->calls_run_program = f->calls_run_program || !program->calls.empty();
    made.push_back(std::move(program));
    return made.back().get();
}

bool run_made_function_program(Value& out, FunctionRecord* f) {
    if (f->programs_made >= max_body_programs) return false;
    if (!called_by_programs(f)) {
        f->programs_made = max_body_programs;
        return false;
    }
    TypeId slot_types[TypedCall::max_slots];
    for (int32_t i = 0; i < f->slot_count; i++) slot_types[i] = f->frame->values[i].type;
    BlockForm form(take_code(f->body.as.ser.series));
    TypedCode* program = form.get() ? function_program(*form.get(), f, slot_types) : nullptr;
    if (!program) return false;
    check_stack();
    Context* caller = current_context;
    enter_context(f->frame);
    const bool holds = program->holds();
    if (holds) program->run_steps(out);
    enter_context(caller);
    return holds;
}

}  // namespace qv
