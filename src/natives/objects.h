// Natives on words, objects and binding.
//
// Words are read and written by the binding rules: a bound word from its
// context through the parents, an unbound one from `current_context`.
// None of these natives raises an error of its own.
#pragma once

#include "core/value.h"

namespace qv {

void native_bind(Value& out, Value* args, int count);      // words context
void native_get(Value& out, Value* args, int count);       // word /any
void native_set(Value& out, Value* args, int count);       // word value /any /pad
void native_unset(Value& out, Value* args, int count);     // word
void native_value_q(Value& out, Value* args, int count);   // 'word
void native_in(Value& out, Value* args, int count);        // object word

// Scopes: use makes a context that code running meanwhile sees (dynamic
// scope); collect gathers what keep is given while its body runs.
void native_use(Value& out, Value* args, int count);       // words body
void native_collect(Value& out, Value* args, int count);   // body /into output /only
void native_keep(Value& out, Value* args, int count);      // value /only

// A new object from a prototype: fields copied deeply, functions cloned,
// then the spec evaluated in it.
void native_with(Value& out, Value* args, int count);      // prototype spec

// Reflection: the parts of objects and functions as new blocks.
void native_words_of(Value& out, Value* args, int count);
void native_values_of(Value& out, Value* args, int count);
void native_body_of(Value& out, Value* args, int count);
void native_spec_of(Value& out, Value* args, int count);
// Makes an operator word for a native (an infix copy) or a function (as is).
void native_infix(Value& out, Value* args, int count);     // op 'function

}  // namespace qv
