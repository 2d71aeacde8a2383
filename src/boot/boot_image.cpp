/*
 * Turns a scanned block into a compact image and back, and serves start-up's lookups of the
 * embedded texts' blocks. Writer walks the block depth-first, writing each value's type byte and
 * then the word's name, the series' newline mark, kind, length and contents, or the cell's raw
 * bytes. Reader takes the same fields in the same order, filling values in place. Image bytes
 * handed over by register_boot_images are searched by name first, and scanning the embedded text
 * is the fallback.
 */
#include "boot/boot_image.h"

#include <cstring>

#include "boot/boot_texts.h"
#include "boot/image_codec.h"
#include "core/series.h"
#include "core/symbol.h"
#include "text/scanner.h"

namespace qv {

// An image is the list of the names its words use, then the block (see
// image_codec.h):
//
//   body    = value
//   value   = type (word | series | cell)
//   word    = name-number                      (words are unbound)
//   series  = newline kind length (value* | byte*)   (at their heads)
//   cell    = the 31 bytes after the type      (values without pointers)

namespace {

// The caller's array itself is kept, not a copy, so it has to stay in place for every later
// lookup.
const BootImage* registered_images = nullptr;
int registered_count = 0;

// Image values hold a series, but they are not written or read as series.
bool is_kept_series(TypeId t) { return has_series(t) && t != TypeId::Image; }

class Writer {
public:
    // Stops at the first value an image cannot keep. Its type byte has already gone out, but
    // write_boot_image then drops the whole output.
    bool value(const Value& v) {
        out_.byte(uint8_t(v.type));
        if (is_any_word(v.type)) {
            // A bound word would lose its binding on reading, so the image refuses it.
            if (v.as.word.binding) return false;
            out_.name(v.as.word.name);
            return true;
        }
        if (is_kept_series(v.type)) return series(v);
        if (!is_plain_cell(v.type)) return false;
        // Copies the cell's bytes after its first byte, the type. The Reader writes them back at
        // the same offset.
        out_.bytes(reinterpret_cast<const char*>(&v) + 1, sizeof(Value) - 1);
        return true;
    }

    void finish(std::string& out) const { out_.finish(out); }

private:
    bool series(const Value& v) {
        const Series* s = v.as.ser.series;
        // Only a series at its head is kept, since nothing records an index.
        if (!s || v.as.ser.index != 0) return false;
        out_.byte(s->newline);
        out_.byte(uint8_t(s->kind));
        out_.number(uint64_t(s->tail));
        // Text and byte series go out as their tail bytes. Value series recurse into each element.
        if (s->kind != SeriesKind::Values) {
            out_.bytes(s->data, size_t(s->tail));
            return true;
        }
        for (int64_t i = 0; i < s->tail; i++)
            if (!value(series_values(s)[i])) return false;
        return true;
    }

    ImageWriter out_;
};

class Reader {
public:
    Reader(const uint8_t* bytes, size_t size) : in_(bytes, size) {}

    bool image(Value& out) {
        // A failure in value shows only in the reader's state, which whole checks once the body is
        // read.
        if (in_.names()) value(out);
        return in_.whole();
    }

private:
    void value(Value& out) {
        // Starts unset, so a word whose name cannot be read leaves no half-filled cell.
        set_unset(out);
        const auto type = TypeId(in_.byte());
        if (in_.bad()) return;
        if (is_any_word(type)) {
            if (Symbol* name = in_.name()) set_word_symbol(out, type, name, nullptr);
        } else if (is_kept_series(type)) {
            series(out, type);
        } else if (const uint8_t* cell = is_plain_cell(type) ? in_.take(sizeof(Value) - 1) : nullptr) {
            out.type = type;
            std::memcpy(reinterpret_cast<char*>(&out) + 1, cell, sizeof(Value) - 1);
        } else {
            in_.fail();
        }
    }

    void series(Value& out, TypeId type) {
        const bool newline = in_.byte() != 0;
        const auto kind = SeriesKind(in_.byte());
        const uint64_t length = in_.number();
        const bool values = kind == SeriesKind::Values;
        // Only the three known kinds pass, and has(length) is checked before make gets the length.
        if (in_.bad() || (!values && kind != SeriesKind::Text && kind != SeriesKind::Bytes) || !in_.has(length)) {
            in_.fail();
            return;
        }
        Series* s = image_series_batch().make(kind, int64_t(length));
        s->newline = newline;
        set_series(out, type, s, 0);
        if (!values) {
            series_append_bytes(s, in_.take(length), int64_t(length));
            return;
        }
        // The series has room for them all: each is read into its cell.
        Value* cells = series_values(s);
        while (s->tail < int64_t(length) && !in_.bad()) value(cells[s->tail++]);
    }

    ImageReader in_;
};

}  // namespace

// A later call replaces the earlier array and count.
void register_boot_images(const BootImage* images, int count) {
    registered_images = images;
    registered_count = count;
}

bool write_boot_image(std::string& out, const Value& block) {
    Writer writer;
    if (!writer.value(block)) return false;
    writer.finish(out);
    return true;
}

bool read_boot_image(Value& out, const uint8_t* bytes, size_t size) {
    Reader reader(bytes, size);
    if (reader.image(out)) return true;
    // The reader may have partly filled out before failing.
    set_unset(out);
    return false;
}

Value& load_embedded_text(Value& out, std::string_view name) {
    for (int i = 0; i < registered_count; i++) {
        const BootImage& image = registered_images[i];
        // A matching image that fails to read is skipped and the search goes on. With no readable
        // image, e.g. for a name nobody registered, the text is scanned, and an unknown name scans
        // an empty text.
        if (name == image.name && read_boot_image(out, image.bytes, image.size)) return out;
    }
    return load_text(out, embedded_text(name), nullptr);
}

}  // namespace qv
