/*
 * Implements `load`. Strings, files, binaries and URLs each take their own path. /library on a
 * string or file goes to the library entry instead. File, binary and URL contents first go to the
 * image decoder, then to the sound decoder if the bytes look like a wave, and otherwise are loaded
 * as text.
 */
#include "natives/loading.h"

#include <cstring>
#include <string>

#include "core/error.h"
#include "core/series.h"
#include "eval/native.h"
#include "text/scanner.h"
#include "text/script_load.h"

namespace qv {

LoadDecoders load_decoders{};

namespace {

// Content above 64 MiB is never handed to the sound decoder and falls through to text.
constexpr size_t max_sound_bytes = size_t(64) << 20;

// The 12-byte minimum covers both tags: RIFF at offset 0 and WAVE at offset 8.
bool looks_like_wave(const std::string& bytes) {
    return bytes.size() >= 12 && bytes.size() <= max_sound_bytes && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

// A text of exactly one value loads as that value, any other as the block.
void load_one_or_block(Value& out, std::string_view text) {
    Value block;
    load_text(block, text, nullptr);
    // "42" gives the integer 42, while "1 2" or empty text gives the block itself.
    out = value_length(block) == 1 ? value_at(block)[0] : block;
}

// Content that is an image or a sound becomes that; other content is text.
void load_content(Value& out, const std::string& bytes) {
    auto data = reinterpret_cast<const uint8_t*>(bytes.data());
    // The image decoder sees every content first. A null entry or a false result moves on to the
    // next format.
    if (load_decoders.image && load_decoders.image(out, data, bytes.size())) return;
    if (looks_like_wave(bytes) && load_decoders.sound && load_decoders.sound(out, data, bytes.size())) return;
    load_one_or_block(out, bytes);
}

// A path written as a directory lists it; a directory written as a file
// cannot be opened.
void load_path(Value& out, const Value& file) {
    std::string path = resolve_path(file);
    if (is_dir_path(path)) {
        dir_listing(out, path.c_str());
        return;
    }
    // Checked before reading, so a directory named as a file raises cannot-open with its path.
    if (is_directory(path.c_str())) raise_error("cannot-open", path.c_str(), nullptr);
    std::string bytes;
    if (!read_file(path.c_str(), bytes)) raise_error("cannot-open", path.c_str(), nullptr);
    load_content(out, bytes);
}

void load_url(Value& out, const Value& url) {
    Value content;
    // A missing reader, a failed read, or content of a type that is not a string all give none
    // rather than an error.
    if (!load_decoders.read_url || !load_decoders.read_url(content, url) || !is_any_string(content.type)) {
        set_none(out);
        return;
    }
    load_content(out, std::string(text_of(content)));
}

void load_library(Value& out, const Value& name) {
    // Without a library entry this raises native-not-implemented instead of calling through null.
    if (!load_decoders.library) raise_error("native-not-implemented", "load/library", nullptr);
    load_decoders.library(out, name);
}

}  // namespace

void native_load(Value& out, Value* args, int count) {
    const Value source = args[0];
    bool text_like = source.type == TypeId::String || source.type == TypeId::File;
    // /library counts only for a string or file source; other types ignore it.
    if (text_like && refinement_given(args, count, "library")) {
        load_library(out, source);
        return;
    }
    switch (source.type) {
        case TypeId::String: load_one_or_block(out, text_of(source)); break;
        case TypeId::File: load_path(out, source); break;
        case TypeId::Binary: {
            auto bytes = bytes_at(source);
            // The binary's bytes from bytes_at are copied, value_length of them, so decoders see
            // exactly that range.
            load_content(out, std::string(reinterpret_cast<const char*>(bytes), size_t(value_length(source))));
            break;
        }
        case TypeId::Url: load_url(out, source); break;
        // Values of any other type load as themselves.
        default: out = source; break;
    }
}

}  // namespace qv
