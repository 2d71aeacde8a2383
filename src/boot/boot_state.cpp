#include "boot/boot_state.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "boot/image_codec.h"
#include "core/alloc.h"
#include "core/context.h"
#include "core/function.h"
#include "core/series.h"
#include "eval/native.h"

namespace qv {

// The image is the name list (see image_codec.h), then the objects that the
// root context reaches, numbered from 1 in the order they are first met,
// the root context first. Each object's contents follow in that order.
//
//   preface   = object-count
//   body      = shell(root) contents*
//   reference = 0 (none) | number of an object met before | next number shell
//   shell     = series: kind capacity | context: capacity | function: nothing
//   contents  = series: newline refcount tail (value* | byte*)
//             | context: reference(parent) is-frame count (name value)*
//             | function: its fields, tables and values (see the writer)
//   value     = type [header(7 bytes)] (word: name reference(binding)
//               | series: reference index | object: reference
//               | function: reference | plain: length payload-byte*)
//
// The type byte has its top bit set when the header follows (it is all
// zero in most cells); a plain payload leaves out the zero bytes it ends
// with.
//
// Words remember no lookup in an image: their cells start fresh, and the
// contexts unnumbered and unobserved. A function's route (see shortcuts.h)
// is not kept: start-up attaches the routes again.

namespace {

enum class Kind : uint8_t { Series, Context, Function };

constexpr size_t header_bytes = 7;  // the cell's bytes after its type and before its payload
constexpr char no_header[header_bytes] = {};
// Set in a value's type byte when its header is written (words have none).
constexpr uint8_t header_follows = 0x80;
static_assert(type_id_count <= header_follows, "a type id leaves the top bit of its byte free");
// Most argument slots a spec can give a function: its arguments, and each
// refinement's flag and arguments.
constexpr uint64_t most_slots = max_args + max_refinements + max_refinement_args;
// Most entries a context of an image may be made to hold.
constexpr uint64_t most_entries = uint64_t(1) << 20;

bool is_function_value(TypeId t) { return t == TypeId::Function || t == TypeId::Native; }

// The spec text of a native's table row, as its record keeps it until read.
const char* row_spec(int32_t row) {
    const char* spec = native_table[row].spec;
    return spec ? spec : "";
}

bool is_row(int32_t row) { return row >= 0 && row < native_table_size; }

class StateWriter {
public:
    bool write(std::string& out) {
        reference(Kind::Context, root_context);
        for (size_t i = 0; i < objects_.size() && ok_; i++) contents(objects_[i]);
        if (ok_) out_.finish(out, {objects_.size()});
        return ok_;
    }

private:
    struct Object {
        Kind kind;
        const void* at;
    };

    void reference(Kind kind, const void* at) {
        if (!at) {
            out_.number(0);
            return;
        }
        auto [it, added] = ids_.try_emplace(at, objects_.size());
        out_.number(it->second + 1);
        if (!added) {
            ok_ &= objects_[it->second].kind == kind;
            return;
        }
        objects_.push_back({kind, at});
        shell(kind, at);
    }

    void shell(Kind kind, const void* at) {
        if (kind == Kind::Series) {
            const auto* s = static_cast<const Series*>(at);
            out_.byte(uint8_t(s->kind));
            out_.number(uint64_t(s->tail));
        } else if (kind == Kind::Context) {
            out_.number(uint64_t(static_cast<const Context*>(at)->capacity));
        }
    }

    void contents(const Object& o) {
        switch (o.kind) {
            case Kind::Series: return series(static_cast<const Series*>(o.at));
            case Kind::Context: return context(static_cast<const Context*>(o.at));
            case Kind::Function: return function(static_cast<const FunctionRecord*>(o.at));
        }
    }

    void series(const Series* s) {
        out_.byte(s->newline);
        out_.number(uint32_t(s->refcount));
        out_.number(uint64_t(s->tail));
        if (s->kind == SeriesKind::Values) {
            for (int64_t i = 0; i < s->tail; i++) value(series_values(s)[i]);
        } else if (s->kind == SeriesKind::Text || s->kind == SeriesKind::Bytes) {
            out_.bytes(s->data, size_t(s->tail));
        } else {
            ok_ = false;
        }
    }

