#include "eval/native.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "core/alloc.h"
#include "core/context.h"
#include "core/error.h"
#include "core/symbol.h"
#include "eval/call.h"
#include "eval/number_ops.h"
#include "text/scanner.h"

namespace qv {

FunctionRecord* current_native = nullptr;

namespace {

// Name to first row, built on first use (the table has duplicates, such as
// `bitset?`, and the first row wins).
const std::unordered_map<std::string_view, int>& row_index() {
    static const auto* index = [] {
        auto* map = new std::unordered_map<std::string_view, int>();
        for (int i = native_table_size - 1; i >= 0; i--) (*map)[native_table[i].name] = i;
        return map;
    }();
    return *index;
}

constexpr struct {
    const char* op;
    const char* native;
} operators[] = {
    {"+", "add"},          {"-", "subtract"},     {"*", "multiply"},       {"/", "divide"},
    {"**", "power"},       {"//", "remainder"},   {"=", "equal?"},         {"<>", "not-equal?"},
    {"<", "lesser?"},      {">", "greater?"},     {"<=", "lesser-or-equal?"}, {">=", "greater-or-equal?"},
    {"and", "and~"},       {"or", "or~"},         {"xor", "xor~"},
};

// The running native's refinement called `name`, or -1. Natives spell the
// name as a literal, so the answer is remembered by the literal's address
// and the record asked about: interning the name at every call would cost
// a hash, and searching the refinements a loop.
int refinement_named(const char* name) {
    const FunctionRecord* f = current_native;
    if (!f || !name) return -1;
    struct Known {
        const char* text;
        Symbol* symbol;
        const FunctionRecord* record;
        int refinement;
    };
    static Known known[64];
    Known& k = known[(reinterpret_cast<uintptr_t>(name) >> 3) & 63];
    if (k.text != name) k = {name, intern(name), nullptr, -1};
    if (k.record != f) {
        k.record = f;
        k.refinement = -1;
        for (int32_t r = 0; r < f->refinement_count && k.refinement < 0; r++)
            if (f->refinements[r].name == k.symbol) k.refinement = r;
    }
    return k.refinement;
}

}  // namespace

int native_index(std::string_view name) {
    const auto& index = row_index();
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

namespace {

// The bare natives (see `set_native_row`); they read their arguments
// through `native_arg` only.
constexpr const char* bare_native_names[] = {"if", "either", "unless", "all", "any", "not"};
// Natives whose calls take as many arguments as their first one asks for,
// gathered by the evaluator's own ways (see apply.cpp): never lean.
constexpr const char* self_gathering_names[] = {"do", "make"};

template <size_t N>
bool named_in(const char* name, const char* const (&names)[N]) {
    for (const char* listed : names)
        if (std::string_view(name) == listed) return true;
    return false;
}

}  // namespace

bool takes_lean_arguments(const FunctionRecord* f) {
    if (f->arg_count > lean_arg_limit) return false;
    for (int32_t i = 0; i < f->arg_count; i++)
        if (f->args[i].kind != ArgKind::Evaluated) return false;
    return true;
}

void set_native_row(FunctionRecord* f, int row) {
    f->native_index = row;
    bool known = row >= 0 && row < native_table_size && !f->is_routine;
    f->lean = known && takes_lean_arguments(f) && f->slot_count <= min_native_slots &&
              !named_in(native_table[row].name, self_gathering_names);
    f->bare = f->lean && named_in(native_table[row].name, bare_native_names);
}

FunctionRecord* native_record_new(const char* name, const char* spec_text) {
    auto* f = alloc_new<FunctionRecord>();
    f->refcount = 1;
    f->name = intern(name);
    f->is_native = true;
    load_text(f->spec, spec_text ? spec_text : "", nullptr);
    parse_spec(f, f->spec);
    set_native_row(f, native_index(name));
    return f;
}

void register_natives() {
    Value v;
    for (int i = 0; i < native_table_size; i++) {
        const NativeEntry& row = native_table[i];
        context_set(root_context, intern(row.name), set_native(v, native_record_new(row.name, row.spec)));
    }
}

void define_op(const char* op, const char* native_name) {
    Value* slot = context_find(root_context, intern(native_name));
    if (!slot || slot->type != TypeId::Native || !slot->as.fn) return;
    auto* copy = alloc_new<FunctionRecord>();
    *copy = *slot->as.fn;
    copy->infix = true;
    copy->number_op = number_op_code(copy);
    copy->name = intern(op);
    Value v;
    context_set(root_context, copy->name, set_native(v, copy));
}

void define_operators() {
    for (const auto& o : operators) define_op(o.op, o.native);
}

void rebind_native(const char* name) {
    int row = native_index(name);
    if (row < 0) return;
    Value v;
    context_set(root_context, intern(name), set_native(v, native_record_new(name, native_table[row].spec)));
}

void native_not_implemented(Value&, Value*, int) {
    const char* name = current_native && current_native->name ? current_native->name->text : "?";
    raise_error("native-not-implemented", name, nullptr);
}

bool refinement_given(const Value* args, int count, const char* name) {
    int r = refinement_named(name);
    if (r < 0) return false;
    int slot = refinement_slot(current_native, r);
    return slot < count && is_truthy(args[slot]);
}

const Value* refinement_arg(const Value* args, int count, const char* name, int k) {
    int r = refinement_named(name);
    if (r < 0 || k < 0 || k >= current_native->refinements[r].arg_count) return nullptr;
    int slot = refinement_slot(current_native, r) + 1 + k;
    return slot < count ? &args[slot] : nullptr;
}

}  // namespace qv
