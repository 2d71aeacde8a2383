// The system object and the face prototypes that start-up builds around
// the boot text.
#pragma once

namespace qv {

// The first `system`, before the boot text replaces it.
void make_first_system_object();
// Writes the fields start-up owns (words, script, options, version, core,
// build, product) into whatever object `system` holds after the boot text.
void complete_system_object();
// Copies face, feel, error, port, para, font and sound from
// `system/standard` to global words, where the standard object has them.
void adopt_standard_values();
// The feel and face prototypes, as globals and in `system/standard`.
void make_face_prototypes();

}  // namespace qv
