// Construction: `make` from a datatype or an example value, and `construct`.
//
// `make` takes as many arguments as the datatype it builds needs (the
// evaluator gathers them); every unsuitable spec gives a defined fallback
// value rather than an error, except for the few targets that say otherwise.
#pragma once

#include "core/value.h"
#include "eval/native.h"

namespace qv {

// A new object from a spec block: `self` first, the spec's top-level
// set-words as fields, the spec bound to the object and evaluated in it.
// A spec that is not a block makes an object whose only field is `self`.
Value& make_object(Value& out, const Value& spec);
// A new object from a prototype object: its fields copied (series deeply,
// functions rebound to the copy), then a block spec evaluated as above.
Value& make_object_from(Value& out, const Value& prototype, const Value& spec);

// While one lives, `block` is a block that runs once (a start-up text): an
// object spec written directly in it is bound and run in place the first
// time it is met, rather than as a copy, and so are the specs written
// directly in such a spec. Nothing can meet such a spec again but through
// a word, and a spec met again is copied as usual.
class SpecsRunOnce {
public:
    explicit SpecsRunOnce(const Value& block);
    ~SpecsRunOnce();
    SpecsRunOnce(const SpecsRunOnce&) = delete;
    SpecsRunOnce& operator=(const SpecsRunOnce&) = delete;

private:
    const Series* outer_;  // the block that ran once around this one, if any
};

// A new bitset from a spec: a string sets the bits of its bytes below 128
// (from its position); a block is read as a character set (chars, integers
// 0-255, strings as above, and ranges written `lo - hi`); anything else
// gives an empty bitset.
Value& make_bitset_from(Value& out, const Value& spec);

// A new image from a spec: a pair for its size, an integer n for n by n,
// an image itself, or a block [size colour transparency] whose colour (a
// tuple) and transparency fill every pixel; anything else gives 1 by 1.
// Sizes below 1 become 1; sizes beyond one buffer raise `no-memory`.
Value& make_image_from(Value& out, const Value& spec);

// `make struct!` and `make routine!` are the foreign-function layer's,
// which installs these; until it does, they raise `native-not-implemented`.
extern NativeFn make_struct_hook;
extern NativeFn make_routine_hook;

void native_make(Value& out, Value* args, int count);       // type spec (more for some types)
void native_construct(Value& out, Value* args, int count);  // block

}  // namespace qv
