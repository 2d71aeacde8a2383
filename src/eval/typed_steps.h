// The runners of the steps of compiled loop bodies (see typed_code.h), by
// what they do and the datatype they work on.
#pragma once

#include "core/value.h"
#include "eval/number_ops.h"
#include "eval/typed_code.h"

namespace qv::typed_steps {

// An operator on two integers or two decimals, into a payload, or into a
// whole cell; null for no operator.
StepRun operation(number_ops::NumberOp op, TypeId type, bool into_cell = false);
// An integer as a decimal.
StepRun to_decimal();
// Writes a whole cell of the datatype.
StepRun store(TypeId type);
// Gives the block's value: one of the datatype, or none or unset.
StepRun value(TypeId type);
StepRun jump();
StepRun jump_unless(bool truth);  // jumps when the logic value is not `truth`
StepRun note();
StepRun call();  // see typed_call.cpp
StepRun end();

}  // namespace qv::typed_steps
