// disarm and error: error! values and the objects that show their parts.
#include <cstring>
#include <optional>
#include <string_view>

#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "core/symbol.h"
#include "natives/args.h"
#include "natives/exits.h"

namespace qv {

namespace {

// Type names an error's datatype list may use: every real type up to
// lit-path!, and two pseudo-types.
constexpr int listed_type_limit = int(TypeId::LitPath);

struct PseudoType {
    std::string_view name;
    TypeId id;
};

constexpr PseudoType pseudo_types[] = {{"any-string!", TypeId::String}, {"series!", TypeId::Block}};

// Names compare as words do, ignoring case.
std::optional<TypeId> listed_type(std::string_view name) {
    Symbol* wanted = intern(name);
    for (int t = 0; t <= listed_type_limit; t++)
        if (same_name(wanted, intern(type_names[t]))) return TypeId(t);
    for (const PseudoType& p : pseudo_types)
        if (same_name(wanted, intern(p.name))) return p.id;
    return std::nullopt;
}

// "integer! any-string!" becomes [integer! string!]; unknown names are left out.
Value& datatype_list(Value& out, std::string_view names) {
    make_block(out);
    Value datatype{};
    while (!names.empty()) {
        size_t space = names.find(' ');
        std::string_view name = names.substr(0, space);
        names = space == std::string_view::npos ? std::string_view{} : names.substr(space + 1);
        if (auto id = listed_type(name)) series_append_value(out.as.ser.series, set_datatype(datatype, *id));
    }
    return out;
}

Value& error_argument(Value& out, const char* text, ErrorArgKind kind) {
    if (!text) return set_none(out);
    switch (kind) {
        case ErrorArgKind::LitWord: return set_word(out, TypeId::LitWord, text);
        case ErrorArgKind::Word: return set_word(out, TypeId::Word, text);
        case ErrorArgKind::TypeList: return datatype_list(out, text);
        case ErrorArgKind::String: return make_string(out, text);
        case ErrorArgKind::Absent: break;
    }
    return set_none(out);
}

void add_field(Context* object, const char* name, const Value& value) { context_append(object, intern(name), value); }

// The plain error (no cell, or a cell of zeros) reads as code 0, user, error.
Context* error_object(const ErrorCell* cell) {
    static const ErrorCell plain{};
    if (!cell) cell = &plain;
    Context* object = context_new_child(root_context);
    Value v{};
    add_field(object, "code", integer_value(cell->code));
    add_field(object, "type", set_word(v, TypeId::Word, cell->type ? cell->type : "user"));
    add_field(object, "id", set_word(v, TypeId::Word, cell->id ? cell->id : "error"));
    constexpr const char* argument_names[] = {"arg1", "arg2", "arg3"};
    for (int i = 0; i < 3; i++) add_field(object, argument_names[i], error_argument(v, cell->args[i], cell->arg_kinds[i]));
    add_field(object, "near", cell->near ? set_series(v, TypeId::Block, cell->near, 0) : set_none(v));
    add_field(object, "where", none_value());
    return object;
}

}  // namespace

void native_disarm(Value& out, Value* args, int count) {
    const Value& error = native_arg(args, count, 0);
    if (error.type != TypeId::Error) {
        out = error;
        return;
    }
    set_object(out, error_object(error.as.error));
}

void native_error(Value& out, Value*, int) {
    std::memset(static_cast<void*>(&out), 0, sizeof out);
    out.type = TypeId::Error;
}

}  // namespace qv
