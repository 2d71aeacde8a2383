// Built-in routes for language functions that the boot text defines and
// that programs call in their innermost loops.
//
// `append` is such a function: every call evaluates its body, which calls
// four natives. Its route does what they do, and only while nothing a
// program could change makes the outcome differ: the body as it was written
// and bound (a body handed out to a program ends the route), the words in
// it naming the natives they named after start-up, and a series that the
// natives handle without error.
#pragma once

namespace qv {

// Attaches the routes to the functions the boot text has just defined; a
// function whose body is not the one a route was written for gets none.
void attach_shortcuts();

}  // namespace qv
