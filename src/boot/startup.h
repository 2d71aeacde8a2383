// Start-up: builds the global world (natives, operators, datatypes,
// constants, the system object), evaluates the boot text and the embedded
// modules, and prints the banner.
#pragma once

namespace qv {

void start_up();

// Stores the screen size into the GUI's screen face; set by the GUI layer.
extern void (*store_screen_size)();

}  // namespace qv
