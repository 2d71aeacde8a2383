/*
 * Wraps libedit for console input. The constructor sets up an emacs-style editor with a 500-entry
 * history that drops repeated lines. `read` prompts, strips trailing line endings and enters each
 * non-empty line into that history. The editor and history handles live in a private State that
 * LineEditor owns and frees.
 */
#include "platform/line_editor.h"

#include <histedit.h>

#include <cstdio>

namespace qv {

namespace {

constexpr int history_size = 500;

// libedit asks for the prompt through a callback; the console's prompt is
// fixed, but keep whatever the caller passes.
const char* current_prompt = "";

// The prompt lives in a file-level pointer shared by all editors; read sets it just before
// el_gets, so this callback returns the current call's prompt.
char* prompt_callback(EditLine*) { return const_cast<char*>(current_prompt); }

}  // namespace

struct LineEditor::State {
    EditLine* editor;
    History* history;
    HistEvent event;
};

LineEditor::LineEditor() : state_(new State{}) {
    state_->editor = el_init("qelta-view", stdin, stdout, stderr);
    state_->history = history_init();
    history(state_->history, &state_->event, H_SETSIZE, history_size);
    history(state_->history, &state_->event, H_SETUNIQUE, 1);
    el_set(state_->editor, EL_EDITOR, "emacs");
    el_set(state_->editor, EL_SIGNAL, 1);
    el_set(state_->editor, EL_PROMPT, prompt_callback);
    el_set(state_->editor, EL_HIST, history, state_->history);
}

LineEditor::~LineEditor() {
    history_end(state_->history);
    el_end(state_->editor);
    delete state_;
}

bool LineEditor::read(const char* prompt, std::string& line) {
    current_prompt = prompt;
    int count = 0;
    const char* text = el_gets(state_->editor, &count);
    // A null text or a count below 1, as at end of input, returns false and leaves line untouched.
    if (!text || count <= 0) return false;
    line.assign(text, size_t(count));
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // Empty lines are kept out of history, and H_SETUNIQUE drops a line equal to the one before
    // it.
    if (!line.empty()) history(state_->history, &state_->event, H_ENTER, line.c_str());
    return true;
}

}  // namespace qv
