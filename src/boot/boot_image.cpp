#include "boot/boot_image.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "boot/boot_texts.h"
#include "core/series.h"
#include "core/symbol.h"
#include "text/scanner.h"

namespace qv {

// An image is the list of the names its words use, then the block:
//
//   image   = count name*  value
//   name    = length byte*
//   value   = type (word | series | cell)
//   word    = name-number                      (words are unbound)
//   series  = newline kind length (value* | byte*)   (at their heads)
//   cell    = the 31 bytes after the type      (values without pointers)
//
// Numbers are written 7 bits a byte, low bits first.

namespace {

const BootImage* registered_images = nullptr;
int registered_count = 0;

// Values of these types hold no pointer: their cell is the whole value.
bool is_plain_cell(TypeId t) {
    switch (t) {
        case TypeId::None:
        case TypeId::Unset:
        case TypeId::Logic:
        case TypeId::Integer:
        case TypeId::Decimal:
        case TypeId::Char:
        case TypeId::Tuple:
        case TypeId::Pair:
        case TypeId::Datatype:
        case TypeId::Time:
        case TypeId::Date:
        case TypeId::Money: return true;
        default: return false;
    }
}

bool is_kept_series(TypeId t) { return has_series(t) && t != TypeId::Image; }

class Writer {
public:
    bool value(const Value& v) {
        body_.push_back(char(v.type));
        if (is_any_word(v.type)) {
            if (v.as.word.binding) return false;
            number(name_number(v.as.word.name));
            return true;
        }
        if (is_kept_series(v.type)) return series(v);
        if (!is_plain_cell(v.type)) return false;
        body_.append(reinterpret_cast<const char*>(&v) + 1, sizeof(Value) - 1);
        return true;
    }

    void finish(std::string& out) const {
        std::string names;
        put_number(names, spellings_.size());
        for (const Symbol* name : spellings_) {
            put_number(names, std::strlen(name->text));
            names += name->text;
        }
        out += names;
        out += body_;
    }

private:
    static void put_number(std::string& out, uint64_t n) {
        do {
            uint8_t low = n & 0x7f;
            n >>= 7;
            out.push_back(char(n ? low | 0x80 : low));
        } while (n);
    }

    void number(uint64_t n) { put_number(body_, n); }

    uint64_t name_number(const Symbol* name) {
        auto [it, added] = numbers_.try_emplace(name, spellings_.size());
        if (added) spellings_.push_back(name);
        return it->second;
    }

    bool series(const Value& v) {
        const Series* s = v.as.ser.series;
        if (!s || v.as.ser.index != 0) return false;
        body_.push_back(char(s->newline));
        body_.push_back(char(s->kind));
        number(uint64_t(s->tail));
        if (s->kind != SeriesKind::Values) {
            body_.append(static_cast<const char*>(s->data), size_t(s->tail));
            return true;
        }
        for (int64_t i = 0; i < s->tail; i++)
            if (!value(series_values(s)[i])) return false;
        return true;
    }

    std::string body_;
    std::vector<const Symbol*> spellings_;
    std::unordered_map<const Symbol*, uint64_t> numbers_;
};

class Reader {
public:
    Reader(const uint8_t* bytes, size_t size, SeriesBatch& batch) : at_(bytes), end_(bytes + size), batch_(batch) {}

    bool image(Value& out) {
        uint64_t count = number();
        for (uint64_t i = 0; i < count && !bad_; i++) {
            uint64_t length = number();
            if (!has(length)) break;
            names_.push_back(intern(std::string_view(reinterpret_cast<const char*>(at_), length)));
            at_ += length;
        }
        if (!bad_) value(out);
        return !bad_ && at_ == end_;
    }

private:
    bool has(uint64_t n) {
        if (uint64_t(end_ - at_) < n) bad_ = true;
        return !bad_;
    }

    uint64_t number() {
        uint64_t n = 0;
        for (int shift = 0; shift < 64 && has(1); shift += 7) {
            uint8_t byte = *at_++;
            n |= uint64_t(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return n;
        }
        bad_ = true;
        return 0;
    }

    void value(Value& out) {
        set_unset(out);
        if (!has(1)) return;
        const auto type = TypeId(*at_++);
        if (is_any_word(type)) {
            uint64_t n = number();
            if (n < names_.size())
                set_word_symbol(out, type, names_[n], nullptr);
            else
                bad_ = true;
        } else if (is_kept_series(type)) {
            series(out, type);
        } else if (is_plain_cell(type) && has(sizeof(Value) - 1)) {
            out.type = type;
            std::memcpy(reinterpret_cast<char*>(&out) + 1, at_, sizeof(Value) - 1);
            at_ += sizeof(Value) - 1;
        } else {
            bad_ = true;
        }
    }

    void series(Value& out, TypeId type) {
        if (!has(2)) return;
        const bool newline = *at_++ != 0;
        const auto kind = SeriesKind(*at_++);
        const uint64_t length = number();
        const bool values = kind == SeriesKind::Values;
        if (bad_ || (!values && kind != SeriesKind::Text && kind != SeriesKind::Bytes) || !has(length)) {
            bad_ = true;
            return;
        }
        Series* s = batch_.make(kind, int64_t(length));
        s->newline = newline;
        set_series(out, type, s, 0);
        if (!values) {
            series_append_bytes(s, at_, int64_t(length));
            at_ += length;
            return;
        }
        // The series has room for them all: each is read into its cell.
        Value* cells = series_values(s);
        while (s->tail < int64_t(length) && !bad_) value(cells[s->tail++]);
    }

    const uint8_t* at_;
    const uint8_t* end_;
    std::vector<Symbol*> names_;
    SeriesBatch& batch_;
    bool bad_ = false;
};

}  // namespace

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
    // The series of the images read live about as long as the program, and
    // share their allocations.
    static SeriesBatch batch;
    Reader reader(bytes, size, batch);
    if (reader.image(out)) return true;
    set_unset(out);
    return false;
}

Value& load_embedded_text(Value& out, std::string_view name) {
    for (int i = 0; i < registered_count; i++) {
        const BootImage& image = registered_images[i];
        if (name == image.name && read_boot_image(out, image.bytes, image.size)) return out;
    }
    return load_text(out, embedded_text(name), nullptr);
}

}  // namespace qv
