// Objects and ports: one "name: value" line per field, indented by depth.
#include <array>

#include "core/context.h"
#include "core/stack_guard.h"
#include "text/mold_internal.h"

namespace qv::mold {

namespace {

constexpr int indent_width = 4;

// The fields a port shows, in this order, whatever the object holds.
constexpr std::array<std::string_view, 45> port_field_names = {
    "scheme", "host", "port-id", "user", "pass", "target", "path", "proxy", "access", "allow",
    "buffer-size", "limit", "handler", "status", "size", "date", "url", "sub-port", "locals",
    "state", "timeout", "local-ip", "local-service", "remote-service", "last-remote-service",
    "direction", "key", "strength", "algorithm", "block-chaining", "init-vector", "padding",
    "async-modes", "remote-ip", "local-port", "remote-port", "backlog", "device", "speed",
    "data-bits", "parity", "stop-bits", "rts-cts", "user-data", "awake",
};

constexpr std::array<std::string_view, 4> port_kinds = {"tcp", "udp", "file", "console"};

struct ObjectSymbols {
    Symbol* self = intern("self");
    Symbol* kind = intern("__kind");
    std::array<Symbol*, port_kinds.size()> kinds{};
    std::array<Symbol*, port_field_names.size()> port_fields{};

    ObjectSymbols() {
        for (size_t i = 0; i < kinds.size(); i++) kinds[i] = intern(port_kinds[i]);
        for (size_t i = 0; i < port_fields.size(); i++) port_fields[i] = intern(port_field_names[i]);
    }
};

// Interned on first use, after the symbol table exists.
const ObjectSymbols& symbols() {
    static const ObjectSymbols table;
    return table;
}

// A port is an object whose `__kind` holds one of the port kinds, spelled
// exactly.
bool is_port(const Context* ctx) {
    const Value* kind = context_find(ctx, symbols().kind);
    if (!kind || kind->type != TypeId::Word) return false;
    for (const Symbol* name : symbols().kinds)
        if (kind->as.word.name == name) return true;
    return false;
}

void put_indent(Series* out) { put_spaces(out, int64_t(indent_width) * mold_depth); }

void put_field_name(Series* out, const Symbol* name) {
    put_indent(out);
    put(out, symbol_text(name));
    put(out, ": ");
}

// Words are shown with `word_prefix` so that they read back as words rather
// than being evaluated.
void put_field_value(Series* out, const Value& value, std::string_view word_prefix, MoldMode mode) {
    if (value.type == TypeId::Word) {
        put(out, word_prefix);
        put(out, symbol_text(value.as.word.name));
    } else {
        mold_append(out, value, mode);
    }
}

void put_object_fields(Series* out, const Context* ctx, MoldMode mode) {
    DepthScope depth;
    for (int32_t i = 0; ctx && i < ctx->count; i++) {
        if (ctx->names[i] == symbols().self) continue;
        put(out, '\n');
        put_field_name(out, ctx->names[i]);
        put_field_value(out, ctx->values[i], "'", mode);
    }
}

// Ports show their values molded in both modes; formed, they lose the frame
// and words lose their quote.
void put_port_fields(Series* out, const Context* ctx, MoldMode mode) {
    DepthScope depth;
    bool first = true;
    for (Symbol* name : symbols().port_fields) {
        if (!first || mode == MoldMode::Mold) put(out, '\n');
        first = false;
        const Value* field = context_find(ctx, name);
        put_field_name(out, name);
        put_field_value(out, field ? *field : none_value(), mode == MoldMode::Mold ? "'" : "", MoldMode::Mold);
    }
}

void put_closing(Series* out) {
    put(out, '\n');
    put_indent(out);
    put(out, ']');
}

void mold_port(Series* out, const Context* ctx, MoldMode mode) {
    if (mode == MoldMode::Form) {
        put_port_fields(out, ctx, mode);
        put(out, '\n');
        return;
    }
    put(out, "make port! [");
    put_port_fields(out, ctx, mode);
    put_closing(out);
}

}  // namespace

// An object or port met again inside itself is cut short as "[...]".
void mold_object(Series* out, const Value& v, MoldMode mode) {
    check_stack();
    const Context* ctx = v.as.object;
    bool port = ctx && is_port(ctx);
    TrailScope trail(ctx);
    if (!trail.entered()) {
        put(out, port ? "make port! [...]" : "make object! [...]");
        return;
    }
    if (port) {
        mold_port(out, ctx, mode);
        return;
    }
    put(out, "make object! [");
    put_object_fields(out, ctx, mode);
    put_closing(out);
}

}  // namespace qv::mold
