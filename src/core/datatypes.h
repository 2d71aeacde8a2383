// The datatype words of the language (`integer!`, the pseudo-types such as
// `series!` mapped onto real ids) and the `datatypes` block.
#pragma once

#include "core/value.h"

namespace qv {

struct DatatypeWord {
    const char* name;
    TypeId id;
};

extern const DatatypeWord datatype_words[];
extern const int datatype_word_count;

// Sets every datatype word, then `datatypes` (ids 0..40 in order), in ctx.
void define_datatype_words(Context* ctx);

}  // namespace qv
