// Start-up: builds the global world (natives, operators, datatypes,
// constants, the system object), evaluates the boot text and the embedded
// modules, and prints the banner.
#pragma once

namespace qv {

void start_up();

// Makes the root context and evaluates into it all of start-up that is the
// same in every run (see boot_state.h): what start-up reads from the image
// of that state when the program has one. Whatever reads the environment,
// the clock, the screen or the command line belongs after it, in
// `start_up`: the image is made once, when the program is built.
void build_start_up_state();

// Stores the screen size into the GUI's screen face; set by the GUI layer.
extern void (*store_screen_size)();

}  // namespace qv
