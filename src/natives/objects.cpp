#include "natives/objects.h"

#include "core/bind.h"

namespace qv {

void native_bind(Value& out, Value* args, int) {
    bind_to_target(args[0], args[1]);
    out = args[0];
}

}  // namespace qv
