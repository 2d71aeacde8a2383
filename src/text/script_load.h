// Script files: reading them, their headers, and paths relative to the
// running script.
//
// Paths are POSIX paths: a path starting with "/" is absolute, anything
// else is relative to the script directory (`system/script/path`, "./" by
// default). There are no drive-letter forms.
#pragma once

#include <string>
#include <string_view>

#include "core/value.h"

namespace qv {

// Longest path text a resolution gives (longer results are cut).
constexpr size_t max_path_length = 4095;

// The operating-system path for a file! or string! value (its chars from
// the index) against the script directory; other values give the directory.
std::string resolve_path(const Value& v);
// True for a text ending in "/" or "\", or exactly "." or "..".
bool is_dir_path(std::string_view text);
// True when the path names an existing directory.
bool is_directory(const char* path);
// Reads a whole regular file (anything else reads as empty); false when it
// cannot be opened.
bool read_file(const char* path, std::string& bytes);
// Loads a script file into a block, splitting off its header into
// *header_out (none without one; may be null). Raises `cannot-open` with
// the path when the file cannot be opened.
Value& load_file(Value& out, const char* path, Value* header_out);
// The entries of a directory as file! values, directories with a trailing
// "/", in the order the system lists them; none when it cannot be read.
Value& dir_listing(Value& out, const char* path);
// Stores a script header in `system/script/header` and its title (the last
// title: followed by a file, url or string; else "Untitled") in
// `system/script/title`, when `system/script` exists.
void set_script_header(const Value& header);

}  // namespace qv
