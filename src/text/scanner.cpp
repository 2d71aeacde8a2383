// The scanner's entry points: white space and comments, the choice of a
// reader by the first character, blocks and parens, and loading a whole text.
#include "text/scanner.h"

#include <cstring>

#include "core/alloc.h"
#include "core/inline_list.h"
#include "core/series.h"
#include "core/symbol.h"
#include "text/scan_internal.h"

namespace qv {

namespace scan {

size_t token_length(const Cursor& c) {
    const char* q = c.p;
    while (q < c.end && !is_stop(*q)) ++q;
    return size_t(q - c.p);
}

void skip_space(Cursor& c) {
    while (c.p < c.end) {
        char ch = *c.p;
        if (is_space(ch)) {
            ++c.p;
        } else if (ch == ';') {
            while (c.p < c.end && *c.p != '\n' && *c.p != '\0') ++c.p;
        } else {
            return;
        }
    }
}

Value& scan_scalar(Cursor& c, Value& out) {
    char ch = c.peek();
    switch (ch) {
    case '"': return scan_quoted_string(c, out);
    case '{': return scan_braced_string(c, out);
    case '#': return scan_hash(c, out);
    case '%': return scan_file(c, out);
    case '<': return scan_tag(c, out) ? out : scan_word_like(c, out);
    case '$': return scan_money(c, out) ? out : scan_word_like(c, out);
    default: break;
    }
    if (ch == '6' && c.peek(1) == '4' && c.peek(2) == '#') return scan_base64(c, out);
    if (is_digit(ch) || is_sign(ch) || ch == '.') return scan_number(c, out) ? out : scan_word_like(c, out);
    if (is_letter(ch)) return scan_letter_token(c, out);
    return scan_word_like(c, out);
}

namespace {

Cursor cursor_at(std::string_view text, size_t pos) {
    if (pos > text.size()) pos = text.size();
    return Cursor{text.data() + pos, text.data() + text.size()};
}

bool is_closer(char c) { return c == ']' || c == ')'; }
bool is_opener(char c) { return c == '[' || c == '('; }

TypeId opened_type(char opener) { return opener == '[' ? TypeId::Block : TypeId::Paren; }

// A block or paren whose closing bracket has not been read yet.
struct OpenBlock {
    size_t first;  // where its values start on the pending stack
    TypeId type;
};

using OpenBlocks = InlineList<OpenBlock, 32>;

// Values of open blocks, one after the other. The first hundred stay in
// the list itself, on the machine stack, where the collector sees the
// series they hold; more move to a collected buffer that the list points
// to. Most texts scanned (function specs, short data) allocate nothing.
class PendingValues {
public:
    PendingValues() = default;
    PendingValues(const PendingValues&) = delete;
    PendingValues& operator=(const PendingValues&) = delete;

    std::size_t size() const { return size_; }
    const Value* from(std::size_t first) const { return data_ + first; }
    void truncate(std::size_t n) { size_ = n; }

    void push_back(const Value& v) {
        if (size_ == capacity_) grow();
        data_[size_++] = v;
    }

private:
    static constexpr std::size_t inline_count = 100;

    // The buffer doubles; a collected one is resized in place or freed
    // when it moves, not left for the collector.
    void grow() {
        std::size_t bytes = sizeof(Value) * capacity_;
        if (data_ == reinterpret_cast<Value*>(inline_)) {
            data_ = static_cast<Value*>(std::memcpy(alloc_traced(2 * bytes), inline_, bytes));
        } else {
            data_ = static_cast<Value*>(alloc_resize(data_, bytes, 2 * bytes));
        }
        capacity_ *= 2;
    }

    alignas(Value) unsigned char inline_[sizeof(Value) * inline_count];
    Value* data_ = reinterpret_cast<Value*>(inline_);
    std::size_t size_ = 0;
    std::size_t capacity_ = inline_count;
};

// Moves the values of the innermost open block into a series of their
// final size and leaves the block value in `out`.
void close_block(PendingValues& pending, OpenBlocks& open, Value& out) {
    OpenBlock block = open.back();
    open.pop_back();
    int64_t count = int64_t(pending.size() - block.first);
    Series* s = series_new(SeriesKind::Values, count);
    series_insert_values(s, 0, pending.from(block.first), count);
    pending.truncate(block.first);
    set_series(out, block.type, s, 0);
}

// Reads the values of a block or paren whose opening bracket is behind the
// cursor, up to the end marker that closes it: any closing bracket, an
// unset from #[unset], or the end of the text (which closes every open
// block). Nested blocks are kept on explicit stacks, so nesting depth costs
// heap, not machine stack, and each block is allocated once, when it closes.
void scan_block(Cursor& c, TypeId type, Value& out) {
    PendingValues pending;
    OpenBlocks open;
    open.push_back({0, type});
    Value v;
    for (;;) {
        skip_space(c);
        char ch = c.peek();
        if (is_opener(ch)) {
            ++c.p;
            open.push_back({pending.size(), opened_type(ch)});
            continue;
        }
        if (is_closer(ch)) {
            ++c.p;
        } else if (ch != '\0' && scan_scalar(c, v).type != TypeId::Unset) {
            pending.push_back(v);
            continue;
        }
        close_block(pending, open, v);
        if (open.empty()) break;
        pending.push_back(v);
    }
    out = v;
}

bool is_header_word(const Value& v) {
    static Symbol* const qelta = intern("qelta");
    return v.type == TypeId::Word && v.as.word.name->folded == qelta;
}

// A script starts with the word qelta (any case) and a header block: both
// are taken out of the loaded block and the header is handed back.
void split_header(Series* block, Value* header_out) {
    const Value* v = series_values(block);
    if (block->tail > 1 && is_header_word(v[0]) && v[1].type == TypeId::Block) {
        Value header = v[1];
        series_remove(block, 0, 2);
        if (header_out) *header_out = header;
        return;
    }
    if (header_out) set_none(*header_out);
}

}  // namespace

}  // namespace scan

using scan::Cursor;

bool is_delimiter(char c) { return scan::has_class(c, scan::Delimiter); }

void skip_space(std::string_view text, size_t* pos) {
    Cursor c = scan::cursor_at(text, *pos);
    scan::skip_space(c);
    *pos = size_t(c.p - text.data());
}

uint8_t scan_char(std::string_view text, size_t* pos) {
    Cursor c = scan::cursor_at(text, *pos);
    uint8_t ch = scan::scan_char(c);
    *pos = size_t(c.p - text.data());
    return ch;
}

Value& scan_value(Value& out, std::string_view text, size_t* pos) {
    Cursor c = scan::cursor_at(text, *pos);
    scan::skip_space(c);
    char ch = c.peek();
    if (ch == '\0') {
        set_unset(out);
    } else if (scan::is_closer(ch)) {
        ++c.p;
        set_unset(out);
    } else if (scan::is_opener(ch)) {
        ++c.p;
        scan::scan_block(c, scan::opened_type(ch), out);
    } else {
        scan::scan_scalar(c, out);
    }
    *pos = size_t(c.p - text.data());
    return out;
}

Value& load_text(Value& out, std::string_view text, Value* header_out) {
    Cursor c = scan::cursor_at(text, 0);
    scan::scan_block(c, TypeId::Block, out);
    Series* block = out.as.ser.series;
    block->newline = 1;
    scan::split_header(block, header_out);
    return out;
}

}  // namespace qv
