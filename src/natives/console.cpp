/*
 * Implements the interactive natives `help`, `halt` and `quit`. `help` with no topic or none
 * prints a fixed overview. With a word, it looks the word up in the current context and prints a
 * usage line for a native, a one-line note for a function, or the value's type and molded form.
 * With anything else, it prints the molded topic. `halt` and `quit` both flush stdout and end the
 * process with status 0.
 */
#include "natives/console.h"

#include <cstdio>
#include <cstdlib>

#include "core/context.h"
#include "core/function.h"
#include "core/symbol.h"
#include "text/molder.h"

namespace qv {

namespace {

void print_overview() {
    std::fputs("QELTA 2 clone -- help\n"
               "  help word        show information about a word\n"
               "  help             this message\n"
               "  Type  help print  to try it.\n",
               stdout);
}

void print_usage(const char* word, const FunctionRecord* f) {
    std::printf("USAGE:\n\t%s", word);
    for (int32_t i = 0; i < f->arg_count; i++) std::printf(" %s", f->args[i].name->text);
    for (int32_t r = 0; r < f->refinement_count; r++) {
        const Refinement& ref = f->refinements[r];
        std::printf(" /%s", ref.name->text);
        // Refinement arguments share one array on the function record; each refinement names its
        // slice with first_arg and arg_count, so with first_arg 2 and arg_count 2 it prints
        // entries 2 and 3.
        for (int32_t k = 0; k < ref.arg_count; k++) std::printf(" %s", f->refinement_args[ref.first_arg + k].name->text);
    }
    std::printf("\nDESCRIPTION:\n\t%s is a native value.\n", word);
}

void describe_word(const Value& word) {
    const char* name = word.as.word.name->text;
    const Value* v = lookup_word(current_context, word.as.word.name);
    // A word with no binding in current_context is reported as undefined, even if it might mean
    // something elsewhere.
    if (!v)
        std::printf("%s: undefined\n", name);
    else if (v->type == TypeId::Native && v->as.fn)
        print_usage(name, v->as.fn);
    else if (v->type == TypeId::Function)
        std::printf("%s is a function value.\n", name);
    else
        std::printf("%s is a %s value: %s\n", name, type_name_of(*v), mold_cstr(*v));
}

[[noreturn]] void end_process() {
    std::fflush(stdout);
    std::exit(0);
}

}  // namespace

void native_help(Value& out, Value* args, int) {
    const Value& topic = args[0];
    if (topic.type == TypeId::Unset || topic.type == TypeId::None)
        print_overview();
    else if (topic.type == TypeId::Word)
        describe_word(topic);
    else
        std::printf("%s\n", mold_cstr(topic));
    std::fflush(stdout);
    // Whatever was printed, help's result is always none.
    set_none(out);
}

// Neither halt nor quit returns, so out is never written.
void native_halt(Value&, Value*, int) { end_process(); }

void native_quit(Value&, Value*, int) { end_process(); }

}  // namespace qv
