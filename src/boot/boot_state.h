// The state that evaluating the start-up texts leaves, built into the
// program.
//
// Evaluating the start-up texts (the natives' records, the boot text's
// sections, the modules) gives the same words, functions and objects in
// every run: nothing in them depends on the machine, the command line or
// the time. The build evaluates them once and writes an image of all that
// the root context then reaches; start-up reads it back instead of
// evaluating them again, which is several times cheaper. What differs from
// run to run (the desktop, the screen, a user's extra module) is done after
// it, as before. A program built without the image evaluates the texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qv {

// Appends the image of what the root context reaches to out; false when it
// holds a value an image cannot keep (an error, an image, a routine or
// foreign record, a series of an unknown kind, a function with a foreign
// part).
bool write_boot_state(std::string& out);

// Makes the root context, and all it reaches, from an image; false (the
// root context untouched) when the bytes are not a whole image.
bool read_boot_state(const uint8_t* bytes, size_t size);

// Hands start-up the image built into the program; the generated image
// source calls it while the program loads.
void register_boot_state(const uint8_t* bytes, size_t size);
// The image registered: false when there is none or it cannot be read.
bool read_registered_boot_state();

}  // namespace qv
