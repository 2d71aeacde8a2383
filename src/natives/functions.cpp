/*
 * `func` makes a function from a spec and a body. `does` gives its body an empty spec block.
 * `declare` wraps a native declaration.
 */
#include "natives/functions.h"

#include "eval/call.h"

namespace qv {

void native_func(Value& out, Value* args, int) { set_function(out, make_function(args[0], args[1])); }

void native_does(Value& out, Value* args, int) {
    Value spec;
    make_block(spec);
    set_function(out, make_function(spec, args[0]));
}

void native_declare(Value& out, Value* args, int) { set_native(out, make_native_declaration(args[0])); }

}  // namespace qv
