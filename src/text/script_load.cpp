/*
 * Finds and loads script files relative to the running script. Relative paths are joined onto
 * `system/script/path`, which is reached through the root context's `system` object, and the
 * result is cut to `max_path_length`. A file is read whole through stdio, with its size taken from
 * `fstat`, and then handed to `load_text`, which splits off the header. `set_script_header` stores
 * that header and a title back into `system/script`. Directory listings come from `readdir`, with
 * each entry checked by `stat`.
 */
#include "text/script_load.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>

#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "core/symbol.h"
#include "text/scanner.h"

namespace qv {

namespace {

// The object a field of an object holds, or null.
Context* object_field(Context* ctx, const char* name) {
    // A null context gives null here. So when `root_context` has no `system` object, the chained
    // lookup in `system_script` ends in null instead of failing.
    const Value* v = ctx ? context_find(ctx, name) : nullptr;
    return v && v->type == TypeId::Object ? v->as.object : nullptr;
}

Context* system_script() { return object_field(object_field(root_context, "system"), "script"); }

std::string script_directory() {
    Context* script = system_script();
    const Value* path = script ? context_find(script, "path") : nullptr;
    // A `path` field that holds anything but a file! value is ignored, and "./" is used.
    return path && path->type == TypeId::File ? std::string(text_of(*path)) : std::string("./");
}

bool is_title_value(TypeId t) { return t == TypeId::File || t == TypeId::Url || t == TypeId::String; }

}  // namespace

std::string resolve_path(const Value& v) {
    std::string base = script_directory();
    if (v.type != TypeId::File && v.type != TypeId::String) return base;
    std::string_view text = text_of(v);
    std::string path;
    // The join puts no separator between base and text. With the default "./", the text "lib/a.q"
    // becomes "./lib/a.q", and "/x" stays absolute as it is.
    if (!text.empty() && text[0] == '/')
        path = text;
    else if (text.empty() || text == "." || text == "./")
        path = base;
    else
        path = base + std::string(text);
    if (path.size() > max_path_length) path.resize(max_path_length);
    return path;
}

bool is_directory(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_dir_path(std::string_view text) {
    if (text.empty()) return false;
    return text.back() == '/' || text.back() == '\\' || text == "." || text == "..";
}

// The size is taken when the file is opened, as for a script; devices and
// other files without a size read as empty rather than without end.
bool read_file(const char* path, std::string& bytes) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    struct stat st;
    // A failed `fstat` also gives size 0, so the file reads as empty.
    size_t size = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) ? size_t(st.st_size) : 0;
    bytes.resize(size);
    // The string is shrunk to the bytes `fread` really returned, so a short read still gives true,
    // with the shorter text.
    bytes.resize(std::fread(bytes.data(), 1, size, f));
    std::fclose(f);
    return true;
}

Value& load_file(Value& out, const char* path, Value* header_out) {
    std::string bytes;
    if (!read_file(path, bytes)) {
        // The header is made none before the error is raised, so a caller's header is defined on
        // this path as well.
        if (header_out) set_none(*header_out);
        raise_error("cannot-open", path, nullptr);
    }
    return load_text(out, bytes, header_out);
}

Value& dir_listing(Value& out, const char* path) {
    DIR* dir = opendir(path);
    if (!dir) return set_none(out);
    Value list;
    make_block(list);
    Value entry;
    while (const dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        // Each entry is checked through its joined path with `stat`, which follows symbolic links,
        // so a link to a directory also gets the trailing slash.
        if (is_directory((std::string(path) + "/" + name).c_str())) name += '/';
        series_append_value(list.as.ser.series, make_text(entry, TypeId::File, name));
    }
    closedir(dir);
    // `out` is written only once the whole listing is built.
    out = list;
    return out;
}

void set_script_header(const Value& header) {
    Context* script = system_script();
    if (!script) return;
    context_set(script, "header", header);
    Value title;
    make_string(title, "Untitled");
    if (header.type == TypeId::Block) {
        static Symbol* const title_word = intern("title");
        const Value* items = value_at(header);
        // The loop never stops early, so the last `title:` followed by a file, url or string wins.
        // For example, [title: "A" title: %b.q] gives %b.q, and a `title:` followed by a word is
        // passed over.
        for (int64_t i = 0; i + 1 < value_length(header); i++)
            if (items[i].type == TypeId::SetWord && same_name(items[i].as.word.name, title_word) &&
                is_title_value(items[i + 1].type))
                title = items[i + 1];
    }
    context_set(script, "title", title);
}

}  // namespace qv
