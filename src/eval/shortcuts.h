// Built-in routes for language functions that the boot text defines and
// that programs call in their innermost loops.
//
// `append` is such a function: every call evaluates its body, which calls
// four natives; so is `caller-function`, which the helpers that run a
// caller's block (`join`, `rejoin`, `attempt`, `context`...) call every
// time. A route does what such a body does, and only while nothing a
// program could change makes the outcome differ: the body as it was written
// and bound (a body handed out to a program ends the route), the words in
// it naming the built-ins they named after start-up, and arguments that
// those handle without error.
#pragma once

namespace qv {

// Attaches the routes to the functions the boot text has just defined; a
// function whose body is not the one a route was written for gets none.
void attach_shortcuts();

}  // namespace qv
