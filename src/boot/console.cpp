#include "boot/console.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/error.h"
#include "eval/guarded.h"
#include "platform/line_editor.h"
#include "text/molder.h"
#include "text/scanner.h"

namespace qv {

namespace {

constexpr const char* prompt = ">> ";
// Piped input is read in pieces of at most this many bytes minus one; a
// longer line arrives as several lines.
constexpr int line_buffer_bytes = 8192;

// Molding a result can fail too (a structure too deep for the stack): the
// console reports that like any other error and goes on.
void echo_result(const Value& result) {
    if (result.type == TypeId::None || result.type == TypeId::Unset) return;
    try {
        ErrorCatcher catcher;
        std::printf("== %s\n", mold_cstr(result));
    } catch (const RaisedError&) {
        print_script_error();
    }
}

void evaluate_line(std::string_view line) {
    if (line.empty() || line[0] == '\n' || line[0] == '\0') return;
    Value block;
    load_text(block, line, nullptr);
    Value result;
    eval_guarded(result, block);
    echo_result(result);
    std::fflush(stdout);
}

void run_piped() {
    char buffer[line_buffer_bytes];
    for (;;) {
        std::fputs(prompt, stdout);
        std::fflush(stdout);
        if (!std::fgets(buffer, sizeof buffer, stdin)) return;
        evaluate_line(buffer);
    }
}

// Ends on a line feed so the shell's prompt starts on a line of its own.
void run_terminal() {
    LineEditor editor;
    std::string line;
    while (editor.read(prompt, line)) evaluate_line(line);
    std::fputc('\n', stdout);
}

}  // namespace

void run_console() {
    if (isatty(STDIN_FILENO))
        run_terminal();
    else
        run_piped();
}

}  // namespace qv
