// Conversion: `to`, the `to-`type natives and `to-hex`.
//
// Every target has one conversion routine; unsuitable sources give the
// target's fallback value (0, 0.0, 0x0, an empty series, ...). The only
// errors are a string that is no integer, a block that is no date and a
// block with too many tuple parts.
#pragma once

#include "core/value.h"
#include "natives/args.h"

namespace qv {

// `to` with a datatype: v converted to `target`, or v itself for targets
// without a conversion and for a v already of that type.
Value& convert_to(Value& out, TypeId target, const Value& v);

// Renders a face object into an image (`to image!` of an object); set by
// the GUI layer. Until it is, that conversion raises `native-not-implemented`.
extern Value& (*face_renderer)(Value& out, const Value& face);

void native_to(Value& out, Value* args, int count);      // type spec
void native_to_hex(Value& out, Value* args, int count);  // value

// One native per `to-`type row; each converts to its own target.
template <TypeId Target>
void native_to_type(Value& out, Value* args, int count) {
    convert_to(out, Target, native_arg(args, count, 0));
}

}  // namespace qv
