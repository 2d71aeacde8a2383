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

// The datatypes a body's program may give, tried in turn: a body that calls
// its own function takes the call to give what the body gives.
constexpr TypeId result_types[] = {TypeId::Integer, TypeId::Decimal, TypeId::Logic};

bool takes_args(const TypedCode& program, const TypeId* arg_types, int32_t count) {
    for (int32_t i = 0; i < count; i++)
        if (program.types[size_t(i)].type != arg_types[i]) return false;
    return true;
}

// Whether a program was made under the lookups that hold now. One that was
// not is called by no program that can still run: it may be replaced.
bool current(const TypedCode& program) {
    const LookupKey now = LookupKey::now();
    return program.key.epoch == now.epoch && program.key.reclaims == now.reclaims;
}

// A function whose body a program may run: its frame holds its evaluated
// arguments alone, and no route stands for it.
bool callable_by_program(const FunctionRecord* f) {
    return f->frame_is_arguments && !f->shortcut && f->frame->count == f->arg_count &&
           f->arg_count <= TypedCall::max_args && is_evaluable_block(f->body);
}

void call_function_step(const TypedStep* step, Value& out) {
    const TypedCall& call = *step->call;
    note_eval_position(call.before.series, call.before.type, call.before.position);
    Value cells[TypedCall::max_args];
    for (int32_t i = 0; i < call.arg_count; i++) set_scalar(cells[i], call.arg_types[i], int64_t(*call.args[i]));
    TypedCode& program = *call.program;
    uint64_t kept[TypedCode::max_registers];
    const size_t kept_size = call.recursive ? sizeof(uint64_t) * size_t(program.register_count) : 0;
    std::memcpy(kept, program.registers, kept_size);
    Value result;
    {
        CallScope scope(call.function);
        FrameSnapshot snapshot(call.function->frame, cells, call.arg_count, FrameSnapshot::Exchange{});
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

TypedCode* function_program(BlockCode& form, FunctionRecord* f, const TypeId* arg_types) {
    TypedCode* made = form.called.get();
    if (made && current(*made))
        return made->function == f && made->key.context == f->frame && takes_args(*made, arg_types, f->arg_count)
                   ? made
                   : nullptr;
    if (f->programs_made >= max_body_programs || !callable_by_program(f)) return nullptr;
    f->programs_made++;
    form.called.reset();
    Context* caller = current_context;
    enter_context(f->frame);
    for (TypeId result : result_types)
        if ((form.called = compile_function_body(form, f, arg_types, result))) break;
    enter_context(caller);
    f->calls_run_program = form.called && !form.called->calls.empty();
    return form.called.get();
}

bool run_made_function_program(Value& out, FunctionRecord* f) {
    if (f->programs_made >= max_body_programs) return false;
    if (!callable_by_program(f)) {
        f->programs_made = max_body_programs;
        return false;
    }
    TypeId arg_types[TypedCall::max_args];
    for (int32_t i = 0; i < f->arg_count; i++) arg_types[i] = f->frame->values[i].type;
    BlockForm form(take_code(f->body.as.ser.series));
    TypedCode* program = form.get() ? function_program(*form.get(), f, arg_types) : nullptr;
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
