// The `load` native and the decoders that other layers plug into it.
//
// `load` recognises images and sounds by their bytes and reads URLs and
// libraries through the layers that own them; each layer sets its entry
// here when it starts. An entry left null means the format is not
// recognised (images, sounds), the read gives nothing (URLs), or the
// operation is not available (libraries).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/value.h"

namespace qv {

struct LoadDecoders {
    // Decode bytes into out; false when they are not of the format.
    bool (*image)(Value& out, const uint8_t* bytes, size_t size);
    bool (*sound)(Value& out, const uint8_t* bytes, size_t size);
    // Reads a URL into out (a string or a binary); false when it fails.
    bool (*read_url)(Value& out, const Value& url);
    // Loads a library named by a file or string.
    void (*library)(Value& out, const Value& name);
};

extern LoadDecoders load_decoders;

void native_load(Value& out, Value* args, int count);

}  // namespace qv
