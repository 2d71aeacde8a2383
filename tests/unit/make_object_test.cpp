// Object specs are bound and run as copies, but for those written directly
// in a block that runs once, met for the first time: those are bound in
// place. A spec bound in place to one object must never be bound to another.
#include <gtest/gtest.h>

#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"
#include "natives/construct.h"
#include "value_builders.h"

using namespace qv;
using builders::element;
using builders::loaded;

namespace {

// The context the first cell of a spec (a set-word) is bound to.
const Context* first_binding(const Value& spec) { return series_values(spec.as.ser.series)[0].as.word.binding; }

Context* made(const Value& spec) {
    Value object;
    make_object(object, spec);
    return object.as.object;
}

int64_t field(Context* object, const char* name) { return context_find(object, intern(name))->as.integer; }

}  // namespace

TEST(SpecsRunOnce, ASpecWrittenInTheBlockIsBoundInPlaceTheFirstTimeOnly) {
    Value text = loaded("[once-a: 1] [once-b: 2]");
    Value spec = element(text, 0);
    Context* first = nullptr;
    Context* second = nullptr;
    {
        SpecsRunOnce once(text);
        first = made(spec);
        second = made(spec);  // met again, as through a word
    }
    EXPECT_EQ(field(first, "once-a"), 1);
    EXPECT_EQ(field(second, "once-a"), 1);
    EXPECT_EQ(first_binding(spec), first);
    // the scope has ended: the other spec is copied
    made(element(text, 1));
    EXPECT_EQ(first_binding(element(text, 1)), nullptr);
}

TEST(SpecsRunOnce, ASpecWrittenDeeperIsCopied) {
    Value text = loaded("[[nested-a: 1]]");
    Value deeper = element(element(text, 0), 0);
    Context* object = nullptr;
    {
        SpecsRunOnce once(text);
        object = made(deeper);
    }
    EXPECT_EQ(field(object, "nested-a"), 1);
    EXPECT_EQ(first_binding(deeper), nullptr);
}
