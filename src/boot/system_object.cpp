/*
 * Builds the system object and face prototypes around the boot text, with small helpers that wrap
 * the value setters. make_first_system_object puts a minimal `system` into the root context before
 * the boot text runs. complete_system_object then looks `system` up again, so it writes into
 * whatever object the boot text left there, and adds fresh script and options objects.
 * adopt_standard_values and make_face_prototypes reach `system/standard` through the same lookup
 * chain. When that chain breaks, they leave the standard object alone.
 */
#include "boot/system_object.h"

#include <initializer_list>
#include <string_view>

#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"
#include "text/scanner.h"

namespace qv {

namespace {

// A field name with its value, used in order by new_object and complete_system_object.
struct Field {
    const char* name;
    Value value;
};

Value object_of(Context* ctx) {
    Value v;
    return set_object(v, ctx);
}

// A new object whose fields are appended in the order given (a name may
// occur twice, as the face prototype's `edge` does).
Value new_object(Context* parent, std::initializer_list<Field> fields) {
    // The parent is root_context for every object here except the first system object, which is
    // given none.
    Context* ctx = context_new_child(parent);
    for (const Field& f : fields) context_append(ctx, intern(f.name), f.value);
    return object_of(ctx);
}

// The first value a text loads to, for values with a literal syntax.
Value literal(std::string_view text) {
    Value block;
    load_text(block, text, nullptr);
    // A text that loads to no values gives none.
    return value_length(block) ? value_at(block)[0] : none_value();
}

Value word_value(const char* name) {
    Value v;
    return set_word(v, TypeId::Word, name);
}

Value empty_block() {
    Value v;
    return make_block(v);
}

Value text_value(TypeId type, std::string_view text) {
    Value v;
    return make_text(v, type, text);
}

// This gives null for a missing value or for any value that is not an object. Each lookup chain
// below then stops without error at its first gap.
Context* object_context(const Value* v) { return v && v->type == TypeId::Object ? v->as.object : nullptr; }

Context* system_context() { return object_context(context_find(root_context, "system")); }

Context* standard_context() {
    Context* system = system_context();
    return system ? object_context(context_find(system, "standard")) : nullptr;
}

// The header is the current value of `system/standard/script`, or none when any step of that chain
// is missing.
Value script_header_template() {
    Context* standard = standard_context();
    const Value* script = standard ? context_find(standard, "script") : nullptr;
    return script ? *script : none_value();
}

}  // namespace

void make_first_system_object() {
    Value system = new_object(nullptr, {
        {"version", literal("2.7.8")},
        {"product", word_value("core")},
        {"platform", literal("0.3.1")},
        {"options", none_value()},
        {"standard", none_value()},
    });
    context_set(root_context, "system", system);
}

void complete_system_object() {
    Context* system = system_context();
    // When `system` holds no object after the boot text, nothing is written.
    if (!system) return;
    Value script = new_object(root_context, {
        {"path", text_value(TypeId::File, "./")},
        {"args", empty_block()},
        {"title", text_value(TypeId::String, "Untitled")},
        {"header", script_header_template()},
        {"parent", none_value()},
    });
    Value options = new_object(root_context, {
        {"boot", none_value()},
        {"home", text_value(TypeId::String, "./")},
        {"args", empty_block()},
        {"script", none_value()},
        {"quiet", logic_value(false)},
    });
    // These are written one by one with context_set into the existing system object. `words` is
    // the root context itself, taken as an object value.
    const Field fields[] = {
        {"words", object_of(root_context)},
        {"script", script},
        {"options", options},
        {"version", literal("2.7.8.3.1")},
        {"core", literal("2.7.8")},
        {"build", literal("1-Jan-2011/16:39:07-8:00")},
        {"product", word_value("View")},
    };
    for (const Field& f : fields) context_set(system, f.name, f.value);
}

void adopt_standard_values() {
    Context* standard = standard_context();
    if (!standard) return;
    // Only the names the standard object defines are set, and the other globals keep what they
    // had.
    for (const char* name : {"face", "feel", "error", "port", "para", "font", "sound"})
        if (const Value* v = context_find(standard, name)) context_set(root_context, name, *v);
}

void make_face_prototypes() {
    Value none = none_value();
    Value feel = new_object(root_context, {{"detect", none}, {"over", none}, {"engage", none}, {"redo", none}});
    Value black;
    set_tuple(black, 0, 0, 0, 255);
    Value face = new_object(root_context, {
        {"pane", empty_block()}, {"feel", feel}, {"offset", literal("0x0")}, {"size", literal("100x100")},
        {"text", text_value(TypeId::String, "")}, {"color", black}, {"image", none}, {"draw", none},
        {"effect", none}, {"font", none}, {"para", none}, {"edge", none}, {"data", none}, {"rate", none},
        {"actors", none}, {"options", empty_block()}, {"flags", empty_block()}, {"state", empty_block()},
        {"edge", none}, {"parent", none}, {"action", none}, {"alt-action", none},
    });
    context_set(root_context, "face", face);
    context_set(root_context, "feel", feel);
    // Without `system/standard`, only the global face and feel are set.
    if (Context* standard = standard_context()) {
        context_set(standard, "face", face);
        context_set(standard, "feel", feel);
    }
}

}  // namespace qv
