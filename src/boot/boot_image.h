// The language texts, scanned when the program is built.
//
// Start-up reads each embedded text's block from an image of what scanning
// the text gives: the same values, series and newline marks, with each
// word's name spelled once. Reading it is several times cheaper than
// scanning. A program built without an image of a text scans that text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/value.h"

namespace qv {

struct BootImage {
    const char* name;  // the text's name (see boot_texts.h)
    const uint8_t* bytes;
    size_t size;
};

// Hands start-up the images built into the program; the generated image
// source calls it while the program loads.
void register_boot_images(const BootImage* images, int count);

// The block the embedded text of that name scans to: read from its image,
// or scanned when there is none.
Value& load_embedded_text(Value& out, std::string_view name);

// Appends the image of a scanned block to out; false when the block holds a
// value that an image cannot keep: only what scanning makes can be kept
// (unbound words, series at their heads, values without pointers).
bool write_boot_image(std::string& out, const Value& block);

// The block an image holds; false (out unset) when the bytes are not a
// whole image.
bool read_boot_image(Value& out, const uint8_t* bytes, size_t size);

}  // namespace qv