    void context(const Context* ctx) {
        reference(Kind::Context, ctx->parent);
        out_.byte(ctx->is_frame);
        out_.number(uint64_t(ctx->count));
        for (int32_t i = 0; i < ctx->count; i++) {
            out_.name(ctx->names[i]);
            value(ctx->values[i]);
        }
    }

    void param(const Param& p) {
        out_.name(p.name);
        out_.byte(uint8_t(p.kind));
    }

    void function(const FunctionRecord* f) {
        const bool spec_from_row = f->spec_text != nullptr;
        ok_ &= !f->is_routine && !f->routine_data &&
               (!spec_from_row || (is_row(f->native_index) && std::strcmp(f->spec_text, row_spec(f->native_index)) == 0));
        out_.number(uint32_t(f->refcount));
        optional_name(f->name);
        reference(Kind::Context, f->defining_context);
        reference(Kind::Context, f->frame);
        value(f->spec);
        value(f->body);
        out_.byte(spec_from_row);
        // A routed function is lean by its route alone (see shortcuts.cpp).
        const bool routed = f->shortcut != nullptr;
        const bool flags[] = {f->is_native, f->infix, f->lean && !routed, f->bare && !routed, f->frame_is_slots,
                              f->frame_is_arguments};
        for (bool flag : flags) out_.byte(flag);
        out_.byte(f->number_op);
        out_.byte(uint8_t(f->branching));
        out_.byte(uint8_t(f->scanning));
        out_.number(uint64_t(int64_t(f->native_index) + 1));
        tables(f);
    }

    void tables(const FunctionRecord* f) {
        for (int32_t n : {f->arg_count, f->refinement_count, f->refinement_arg_total, f->local_count, f->slot_count})
            out_.number(uint32_t(n));
        for (int32_t i = 0; i < f->arg_count; i++) param(f->args[i]);
        for (int32_t i = 0; i < f->refinement_count; i++) {
            out_.name(f->refinements[i].name);
            out_.number(uint32_t(f->refinements[i].first_arg));
            out_.number(uint32_t(f->refinements[i].arg_count));
        }
        for (int32_t i = 0; i < f->refinement_arg_total; i++) param(f->refinement_args[i]);
        for (int32_t i = 0; i < f->local_count; i++) out_.name(f->locals[i]);
        out_.byte(f->frame_slots != nullptr);
        if (f->frame_slots)
            for (int32_t i = 0; i < f->slot_count; i++) out_.number(uint64_t(int64_t(f->frame_slots[i]) + 1));
    }

    void optional_name(const Symbol* name) {
        out_.byte(name != nullptr);
        if (name) out_.name(name);
    }

    void value(const Value& v) {
        const char* header = reinterpret_cast<const char*>(&v) + 1;
        const bool with_header = !is_any_word(v.type) && std::memcmp(header, no_header, header_bytes) != 0;
        out_.byte(uint8_t(v.type) | (with_header ? header_follows : 0));
        if (with_header) out_.bytes(header, header_bytes);
        if (is_any_word(v.type)) {
            out_.name(v.as.word.name);
            reference(Kind::Context, v.as.word.binding);
        } else if (has_series(v.type)) {
            reference(Kind::Series, v.as.ser.series);
            out_.number(uint64_t(v.as.ser.index));
        } else if (v.type == TypeId::Object) {
            reference(Kind::Context, v.as.object);
        } else if (is_function_value(v.type)) {
            reference(Kind::Function, v.as.fn);
        } else if (is_plain_cell(v.type)) {
            payload(v);
        } else {
            ok_ = false;
        }
    }

    // A plain cell's payload without the zero bytes it ends with.
    void payload(const Value& v) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&v.as);
        size_t length = sizeof v.as;
        while (length > 0 && bytes[length - 1] == 0) length--;
        out_.byte(uint8_t(length));
        out_.bytes(bytes, length);
    }

    ImageWriter out_;
    std::vector<Object> objects_;
    std::unordered_map<const void*, size_t> ids_;
    bool ok_ = true;
};

// Tables of a function record read from an image, in one block as
// `parse_spec` lays them out.
struct TableCounts {
    int32_t args, refinements, refinement_args, locals;
    bool fit() const {
        return args <= max_args && refinements <= max_refinements && refinement_args <= max_refinement_args &&
               locals <= max_locals;
    }
};

class StateReader {
public:
    StateReader(const uint8_t* bytes, size_t size) : in_(bytes, size) {}

