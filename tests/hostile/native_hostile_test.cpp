// Calls every native of the table with hostile arguments: each slot in turn
// holds a sample of every datatype (the other slots none), then every slot
// holds the same sample, then too few slots are passed. Each call must
// return or raise a language error: a crash, a sanitizer report or a call
// that does not come back (an alarm per native) fails the run.
//
// Natives that would end the process, block on input or the event loop, or
// change files, processes or the desktop are left out.
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "boot/startup.h"
#include "core/alloc.h"
#include "core/context.h"
#include "core/error.h"
#include "core/function.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "eval/native.h"
#include "text/scanner.h"

using namespace qv;

namespace {

constexpr std::string_view left_out[] = {
    "quit", "halt", "wait", "do-events", "view", "unview", "launch", "run", "browse", "do-browser",
    "write", "write-io", "read-io", "delete", "rename", "make-dir", "save", "open", "close", "update",
    "create-link", "set-browser-path", "alert", "request-file", "local-request-file", "show", "hide",
    "init-view-system", "secure", "set-env", "access-os",
};

// Natives whose first two slots also meet every pair of samples.
constexpr std::string_view pairwise[] = {
    "make", "to", "insert", "append", "change", "skip", "at", "pick", "poke", "copy", "find",
    "select", "remove", "set", "in", "bind", "apply", "switch", "join", "replace", "parse",
};

constexpr unsigned seconds_per_native = 60;

using Samples = std::vector<Value, TracedAllocator<Value>>;
int report_fd = 2;
const char* current_name = "";

void report(const std::string& line) {
    std::string text = line + "\n";
    if (write(report_fd, text.data(), text.size()) < 0) std::abort();
}

void on_alarm(int) {
    const char prefix[] = "hostile: no return from native ";
    if (write(report_fd, prefix, sizeof prefix - 1) < 0 ||
        write(report_fd, current_name, std::strlen(current_name)) < 0 || write(report_fd, "\n", 1) < 0) {
    }
    _exit(1);
}

// One value of every datatype, with some extreme ones: the text of the
// usual ones is loaded, the rest are built by hand.
Samples samples() {
    Samples all;
    Value block;
    load_text(block,
              "none 3 -1 9223372036854775807 -9223372036854775808 0 2.5 -0.0 #\"a\" 1.2.3 1.2.3.4.5.6.7.8.9.10 "
              "3x4 -5x0 \"abc\" \"\" #{0102} #{} [1 \"a\" b] [] (1 + 2) a b: :c 'd /e a/b a/b: :a/b 'a/b "
              "%no-such-file %./ http://127.0.0.1:1/x a@b.c #iss <tag> 10:30 -1:30:05.5 "
              "1-Jan-2000/10:30+5:30 31-Dec-9999 $1.50 make image! [2x2] [x y]",
              nullptr);
    for (int64_t i = 0; i < value_length(block); i++) all.push_back(value_at(block)[i]);
    Value v;
    all.push_back(set_unset(v));
    all.push_back(set_logic(v, 1));
    all.push_back(set_decimal(v, std::nan("")));
    all.push_back(set_decimal(v, std::numeric_limits<double>::infinity()));
    all.push_back(set_decimal(v, 1e300));
    make_string(v, "shortened");
    v.as.ser.index = 50;
    all.push_back(v);
    v.as.ser.index = -7;
    all.push_back(v);
    make_block(v);
    series_append_value(v.as.ser.series, v);  // a block that holds itself
    all.push_back(v);
    make_image(v, 2, 2);
    all.push_back(v);
    v.as.img.image = nullptr;
    all.push_back(v);
    Context* object = context_new_child(root_context);
    context_append(object, intern("field"), integer_value(1));
    all.push_back(set_object(v, object));
    make_bitset(v);
    all.push_back(v);
    // Every type whose empty payload a script can meet: scalars at zero, the
    // plain error, an image or function without its record.
    for (int id = 0; id < type_id_count; id++) {
        TypeId t = TypeId(id);
        if (has_series(t) || is_any_word(t) || t == TypeId::Object || t == TypeId::Native || t == TypeId::Op ||
            t == TypeId::Routine || t == TypeId::Library || t == TypeId::Struct)
            continue;
        std::memset(&v, 0, sizeof v);
        v.type = t;
        all.push_back(v);
    }
    for (int id = 0; id < type_name_count; id++) all.push_back(set_datatype(v, TypeId(id)));
    all.push_back(set_time(v, std::numeric_limits<int64_t>::min(), -999999999));
    all.push_back(set_date(v, std::numeric_limits<int64_t>::max(), true, 86399, 0, 0));
    all.push_back(set_money(v, std::numeric_limits<int64_t>::min()));
    if (Value* f = context_find(root_context, "does")) all.push_back(*f);
    if (Value* f = context_find(root_context, "add")) all.push_back(*f);
    return all;
}

int slot_count(const FunctionRecord* f) {
    int t = f->arg_count;
    for (int r = 0; r < f->refinement_count; r++) t += f->refinements[r].arg_count + 1;
    return t < max_call_slots ? t : max_call_slots;
}

template <size_t N>
bool listed(const std::string_view (&names)[N], std::string_view name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

// The record in force under a name, or a fresh one from the table row.
FunctionRecord* record_of(const NativeEntry& row) {
    Value* v = context_find(root_context, row.name);
    if (v && v->type == TypeId::Native && v->as.fn && v->as.fn->native_index == native_index(row.name))
        return v->as.fn;
    return native_record_new(row.name, row.spec);
}

// Natives may change the series they are given; each call gets its own
// copies, so samples do not grow from call to call.
Value fresh(const Value& v) {
    if (!has_series(v.type) || !v.as.ser.series) return v;
    const Series* old = v.as.ser.series;
    Series* s = series_new(old->kind, old->tail + 1);
    if (old->kind == SeriesKind::Values)
        series_insert_values(s, 0, series_values(old), old->tail);
    else
        series_insert_bytes(s, 0, old->data, old->tail);
    Value copy = v;
    copy.as.ser.series = s;
    return copy;
}

void call(FunctionRecord* f, Value* args, int count) {
    for (int i = 0; i < count; i++) args[i] = fresh(args[i]);
    ErrorCatcher catcher;
    try {
        Value out;
        call_function(out, f, args, count);
    } catch (const RaisedError&) {
    }
    control_signal = 0;
    enter_context(root_context);
}

long exercise_pairs(FunctionRecord* f, const Samples& all) {
    int slots = slot_count(f);
    if (slots < 2) return 0;
    Samples args(static_cast<size_t>(slots));
    long calls = 0;
    for (const Value& a : all) {
        for (const Value& b : all) {
            for (Value& x : args) set_none(x);
            args[0] = a;
            args[1] = b;
            call(f, args.data(), slots);
            calls++;
        }
    }
    return calls;
}

long exercise(FunctionRecord* f, const Samples& all) {
    int slots = slot_count(f);
    Samples args(static_cast<size_t>(slots) + 1);
    long calls = 0;
    auto reset = [&] { for (Value& a : args) set_none(a); };
    for (int p = 0; p < slots; p++) {
        for (const Value& s : all) {
            reset();
            args[size_t(p)] = s;
            call(f, args.data(), slots);
            calls++;
        }
    }
    for (const Value& s : all) {
        for (int p = 0; p < slots; p++) args[size_t(p)] = s;
        call(f, args.data(), slots);
        for (int fewer = 0; fewer < slots && fewer < 2; fewer++) call(f, args.data(), fewer);
        calls += 1 + (slots < 2 ? slots : 2);
    }
    return calls;
}

// Program output (print, probe, diagnostics) is not the point here.
void silence_output() {
    report_fd = dup(2);
    int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, 1);
    dup2(null_fd, 2);
    close(null_fd);
}

int run(void*) {
    silence_output();
    start_up();
    signal(SIGALRM, on_alarm);
    auto all = samples();
    long calls = 0;
    int natives = 0;
    for (int i = 0; i < native_table_size; i++) {
        const NativeEntry& row = native_table[i];
        if (listed(left_out, row.name)) continue;
        current_name = row.name;
        alarm(seconds_per_native);
        FunctionRecord* f = record_of(row);
        calls += exercise(f, all);
        if (listed(pairwise, row.name)) calls += exercise_pairs(f, all);
        alarm(0);
        natives++;
    }
    report("hostile arguments: " + std::to_string(natives) + " natives survived " + std::to_string(calls) +
           " calls");
    return 0;
}

}  // namespace

int main() {
    // Loops that honour the cap stop early; no window, no desktop.
    setenv("Q2_LOOP_LIMIT", "20", 1);
    setenv("Q2_SKIP_VIEW", "1", 1);
    unsetenv("DISPLAY");
    unsetenv("Q2_TRACE");
    unsetenv("Q2_EXTRA_MODULE");
    alloc_init();
    return alloc_run_on_stack(std::size_t(256) << 20, run, nullptr);
}
