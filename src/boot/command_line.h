// The command line: qelta-view [options] [script]. Runs what it asks for
// (the console, a script, --do code, the version or usage text) and
// returns the exit status.
#pragma once

namespace qv {

int run_command_line(int argc, char** argv);

}  // namespace qv
