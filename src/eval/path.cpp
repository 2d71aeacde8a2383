// Path evaluation and get-paths: selecting step by step from the head.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "eval/path.h"
#include "eval/path_parts.h"
#include "eval/word_cache.h"
#include "core/compare.h"

namespace qv {

// Struct field hooks, null until something sets them. The reads in this file treat a null getter
// as a missing field.
bool (*struct_field_get)(Value& out, const Value& s, const Symbol* name) = nullptr;
bool (*struct_field_set)(const Value& s, const Symbol* name, const Value& v) = nullptr;

namespace {


// The element after the first one equal to the word, searching from the
// block's index; null when there is none.
Value* element_after_word(const Value& block, const Value& word) {
    // `i + 1 < n` stops before the last element, so a word found only at the end gives null. For
    // example, searching [a 1 b] for b finds nothing.
    int64_t n = value_length(block);
    Value* items = value_at(block);
    for (int64_t i = 0; i + 1 < n; i++)
        if (values_equal(items[i], word, false)) return &items[i + 1];
    return nullptr;
}

// Whether n (counted from 1 at the index) names an element of the series.
bool in_range(const Value& series, int64_t n) { return n >= 1 && n <= value_length(series); }

// An integer counts from 1 at the block's index, so [x y z]/2 is y. A word takes the value after
// it. Any other selector leaves current unchanged.
void select_block(Value& current, const Value& sel) {
    if (sel.type == TypeId::Integer) {
        if (!in_range(current, sel.as.integer)) raise_error("out-of-range", nullptr, nullptr);
        current = value_at(current)[sel.as.integer - 1];
    } else if (sel.type == TypeId::Word) {
        Value* found = element_after_word(current, sel);
        if (!found) raise_error("no-field", sel.as.word.name->text, nullptr);
        current = *found;
    }
}

// An integer gives the byte at that position as a char. A word is always an error. Any other
// selector leaves current unchanged.
void select_bytes(Value& current, const Value& sel) {
    if (sel.type == TypeId::Integer) {
        if (!in_range(current, sel.as.integer)) raise_error("out-of-range", nullptr, nullptr);
        set_char(current, bytes_at(current)[sel.as.integer - 1]);
    } else if (sel.type == TypeId::Word) {
        raise_error("invalid-path", sel.as.word.name->text, nullptr);
    }
}

// %dir/file: the selector's text joined to the chars with one slash.
void select_file_like(Value& current, const Value& sel) {
    std::string text(text_of(current));
    std::string part;
    if (sel.type == TypeId::Integer)
        part = std::to_string(sel.as.integer);
    else if (sel.type == TypeId::Word || sel.type == TypeId::LitWord)
        part = sel.as.word.name->text;
    else if (sel.type == TypeId::String || sel.type == TypeId::File)
        part = text_of(sel);
    else
        raise_error("invalid-path", "path", nullptr);
    // A slash is added only when the text is non-empty and does not already end in one. Both %dir
    // and %dir/ with file give %dir/file.
    if (!text.empty() && text.back() != '/') text += '/';
    text += part;
    make_text(current, current.type, text);
}

void select_struct(Value& current, const Value& sel) {
    const Symbol* name = selector_symbol(sel);
    // The getter writes into current, so the struct is copied first to serve as the source it
    // reads from.
    Value s = current;
    if (!name || !struct_field_get || !struct_field_get(current, s, name))
        raise_error("no-field", selector_text(sel, "?"), nullptr);
}

// One step of a path on anything but an object.
void select_from(Value& current, const Value& sel) {
    switch (current.type) {
        case TypeId::Block: select_block(current, sel); break;
        case TypeId::String:
        case TypeId::Binary: select_bytes(current, sel); break;
        case TypeId::File:
        case TypeId::Url:
        case TypeId::Email: select_file_like(current, sel); break;
        case TypeId::Struct: select_struct(current, sel); break;
        default:
            // Other types go through select_component. When it fails, the error names the
            // selector, or "path" when the selector is not a word.
            if (!select_component(current, sel)) raise_error("invalid-path", selector_text(sel, "path"), nullptr);
    }
}

// The word segments of a path from `first` on, as refinement names.
int refinement_names(const Value& path, int64_t first, Symbol** names) {
    // Only word segments become refinement names; other segments are skipped. Segments after
    // max_path_refinements names are not read.
    int n = 0;
    for (int64_t i = first; i < path_length(path) && n < max_path_refinements; i++) {
        Value seg = path_segment(path, i);
        if (seg.type == TypeId::Word) names[n++] = seg.as.word.name;
    }
    return n;
}

void call_with_path_refinements(Value& out, const Value& callee, const Value& path, int64_t first,
                                const Value& block, int64_t& position) {
    Symbol* names[max_path_refinements];
    int n = refinement_names(path, first, names);
    apply_with_refinements(out, callee, block, position, names, n);
}

}  // namespace

// A path without a series counts as empty.
int64_t path_length(const Value& path) { return path.as.ser.series ? path.as.ser.series->tail : 0; }

Value path_segment(const Value& path, int64_t i) { return code_cells(path.as.ser.series)[i]; }

// A get-word selects by the value its word holds, or stays the get-word when unbound. A lit-word
// selects as a plain word. Any other segment selects as itself.
Value path_selector(const Value& segment) {
    Value sel = segment;
    if (segment.type == TypeId::GetWord) {
        if (const Value* slot = resolve_word(segment)) sel = *slot;
    } else if (segment.type == TypeId::LitWord) {
        sel.type = TypeId::Word;
    }
    return sel;
}

Symbol* selector_symbol(const Value& selector) {
    return is_any_word(selector.type) ? selector.as.word.name : nullptr;
}

const char* selector_text(const Value& selector, const char* otherwise) {
    const Symbol* name = selector_symbol(selector);
    return name ? name->text : otherwise;
}

// Assumes the path has at least one cell. Gives null when the head word is unbound.
Value* head_word_slot(const Value& path) { return cached_resolve(code_cells(path.as.ser.series)[0]); }

// A word or get-word head takes its bound value, and an unbound one raises not-defined. A lit-word
// head gives the plain word. A paren head is evaluated, and anything else stands for itself.
void eval_path_head(Value& out, const Value& path) {
    const Value head = path_segment(path, 0);
    switch (head.type) {
        case TypeId::Word:
        case TypeId::GetWord:
            if (const Value* slot = head_word_slot(path))
                out = *slot;
            else
                raise_not_defined(head);
            break;
        case TypeId::LitWord:
            out = head;
            out.type = TypeId::Word;
            break;
        case TypeId::Paren: do_block(out, head); break;
        default: out = head; break;
    }
}

// Only a two-word path whose head resolves to an object gives that object's context. Every other
// path gives null.
Context* pair_path_object(const Value& path) {
    Series* s = path.as.ser.series;
    if (!s || s->tail != 2) return nullptr;
    Value* cells = code_cells(s);
    if (cells[0].type != TypeId::Word || cells[1].type != TypeId::Word) return nullptr;
    const Value* head = cached_resolve(cells[0]);
    return head && head->type == TypeId::Object ? head->as.object : nullptr;
}

// A non-word selector, such as an integer, finds no field in an object.
Value* object_field(const Value& object, const Value& selector) {
    const Symbol* name = selector_symbol(selector);
    return name ? context_find(object.as.object, name) : nullptr;
}

namespace {

// A path whose head word names a function (the refinements follow) or an
// object (word/word: the field, unless it holds a function): the head is
// looked up once. False for any other path, which takes the general walk.
bool eval_word_headed_path(Value& out, const Value& path, const Value& block, int64_t& position) {
    Series* s = path.as.ser.series;
    if (!s || s->tail == 0) return false;
    Value* cells = code_cells(s);
    if (cells[0].type != TypeId::Word) return false;
    const Value* head = cached_resolve(cells[0]);
    if (!head) return false;
    if (head->type == TypeId::Object) {
        // Longer object paths, non-word fields and fields holding a function fall back to the
        // general walk. The walk calls such a function with its refinements.
        if (s->tail != 2 || cells[1].type != TypeId::Word) return false;
        const Value* field = context_find(head->as.object, cells[1].as.word.name);
        if (!field || is_any_function(field->type)) return false;
        out = *field;
        return true;
    }
    if (!is_any_function(head->type)) return false;
    // Every segment after the head is read as a refinement name. For f/only/dup, only and dup are
    // passed.
    call_with_path_refinements(out, *head, path, 1, block, position);
    return true;
}

}  // namespace

void eval_path(Value& out, const Value& path_value, const Value& block, int64_t& position) {
    if (eval_word_headed_path(out, path_value, block, position)) return;
    Value path = path_value;
    // An empty path gives none.
    if (path_length(path) == 0) {
        set_none(out);
        return;
    }
    Value current;
    eval_path_head(current, path);
    for (int64_t i = 1; i < path_length(path); i++) {
        Value sel = path_selector(path_segment(path, i));
        if (current.type == TypeId::Object) {
            Value* field = object_field(current, sel);
            if (!field) raise_error("no-field", selector_text(sel, "?"), nullptr);
            current = *field;
            // A function reached through an object ends the walk. The segments after it become its
            // refinements, and it takes its arguments from the block at position.
            if (is_any_function(current.type)) {
                call_with_path_refinements(out, current, path, i + 1, block, position);
                return;
            }
        } else {
            select_from(current, sel);
        }
    }
    out = current;
}

// Never calls a function and never raises for a missing step. A missing object field becomes a
// default Value. An out-of-range index, an absent word in a block or a failed struct read leaves
// current as it was.
void eval_get_path(Value& out, const Value& path_value) {
    Value path = path_value;
    if (path_length(path) == 0) {
        set_none(out);
        return;
    }
    Value current;
    // An unbound word head becomes a default Value instead of an error. Other heads go through
    // eval_path_head, so an unbound get-word head still raises and a paren head is evaluated.
    if (path_segment(path, 0).type == TypeId::Word) {
        const Value* slot = head_word_slot(path);
        current = slot ? *slot : Value{};
    } else {
        eval_path_head(current, path);
    }
    for (int64_t i = 1; i < path_length(path); i++) {
        Value sel = path_selector(path_segment(path, i));
        // Types other than object, block and struct are not stepped into; current passes through
        // unchanged.
        if (current.type == TypeId::Object) {
            Value* field = object_field(current, sel);
            current = field ? *field : Value{};
        } else if (current.type == TypeId::Block) {
            if (sel.type == TypeId::Integer && in_range(current, sel.as.integer))
                current = value_at(current)[sel.as.integer - 1];
            else if (sel.type == TypeId::Word)
                if (Value* found = element_after_word(current, sel)) current = *found;
        } else if (current.type == TypeId::Struct) {
            const Symbol* name = selector_symbol(sel);
            Value s = current;
            if (name && struct_field_get) struct_field_get(current, s, name);
        }
    }
    out = current;
}

}  // namespace qv
