/*
 * Runs the command line. With no arguments it starts the console. Otherwise arguments are tried in
 * order, and the first one that names an action decides the single thing run, whose status is
 * returned.
 */
#include "boot/command_line.h"

#include <cstdio>
#include <cstring>

#include "boot/console.h"
#include "boot/version.h"
#include "core/value.h"
#include "eval/guarded.h"
#include "text/scanner.h"
#include "text/script_load.h"

namespace qv {

namespace {

int run_script(const char* path) {
    Value block, header;
    load_file(block, path, &header);
    // The script's header is recorded only when loading gave a block for it.
    if (header.type == TypeId::Block) set_script_header(header);
    Value result;
    eval_guarded(result, block);
    // The status is 0 whatever evaluation leaves in result.
    return 0;
}

int run_code(const char* code) {
    Value block, result;
    load_text(block, code, nullptr);
    eval_guarded(result, block);
    return 0;
}

int print_version() {
    std::printf("QELTA/View %s (%s)\n", version_text, build_tag);
    return 0;
}

int print_usage() {
    std::fputs("Usage: qelta-view [options] [script]\n"
               "  -s file   run script\n"
               "  -q        quiet\n"
               "  --do code run code\n",
               stdout);
    return 0;
}

bool is(const char* arg, const char* option) { return std::strcmp(arg, option) == 0; }

}  // namespace

int run_command_line(int argc, char** argv) {
    if (argc <= 1) {
        run_console();
        return 0;
    }
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        bool has_next = i + 1 < argc;
        // An "-s" or "--do" with nothing after it falls through and is skipped as an option. So
        // "-q x.q" skips "-q" and runs x.q.
        if (is(arg, "-s") && has_next) return run_script(argv[i + 1]);
        if (is(arg, "--do") && has_next) return run_code(argv[i + 1]);
        if (is(arg, "-v") || is(arg, "--version")) return print_version();
        if (is(arg, "-h") || is(arg, "--help")) return print_usage();
        if (arg[0] != '-') return run_script(arg);
        // -q, --quiet and unknown options are skipped.
    }
    // Reached when every argument was an option skipped, e.g. "-q" alone, which does not start the
    // console.
    return 0;
}

}  // namespace qv
