// The interactive console: ">> " prompt, each line loaded and evaluated,
// results other than none and unset echoed as "== " and their mold. Runs
// until the end of input.
#pragma once

namespace qv {

void run_console();

}  // namespace qv
