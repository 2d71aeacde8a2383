// Line editing for the console when standard input is a terminal: cursor
// movement, editing keys and an in-memory history of the session. Nothing
// is read from or written to disk.
#pragma once

#include <string>

namespace qv {

class LineEditor {
public:
    LineEditor();
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // Shows the prompt and reads one line (without its line feed) into
    // `line`; false at the end of input.
    bool read(const char* prompt, std::string& line);

private:
    struct State;
    State* state_;
};

}  // namespace qv
