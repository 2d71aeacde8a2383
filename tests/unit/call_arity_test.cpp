// The special arity of `make`: how many values it takes from the block
// depends on the datatype it makes. The `make` native itself is not needed
// here: the block position after the call shows what was gathered.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/error.h"
#include "core/series.h"
#include "eval/call.h"
#include "eval/native.h"
#include "text/scanner.h"

using namespace qv;

namespace {

Value datatype(TypeId id) {
    Value v;
    return set_datatype(v, id);
}

Value integer(int64_t n) { return integer_value(n); }

Value paren() {
    Value p;
    load_text(p, "1", nullptr);
    p.type = TypeId::Paren;
    return p;
}

Value block_of(std::initializer_list<Value> items) {
    Value b;
    make_block(b);
    for (const Value& v : items) series_append_value(b.as.ser.series, v);
    return b;
}

// Where the block position ends after a call of the `make` row (whose
// native may or may not exist yet: an error after gathering is fine).
int64_t position_after_make(const Value& block) {
    Value callee;
    set_native(callee, native_record_new("make", "type spec"));
    int64_t position = 0;
    Value out;
    try {
        ErrorCatcher catcher;
        apply_from_block(out, callee, block, position);
    } catch (const RaisedError&) {
    }
    return position;
}

}  // namespace

TEST(MakeArity, TakesWhatTheMadeDatatypeNeeds) {
    Value spec;
    make_block(spec);
    const struct {
        const char* what;
        Value block;
        int64_t position;
    } cases[] = {
        {"function! spec body", block_of({datatype(TypeId::Function), spec, spec, integer(9)}), 3},
        {"function! with a paren after the body",
         block_of({datatype(TypeId::Function), spec, spec, paren(), integer(9)}), 4},
        {"routine! takes three more", block_of({datatype(TypeId::Routine), integer(1), integer(2), integer(3), integer(9)}), 4},
        {"struct! takes two more", block_of({datatype(TypeId::Struct), integer(1), integer(2), integer(9)}), 3},
        {"struct! at the end of the block", block_of({datatype(TypeId::Struct), integer(1)}), 2},
        {"any other datatype takes one more", block_of({datatype(TypeId::Integer), integer(1), integer(9)}), 2},
        {"a value that is not a datatype", block_of({integer(1), integer(2), integer(9)}), 2},
    };
    for (const auto& c : cases) EXPECT_EQ(position_after_make(c.block), c.position) << c.what;
}