    Context* read() {
        if (!in_.names()) return nullptr;
        // Every object takes a byte of the image at least.
        objects_.reserve(in_.number_below(in_.left() + 1));
        Context* root = context_reference();
        for (size_t i = 0; i < objects_.size() && !in_.bad(); i++) contents(objects_[i]);
        return in_.whole() ? root : nullptr;
    }

private:
    struct Object {
        Kind kind;
        void* at;
    };

    [[gnu::always_inline]] void* reference(Kind kind) {
        const uint64_t n = in_.number();
        if (n == 0 || in_.bad()) return nullptr;
        if (n <= objects_.size()) {
            const Object& o = objects_[n - 1];
            if (o.kind == kind) return o.at;
        } else if (n == objects_.size() + 1) {
            if (void* at = shell(kind)) {
                objects_.push_back({kind, at});
                return at;
            }
        }
        in_.fail();
        return nullptr;
    }

    Context* context_reference() { return static_cast<Context*>(reference(Kind::Context)); }

    // A byte that must be below `limit`, as enumerations are written.
    uint8_t below(uint8_t limit) {
        const uint8_t b = in_.byte();
        if (b < limit) return b;
        in_.fail();
        return 0;
    }

    void* shell(Kind kind) {
        if (kind == Kind::Function) return alloc_new<FunctionRecord>();
        if (kind == Kind::Context) return context_new_with_room(int32_t(in_.number_below(most_entries)));
        const auto series_kind = SeriesKind(in_.byte());
        const uint64_t capacity = in_.number();
        const bool known = series_kind == SeriesKind::Values || series_kind == SeriesKind::Text ||
                           series_kind == SeriesKind::Bytes;
        // Every element takes at least a byte of the image.
        if (in_.bad() || !known || !in_.has(capacity)) return nullptr;
        return image_series_batch().make(series_kind, int64_t(capacity));
    }

    void contents(const Object& o) {
        switch (o.kind) {
            case Kind::Series: return series(static_cast<Series*>(o.at));
            case Kind::Context: return context(static_cast<Context*>(o.at));
            case Kind::Function: return function(static_cast<FunctionRecord*>(o.at));
        }
    }

    void series(Series* s) {
        s->newline = in_.byte() != 0;
        s->refcount = int32_t(in_.number());
        const uint64_t tail = in_.number_below(uint64_t(s->capacity) + 1);
        if (s->kind != SeriesKind::Values) {
            if (const uint8_t* bytes = in_.take(tail)) series_append_bytes(s, bytes, int64_t(tail));
            return;
        }
        Value* cells = series_values(s);
        while (s->tail < int64_t(tail) && !in_.bad()) value(cells[s->tail++]);
    }

    void context(Context* ctx) {
        ctx->parent = context_reference();
        ctx->is_frame = in_.byte() != 0;
        const int32_t count = int32_t(in_.number_below(uint64_t(ctx->capacity) + 1));
        for (int32_t i = 0; i < count && !in_.bad(); i++) {
            ctx->names[i] = in_.name();
            value(ctx->values[i]);
        }
        if (!in_.bad()) context_take_written(ctx, count);
    }

    Param param() {
        Symbol* name = in_.name();
        return {name, ArgKind(below(uint8_t(ArgKind::Raw) + 1))};
    }

    void function(FunctionRecord* f) {
        f->refcount = int32_t(in_.number());
        f->name = in_.byte() ? in_.name() : nullptr;
        f->defining_context = context_reference();
        f->frame = context_reference();
        value(f->spec);
        value(f->body);
        const bool spec_from_row = in_.byte() != 0;
        bool* const flags[] = {&f->is_native, &f->infix, &f->lean, &f->bare, &f->frame_is_slots, &f->frame_is_arguments};
        for (bool* flag : flags) *flag = in_.byte() != 0;
        f->number_op = in_.byte();
        f->branching = Branching(below(uint8_t(Branching::Either) + 1));
        f->scanning = Scanning(below(uint8_t(Scanning::Any) + 1));
        f->native_index = int32_t(in_.number_below(uint64_t(native_table_size) + 1)) - 1;
        if (spec_from_row) {
            if (is_row(f->native_index))
                f->spec_text = row_spec(f->native_index);
            else
                in_.fail();
        }
        tables(f);
    }

