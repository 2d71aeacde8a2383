// Pieces shared by path reading and path assignment.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace qv {

// Segment i of a path (from element 0, whatever the path's index); the
// caller checks i against `path_length`.
int64_t path_length(const Value& path);
Value path_segment(const Value& path, int64_t i);

// A segment after the head as a selector: a get-word gives its value (or
// stays a get-word when undefined), a lit-word becomes a word.
Value path_selector(const Value& segment);
// The spelling a selector stands for: any word's name, else null.
Symbol* selector_symbol(const Value& selector);
// The name to report for a selector: its spelling, or "?" / "path".
const char* selector_text(const Value& selector, const char* otherwise);

// The slot that the path's head word names, or null; the lookup is
// remembered in the path's first cell.
Value* head_word_slot(const Value& path);
// The value of a path's head: get-words and words are resolved, lit-words
// become words, parens are evaluated, anything else is itself.
void eval_path_head(Value& out, const Value& path);

// The object of a path of two words (word/word) whose head names an
// object, or null: the most common path, taken without the general walk.
// The second word's name is then the field.
Context* pair_path_object(const Value& path);
// The field of an object's own context (parents not searched), or null.
Value* object_field(const Value& object, const Value& selector);

// Component selection on scalars: image, tuple, pair, time and date.
// Raise the errors of their rows; false when the type has no components.
bool select_component(Value& current, const Value& selector);
// Component assignment into a scalar held in a variable or field slot
// (pair, tuple, date); false when the slot's type has no components.
bool assign_component(Value& slot, const Value& key, const Value& v);

}  // namespace qv
