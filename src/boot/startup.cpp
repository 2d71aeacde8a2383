/*
 * Start-up either reads the registered boot state and only attaches shortcuts again, or builds
 * that state here. Building runs in order: root context, natives, operators, datatype words,
 * constants, a first system object, the boot text, then the completed system object, standard
 * values, face prototypes and modules. Either way it then runs the desktop unless the environment
 * says to skip it, and calls the screen-size hook when the GUI has set one. Last it rebinds a
 * final set of natives, runs an optional extra module named by the environment, and prints the
 * banner.
 */
#include "boot/startup.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "boot/boot_image.h"
#include "boot/boot_state.h"
#include "boot/constants.h"
#include "boot/system_object.h"
#include "boot/version.h"
#include "core/context.h"
#include "core/datatypes.h"
#include "core/series.h"
#include "eval/diagnostics.h"
#include "eval/eval.h"
#include "eval/guarded.h"
#include "eval/native.h"
#include "eval/shortcuts.h"
#include "natives/construct.h"
#include "text/scanner.h"
#include "text/script_load.h"

namespace qv {

// This stays null until the GUI layer sets it, and start_up calls it only when it is set, after
// the desktop.
void (*store_screen_size)() = nullptr;

namespace {

// Module texts evaluated without a catcher, in this order.
constexpr const char* module_texts[] = {"mezz", "protocols", "graphics", "draw", "view"};
// Boot-text sections that are evaluated: actions, natives, mezzanine, system.
constexpr int64_t evaluated_sections = 4;
// Entries the root context starts with: start-up defines about 520 words,
// and a context grown by doubling leaves each smaller array and name index
// behind.
constexpr int32_t root_capacity = 1024;

// These names go to rebind_native at three points of start-up. round, forall and forskip are in
// both the first and the last list, so they are rebound twice.
constexpr const char* rebound_after_boot[] = {"forall", "forskip", "round"};
constexpr const char* rebound_after_desktop[] = {"alert", "unview", "request-file"};
constexpr const char* rebound_at_end[] = {
    "round", "forall", "forskip", "exists?", "rename", "delete", "with", "size?",
    "dir?", "make-dir", "clean-path", "split-path", "dirize", "suffix?", "apply",
};

template <size_t N>
void rebind_natives(const char* const (&names)[N]) {
    for (const char* name : names) rebind_native(name);
}

Value loaded_text(std::string_view name) {
    Value block;
    return load_embedded_text(block, name);
}

// The boot text evaluates to its block of sections; the first four that are
// blocks are evaluated in turn.
void run_boot_text() {
    Value sections;
    do_block(sections, loaded_text("boot"));
    // When the boot text does not give a block, no section is evaluated.
    if (sections.type != TypeId::Block) return;
    Value ignored;
    // The loop is bounded by both four and the block's length. Sections that are not blocks still
    // use up a place: for [a [..] [..] [..] [..]], only three blocks run.
    for (int64_t i = 0; i < evaluated_sections && i < value_length(sections); i++) {
        Value section = value_at(sections)[i];
        SpecsRunOnce once(section);
        if (section.type == TypeId::Block) do_block(ignored, section);
    }
}

void run_modules() {
    Value ignored;
    for (const char* name : module_texts) {
        Value text = loaded_text(name);
        SpecsRunOnce once(text);
        do_block(ignored, text);
    }
}

void run_desktop() {
    // Any value of Q2_SKIP_VIEW, even an empty one, skips the desktop and also the rebinding after
    // it.
    if (std::getenv("Q2_SKIP_VIEW")) return;
    Value desktop = loaded_text("desktop");
    // When the desktop does not load to a block it is not run, but the natives are still rebound.
    if (desktop.type == TypeId::Block) run_module(desktop, "View Desktop");
    rebind_natives(rebound_after_desktop);
}

void run_extra_module() {
    const char* path = std::getenv("Q2_EXTRA_MODULE");
    // An unset or empty variable means no extra module, and a file that does not load to a block
    // is skipped without a message.
    if (!path || !*path) return;
    Value block;
    load_file(block, path, nullptr);
    if (block.type == TypeId::Block) run_module(block, path);
}

void print_banner() {
    std::printf("QELTA 2 clone -- %s (%s)\n", version_text, build_tag);
    std::fflush(stdout);
}

}  // namespace

void build_start_up_state() {
    root_context = context_new();
    context_reserve(root_context, root_capacity);
    // Entering the root context first lets the later definitions land in it. The first `system`
    // must exist before the boot text runs. The three steps after it look `system` and
    // `system/standard` up again as the boot text left them.
    enter_context(root_context);
    register_natives();
    define_operators();
    define_datatype_words(root_context);
    define_constants();
    make_first_system_object();
    run_boot_text();
    attach_shortcuts();
    rebind_natives(rebound_after_boot);
    complete_system_object();
    adopt_standard_values();
    make_face_prototypes();
    run_modules();
}

void start_up() {
    install_traces();
    // After a registered state is read, only the shortcuts are attached again; otherwise the whole
    // state is built here.
    if (read_registered_boot_state())
        attach_shortcuts();
    else
        build_start_up_state();
    run_desktop();
    if (store_screen_size) store_screen_size();
    rebind_natives(rebound_at_end);
    run_extra_module();
    print_banner();
}

}  // namespace qv
