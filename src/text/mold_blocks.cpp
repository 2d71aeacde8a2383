// Blocks, parens, paths, words and functions.
#include "core/function.h"
#include "core/stack_guard.h"
#include "text/mold_internal.h"

namespace qv::mold {

namespace {

struct Affixes {
    std::string_view prefix, suffix;
};

Affixes word_affixes(TypeId type) {
    switch (type) {
    case TypeId::SetWord: return {"", ":"};
    case TypeId::GetWord: return {":", ""};
    case TypeId::LitWord: return {"'", ""};
    case TypeId::Refinement: return {"/", ""};
    default: return {"", ""};
    }
}

Affixes path_affixes(TypeId type) {
    switch (type) {
    case TypeId::SetPath: return {"", ":"};
    case TypeId::GetPath: return {":", ""};
    case TypeId::LitPath: return {"'", ""};
    default: return {"", ""};
    }
}

// Path elements are shown by kind only: integers and bare word names; all
// else is a placeholder.
void put_path_element(Series* out, const Value& element) {
    if (element.type == TypeId::Integer)
        put_int(out, element.as.integer);
    else if (is_any_word(element.type))
        put(out, symbol_text(element.as.word.name));
    else
        put(out, '?');
}

}  // namespace

// A block or paren met again inside itself is written as its brackets
// around "..." (just "..." when a block is formed, being unbracketed).
void mold_block(Series* out, const Value& v, MoldMode mode) {
    check_stack();
    bool paren = v.type == TypeId::Paren;
    bool bracketed = paren || mode == MoldMode::Mold;
    std::string_view open = bracketed ? (paren ? "(" : "[") : "";
    std::string_view close = bracketed ? (paren ? ")" : "]") : "";
    const Series* elements = v.as.ser.series;
    TrailScope trail(elements);
    put(out, open);
    if (!trail.entered()) {
        put(out, "...");
        put(out, close);
        return;
    }
    {
        DepthScope depth;
        for (int64_t i = 0, n = value_length(v); i < n; i++) {
            if (i) put(out, ' ');
            mold_append(out, value_at(v)[i], mode);
        }
    }
    if (mode == MoldMode::Mold && elements && elements->newline) put(out, '\n');
    put(out, close);
}

// Paths show all their elements, whatever the value's index.
void mold_path(Series* out, const Value& v, MoldMode) {
    Affixes affixes = path_affixes(v.type);
    put(out, affixes.prefix);
    if (const Series* elements = v.as.ser.series) {
        for (int64_t i = 0; i < elements->tail; i++) {
            if (i) put(out, '/');
            put_path_element(out, series_values(elements)[i]);
        }
    }
    put(out, affixes.suffix);
}

void mold_word(Series* out, const Value& v, MoldMode) {
    Affixes affixes = word_affixes(v.type);
    put(out, affixes.prefix);
    put(out, symbol_text(v.as.word.name));
    put(out, affixes.suffix);
}

// Spec and body are molded back to back, in either mode.
void mold_function(Series* out, const Value& v, MoldMode) {
    const FunctionRecord* record = v.as.fn;
    if (!record) {
        put(out, "?function");
        return;
    }
    put(out, "func ");
    mold_append(out, record->spec, MoldMode::Mold);
    mold_append(out, record->body, MoldMode::Mold);
}

}  // namespace qv::mold
