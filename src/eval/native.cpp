#include "eval/native.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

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

// Name to first row (the table has duplicates, such as `bitset?`, and the
// first row wins): row numbers in a table hashed by name, at most half
// full, built on first use.
class RowIndex {
public:
    RowIndex() : mask_(slot_count() - 1), slots_(slot_count(), no_row) {
        for (int row = 0; row < native_table_size; row++) {
            int16_t& slot = slots_[position(native_table[row].name)];
            if (slot == no_row) slot = int16_t(row);
        }
    }

    int find(std::string_view name) const { return slots_[position(name)]; }

private:
    static constexpr int16_t no_row = -1;

    static size_t slot_count() {
        size_t n = 64;
        while (n < 2 * size_t(native_table_size)) n *= 2;
        return n;
    }

    static size_t hash(std::string_view name) {
        uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
        for (char c : name) h = (h ^ uint8_t(c)) * 0x100000001b3ull;
        return size_t(h);
    }

    // The slot holding the first row of that name, or the empty one where
    // it would go.
    size_t position(std::string_view name) const {
        size_t at = hash(name) & mask_;
        while (slots_[at] != no_row && native_table[slots_[at]].name != name) at = (at + 1) & mask_;
        return at;
    }

    size_t mask_;
    std::vector<int16_t> slots_;
};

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
    static const RowIndex index;
    return index.find(name);
}

namespace {

// The bare natives (see `set_native_row`); they read their arguments
// through `native_arg` only.
constexpr const char* bare_native_names[] = {"if", "either", "unless", "all", "any", "not"};
// The natives that evaluate the expressions of the block they are given.
struct Scanner {
    const char* name;
    Scanning scanning;
};
constexpr Scanner scanners[] = {{"all", Scanning::All}, {"any", Scanning::Any}};
// Natives whose calls take as many arguments as their first one asks for,
// gathered by the evaluator's own ways (see apply.cpp): never lean.
constexpr const char* self_gathering_names[] = {"do", "make"};

// The conditionals, and the arguments each takes: a condition and branches.
struct Conditional {
    const char* name;
    Branching branching;
    int32_t arg_count;
};
constexpr Conditional conditionals[] = {
    {"if", Branching::If, 2}, {"unless", Branching::Unless, 2}, {"either", Branching::Either, 3}};

const char* name_of(const char* name) { return name; }
const char* name_of(const Conditional& c) { return c.name; }
const char* name_of(const Scanner& s) { return s.name; }

// The rows of the natives listed above, found once: a row is told by its
// number (every row given to `set_native_row` is the first of its name).
template <typename T, size_t N>
std::array<int, N> rows_named(const T (&listed)[N]) {
    std::array<int, N> rows{};
    for (size_t i = 0; i < N; i++) rows[i] = native_index(name_of(listed[i]));
    return rows;
}

template <size_t N>
bool row_in(int row, const std::array<int, N>& rows) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

Branching branching_of(const FunctionRecord* f, int row) {
    static const auto rows = rows_named(conditionals);
    for (size_t i = 0; i < rows.size(); i++)
        if (row == rows[i] && f->lean && f->arg_count == conditionals[i].arg_count) return conditionals[i].branching;
    return Branching::None;
}

Scanning scanning_of(const FunctionRecord* f, int row) {
    static const auto rows = rows_named(scanners);
    for (size_t i = 0; i < rows.size(); i++)
        if (row == rows[i] && f->bare && f->arg_count == 1) return scanners[i].scanning;
    return Scanning::None;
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
    static const auto self_gathering_rows = rows_named(self_gathering_names);
    static const auto bare_rows = rows_named(bare_native_names);
    f->lean = known && takes_lean_arguments(f) && f->slot_count <= min_native_slots &&
              !row_in(row, self_gathering_rows);
    f->bare = f->lean && row_in(row, bare_rows);
    f->branching = known ? branching_of(f, row) : Branching::None;
    f->scanning = known ? scanning_of(f, row) : Scanning::None;
}

namespace {

constexpr int max_table_spec_words = 32;

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool is_name_char(char c) { return is_ascii_letter(c) || (c >= '0' && c <= '9') || c == '-'; }

// The word a token of a table spec stands for: a word, a literal word
// ('name) or a refinement (/name), whose name is a letter followed by
// letters, digits and hyphens. False for any other token.
bool table_spec_word(Value& out, std::string_view token) {
    TypeId type = token[0] == '/' ? TypeId::Refinement : token[0] == '\'' ? TypeId::LitWord : TypeId::Word;
    std::string_view name = type == TypeId::Word ? token : token.substr(1);
    if (name.empty() || !is_ascii_letter(name[0])) return false;
    for (char c : name)
        if (!is_name_char(c)) return false;
    set_word(out, type, name);
    return true;
}

// The words of a table spec text, or -1 when it holds anything else (or
// too many to read this way).
int table_spec_words(std::string_view text, Value (&words)[max_table_spec_words]) {
    int n = 0;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == ' ') {
            at++;
            continue;
        }
        size_t end = std::min(text.find(' ', at), text.size());
        if (n == max_table_spec_words || !table_spec_word(words[n++], text.substr(at, end - at))) return -1;
        at = end;
    }
    return n;
}

}  // namespace

FunctionRecord* native_record_new(const char* name, const char* spec_text) {
    auto* f = alloc_new<FunctionRecord>();
    f->refcount = 1;
    f->name = intern(name);
    f->is_native = true;
    const char* text = spec_text ? spec_text : "";
    Value words[max_table_spec_words];
    if (int n = table_spec_words(text, words); n >= 0) {
        parse_spec_items(f, words, n);
        f->spec_text = text;
    } else {
        load_text(f->spec, text, nullptr);
        parse_spec(f, f->spec);
    }
    set_native_row(f, native_index(name));
    return f;
}

const Value& function_spec(FunctionRecord* f) {
    if (f->spec_text) {
        load_text(f->spec, f->spec_text, nullptr);
        f->spec_text = nullptr;
    }
    return f->spec;
}

void register_natives() {
    Value v;
    for (int i = 0; i < native_table_size; i++) {
        FunctionRecord* f = native_record_new(native_table[i].name, native_table[i].spec);
        context_set(root_context, f->name, set_native(v, f));
    }
}

void define_op(const char* op, const char* native_name) {
    Value* slot = context_find(root_context, intern(native_name));
    if (!slot || slot->type != TypeId::Native || !slot->as.fn) return;
    function_spec(slot->as.fn);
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
