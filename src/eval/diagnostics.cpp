#include "eval/diagnostics.h"

#include <cstdio>
#include <cstdlib>

#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "text/molder.h"

namespace qv {

namespace {

bool reporting = false;

// While a report is written, errors raised by molding are neither traced
// (which could nest without end when the stack has run out) nor allowed to
// replace the error being reported.
class ReportScope {
public:
    ReportScope() : saved_{error_id, error_arg1, error_arg2, error_arg3} { reporting = true; }
    ~ReportScope() {
        reporting = false;
        error_id = saved_[0];
        error_arg1 = saved_[1];
        error_arg2 = saved_[2];
        error_arg3 = saved_[3];
    }
    ReportScope(const ReportScope&) = delete;
    ReportScope& operator=(const ReportScope&) = delete;

private:
    const char* saved_[4];
};

// Molds for a report; a value that cannot be molded shows as "...".
const char* mold_for_report(const Value& v) {
    try {
        ErrorCatcher catcher;
        return mold_cstr(v);
    } catch (const RaisedError&) {
        return "...";
    }
}

// " value" for each element from `first` through `last` (clamped), then a
// line feed.
void print_near(Series* s, int64_t first, int64_t last) {
    ReportScope scope;
    if (first < 0) first = 0;
    for (int64_t i = first; i <= last && i < s->tail; i++) {
        Value element = series_values(s)[i];
        std::fprintf(stderr, " %s", mold_for_report(element));
    }
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void print_error_trace() {
    if (reporting || !std::getenv("Q2_TRACE")) return;
    if (eval_series_type != TypeId::Block || !eval_series || eval_series->tail == 0) return;
    std::fflush(stdout);
    auto text = [](const char* t) { return t ? t : ""; };
    std::fprintf(stderr, "** error '%s %s %s' near:", text(error_id), text(error_arg1), text(error_arg2));
    print_near(eval_series, eval_position - 6, eval_position + 5);
}

}  // namespace

void print_not_defined(const Symbol* name, Series* block, int64_t after) {
    std::fflush(stdout);
    bool in_root = context_find(root_context, name) != nullptr;
    std::fprintf(stderr, "** not-defined '%s' idx=%lld len=%lld root?=%d near:", name->text, (long long)after,
                 (long long)(block ? block->tail : 0), in_root ? 1 : 0);
    if (block)
        print_near(block, after - 6, after + 5);
    else
        std::fputc('\n', stderr);
}

bool assignments_traced = false;
const Symbol* traced_assignment_names[traced_assignment_count] = {};

void report_assignment(const Symbol* name, const Context* binding) {
    std::fflush(stdout);
    std::fprintf(stderr, "SET %s wc=%p Current=%p Root=%p\n", name->text, static_cast<const void*>(binding),
                 static_cast<void*>(current_context), static_cast<void*>(root_context));
}

void install_traces() {
    error_trace_hook = print_error_trace;
    const char* traced[traced_assignment_count] = {"facet-words", "vid-words", "track"};
    for (int i = 0; i < traced_assignment_count; i++) traced_assignment_names[i] = intern(traced[i]);
    assignments_traced = std::getenv("Q2_SETTRACE") != nullptr;
}

}  // namespace qv
