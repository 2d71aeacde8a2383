/*
 * Finds an embedded text by name with a linear search of the compiled table.
 */
#include "boot/boot_texts.h"

namespace qv {

std::string_view embedded_text(std::string_view name) {
    for (int i = 0; i < embedded_text_count; i++)
        if (name == embedded_texts[i].name) return {embedded_texts[i].text, embedded_texts[i].size};
    return {};
}

}  // namespace qv