    void tables(FunctionRecord* f) {
        int32_t* const counts[] = {&f->arg_count, &f->refinement_count, &f->refinement_arg_total, &f->local_count,
                                   &f->slot_count};
        for (int32_t* n : counts) *n = int32_t(in_.number_below(most_slots + 1));
        const TableCounts t{f->arg_count, f->refinement_count, f->refinement_arg_total, f->local_count};
        if (!t.fit()) return in_.fail();
        take_tables(f, t);
        for (int32_t i = 0; i < t.args; i++) f->args[i] = param();
        for (int32_t i = 0; i < t.refinements; i++) {
            Refinement& r = f->refinements[i];
            r.name = in_.name();
            r.first_arg = int32_t(in_.number_below(uint64_t(t.refinement_args) + 1));
            r.arg_count = int32_t(in_.number_below(uint64_t(t.refinement_args - r.first_arg) + 1));
        }
        for (int32_t i = 0; i < t.refinement_args; i++) f->refinement_args[i] = param();
        for (int32_t i = 0; i < t.locals; i++) f->locals[i] = in_.name();
        if (in_.byte()) frame_slots(f);
    }

    static void take_tables(FunctionRecord* f, const TableCounts& t) {
        std::size_t bytes = sizeof(Param) * size_t(t.args + t.refinement_args) +
                            sizeof(Refinement) * size_t(t.refinements) + sizeof(Symbol*) * size_t(t.locals);
        char* at = static_cast<char*>(alloc_traced(bytes ? bytes : 1));
        f->args = reinterpret_cast<Param*>(at);
        at += sizeof(Param) * size_t(t.args);
        f->refinements = reinterpret_cast<Refinement*>(at);
        at += sizeof(Refinement) * size_t(t.refinements);
        f->refinement_args = reinterpret_cast<Param*>(at);
        at += sizeof(Param) * size_t(t.refinement_args);
        f->locals = reinterpret_cast<Symbol**>(at);
    }

    void frame_slots(FunctionRecord* f) {
        f->frame_slots = static_cast<int32_t*>(alloc_atomic(sizeof(int32_t) * size_t(f->slot_count ? f->slot_count : 1)));
        for (int32_t i = 0; i < f->slot_count; i++)
            f->frame_slots[i] = int32_t(in_.number_below(most_slots + max_locals + 1)) - 1;
    }

    void value(Value& out) {
        std::memset(static_cast<void*>(&out), 0, sizeof out);
        const uint8_t tag = in_.byte();
        const auto type = TypeId(tag & ~header_follows);
        if (tag & header_follows) {
            const uint8_t* header = in_.take(header_bytes);
            if (header) std::memcpy(reinterpret_cast<char*>(&out) + 1, header, header_bytes);
        }
        if (is_any_word(type)) {
            Symbol* name = in_.name();
            Context* binding = context_reference();
            if (name) set_word_symbol(out, type, name, binding);
            return;
        }
        out.type = type;
        if (has_series(type)) {
            out.as.ser.series = static_cast<Series*>(reference(Kind::Series));
            out.as.ser.index = int64_t(in_.number());
        } else if (type == TypeId::Object) {
            out.as.object = context_reference();
        } else if (is_function_value(type)) {
            out.as.fn = static_cast<FunctionRecord*>(reference(Kind::Function));
        } else if (is_plain_cell(type)) {
            const uint64_t length = in_.number_below(sizeof out.as + 1);
            if (const uint8_t* payload = in_.take(length)) std::memcpy(&out.as, payload, length);
        } else {
            in_.fail();
        }
        if (in_.bad()) set_unset(out);
    }

    ImageReader in_;
    // Scanned by the collector: until the root context is in place, some
    // objects are reached from here alone.
    std::vector<Object, TracedAllocator<Object>> objects_;
};

const uint8_t* registered_bytes = nullptr;
size_t registered_size = 0;

}  // namespace

bool write_boot_state(std::string& out) {
    StateWriter writer;
    return writer.write(out);
}

bool read_boot_state(const uint8_t* bytes, size_t size) {
    StateReader reader(bytes, size);
    Context* root = reader.read();
    if (!root) return false;
    root_context = root;
    enter_context(root);
    return true;
}

void register_boot_state(const uint8_t* bytes, size_t size) {
    registered_bytes = bytes;
    registered_size = size;
}

bool read_registered_boot_state() { return registered_bytes && read_boot_state(registered_bytes, registered_size); }

}  // namespace qv
