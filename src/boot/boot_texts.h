// The language texts compiled into the program (src/boot/texts/*.q): the
// boot text and the modules that start-up evaluates.
#pragma once

#include <cstddef>
#include <string_view>

namespace qv {

struct EmbeddedText {
    const char* name;  // the file name without ".q"
    const char* text;  // NUL-terminated
    size_t size;
};

extern const EmbeddedText embedded_texts[];
extern const int embedded_text_count;

// The text of that name; empty when there is none.
std::string_view embedded_text(std::string_view name);

}  // namespace qv
