// The constants start-up defines in `root_context`: logic words, none,
// characters, crlf and the character-class bitsets.
#pragma once

namespace qv {

void define_constants();

}  // namespace qv
