// Reflection: words-of, values-of, body-of, spec-of; and infix.
#include "core/alloc.h"
#include "core/context.h"
#include "core/function.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/native.h"
#include "natives/args.h"
#include "natives/objects.h"

namespace qv {

namespace {

Context* object_context(const Value& v) { return v.type == TypeId::Object ? v.as.object : nullptr; }

// A user function or native with its record.
FunctionRecord* function_record(const Value& v) {
    return v.type == TypeId::Function || v.type == TypeId::Native ? v.as.fn : nullptr;
}

bool is_self(const Symbol* name) {
    static Symbol* const self = intern("self");
    return same_name(name, self);
}

enum class FieldPart { Words, Values, Pairs };

// The fields of an object other than self, as words bound to it, as
// values, or as set-word and value pairs.
void object_fields(Value& out, Context* ctx, FieldPart part) {
    make_block(out);
    Series* s = out.as.ser.series;
    Value word{};
    for (int32_t i = 0; i < ctx->count; i++) {
        if (is_self(ctx->names[i])) continue;
        if (part == FieldPart::Words || part == FieldPart::Pairs) {
            TypeId type = part == FieldPart::Words ? TypeId::Word : TypeId::SetWord;
            series_append_value(s, set_word_symbol(word, type, ctx->names[i], ctx));
        }
        if (part == FieldPart::Values || part == FieldPart::Pairs) series_append_value(s, ctx->values[i]);
    }
}

// A function's spec or body block, when it has one; the body is handed
// out as `shared_body` gives it.
bool function_part(Value& out, const Value& v, Value FunctionRecord::*part) {
    FunctionRecord* f = function_record(v);
    if (f && part == &FunctionRecord::spec) function_spec(f);
    if (!f || !is_any_block((f->*part).type) || !(f->*part).as.ser.series) return false;
    out = part == &FunctionRecord::body ? shared_body(f) : f->*part;
    return true;
}

}  // namespace

void native_words_of(Value& out, Value* args, int count) {
    const Value& v = native_arg(args, count, 0);
    if (Context* ctx = object_context(v))
        object_fields(out, ctx, FieldPart::Words);
    else if (!function_part(out, v, &FunctionRecord::spec))
        make_block(out);
}

void native_values_of(Value& out, Value* args, int count) {
    const Value& v = native_arg(args, count, 0);
    if (Context* ctx = object_context(v))
        object_fields(out, ctx, FieldPart::Values);
    else
        make_block(out);
}

void native_body_of(Value& out, Value* args, int count) {
    const Value& v = native_arg(args, count, 0);
    if (Context* ctx = object_context(v))
        object_fields(out, ctx, FieldPart::Pairs);
    else if (v.type != TypeId::Function || !function_part(out, v, &FunctionRecord::body))
        make_block(out);
}

void native_spec_of(Value& out, Value* args, int count) {
    if (!function_part(out, native_arg(args, count, 0), &FunctionRecord::spec)) make_block(out);
}

// A native becomes an operator through an infix copy of its record (sharing
// its entry point); a function is set under the operator's name as it is.
void native_infix(Value& out, Value* args, int count) {
    const Value& op = native_arg(args, count, 0);
    const Value& target = native_arg(args, count, 1);
    set_none(out);
    if (op.type != TypeId::String || value_length(op) == 0 || !is_any_word(target.type)) return;
    const Value* found = lookup_word(current_context, target.as.word.name);
    if (!found || (found->type != TypeId::Native && found->type != TypeId::Function) || !found->as.fn) return;
    Symbol* name = intern(text_of(op));
    Value callable = *found;
    if (callable.type == TypeId::Native) {
        function_spec(callable.as.fn);
        auto* copy = alloc_new<FunctionRecord>();
        *copy = *callable.as.fn;
        copy->infix = true;
        copy->name = name;
        set_native(callable, copy);
    }
    context_set(current_context, name, callable);
}

}  // namespace qv
