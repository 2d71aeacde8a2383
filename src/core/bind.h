// Binding: pointing the words of a block at a context.
//
// Each primitive walks a block and every block, paren and path nested in it
// (a series met twice, as in a block that contains itself, is walked once),
// touching only words, set-words and get-words.
#pragma once

#include <cstddef>

#include "core/value.h"

namespace qv {

// Binds a word only when ctx has its name (function bodies to their frames).
void bind_known(const Value& block, Context* ctx);
// Binds every word to ctx, whether or not ctx has the name.
void bind_all(const Value& block, Context* ctx);

// The `bind` native: binds the words of a block, or of every block, function
// body and nested object held by an object, to the context of `target` (the
// binding of a word, or an object's context). Other arguments bind nothing.
void bind_to_target(const Value& words, const Value& target);

}  // namespace qv
