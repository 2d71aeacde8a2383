// Text-like tokens: quoted and braced strings with their escapes, the forms
// that start with "#", base-64 binaries, files and tags.
#include <algorithm>
#include <array>

#include "core/series.h"
#include "text/scan_internal.h"

namespace qv::scan {

namespace {

// The character that "^" followed by a byte stands for ("^(" aside).
constexpr std::array<uint8_t, 256> make_escapes() {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = uint8_t(c);
    for (int c = '@'; c <= '_'; ++c) t[c] = uint8_t(c - '@');
    for (int c = 'a'; c <= 'z'; ++c) t[c] = uint8_t(c - '`');
    t['"'] = '"';
    t['-'] = '\t';
    t['/'] = '\n';
    t['^'] = '^';
    t['{'] = '{';
    t['}'] = '}';
    t['~'] = 127;
    return t;
}

constexpr std::array<uint8_t, 256> escapes = make_escapes();

struct NamedChar {
    std::string_view name;
    uint8_t code;
};

constexpr NamedChar named_chars[] = {
    {"null", 0}, {"back", 8}, {"tab", 9},    {"line", 10}, {"page", 12},
    {"esc", 27}, {"del", 127}, {"space", 32}, {"cr", 13},
};

constexpr size_t paren_escape_max = 14;

bool same_folded(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lower(x) == lower(y);
           });
}

// The code named between "^(" and ")": hex digits (kept to 8 bits) or a
// name; -1 when it is neither.
int paren_escape_code(std::string_view inner) {
    if (std::all_of(inner.begin(), inner.end(), is_hex_digit)) {
        int code = 0;
        for (char ch : inner) code = ((code << 4) | hex_value(ch)) & 0xFF;
        return code;
    }
    for (const NamedChar& named : named_chars)
        if (same_folded(inner, named.name)) return named.code;
    return -1;
}

// After "^(": a known code moves past the ")"; anything else is the "("
// itself, and the text after it is read as ordinary characters.
uint8_t scan_paren_escape(Cursor& c) {
    size_t len = 0;
    while (len <= paren_escape_max && c.peek(len) != ')' && c.peek(len) != '\0') ++len;
    if (len > paren_escape_max || c.peek(len) != ')') return '(';
    int code = paren_escape_code(std::string_view(c.p, len));
    if (code < 0) return '(';
    c.p += len + 1;
    return uint8_t(code);
}

// How many bytes from the cursor on come before the first for which
// `stops` holds (or the end).
template <typename Stops>
int64_t run_length(const Cursor& c, Stops stops) {
    const char* q = c.p;
    while (q < c.end && !stops(*q)) ++q;
    return q - c.p;
}

// Appends those bytes and moves the cursor past them.
void append_bytes(Cursor& c, Series* s, int64_t n) {
    series_append_bytes(s, c.p, n);
    c.p += n;
}

template <typename Stops>
void append_run(Cursor& c, Series* s, Stops stops) {
    append_bytes(c, s, run_length(c, stops));
}

Value& scan_char_literal(Cursor& c, Value& out) {
    c.p += 2;
    if (c.peek() == '"') {
        ++c.p;
        return set_char(out, 0);
    }
    uint8_t ch = scan_char(c);
    if (c.peek() == '"') ++c.p;
    return set_char(out, ch);
}

Value& scan_hex_binary(Cursor& c, Value& out) {
    c.p += 2;
    Series* s = series_new(SeriesKind::Bytes, 16);
    for (char ch = c.peek(); ch != '\0' && ch != '}'; ch = c.peek()) {
        ++c.p;
        int high = hex_value(ch);
        if (high < 0) continue;
        int low = hex_value(c.peek());
        if (low < 0) {
            series_append_byte(s, uint8_t(high));
        } else {
            ++c.p;
            series_append_byte(s, uint8_t(high << 4 | low));
        }
    }
    if (c.peek() == '}') ++c.p;
    return set_series(out, TypeId::Binary, s, 0);
}

constexpr size_t construct_max = 30;

// #[none], #[true], #[false] and #[unset]; any other text is an issue.
Value& scan_construct(Cursor& c, Value& out) {
    c.p += 2;
    size_t n = 0;
    while (n < construct_max && c.peek(n) != ']' && c.peek(n) != '\0') ++n;
    std::string_view text(c.p, n);
    c.p += n;
    if (c.peek() == ']') ++c.p;
    if (text == "none") return set_none(out);
    if (text == "true") return set_logic(out, 1);
    if (text == "false") return set_logic(out, 0);
    if (text == "unset") return set_unset(out);
    return make_text(out, TypeId::Issue, text);
}

constexpr size_t issue_max = 60;

// An issue, or a colour tuple when it is exactly six hex digits. A longer
// run is cut, and the rest is read as the next value.
Value& scan_issue(Cursor& c, Value& out) {
    ++c.p;
    std::string_view text(c.p, std::min(token_length(c), issue_max));
    c.p += text.size();
    if (text.size() == 6 && std::all_of(text.begin(), text.end(), is_hex_digit)) {
        auto part = [&](size_t i) { return uint8_t(hex_value(text[i]) << 4 | hex_value(text[i + 1])); };
        return set_tuple(out, part(0), part(2), part(4), 255);
    }
    return make_text(out, TypeId::Issue, text);
}

int base64_value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

constexpr size_t file_max = 510;

}  // namespace

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

uint8_t scan_char(Cursor& c) {
    char ch = c.peek();
    if (ch == '\0') return 0;
    ++c.p;
    if (ch != '^') return uint8_t(ch);
    char escaped = c.peek();
    if (escaped == '\0') return '^';  // a caret that ends the text stands for itself
    ++c.p;
    return escaped == '(' ? scan_paren_escape(c) : escapes[uint8_t(escaped)];
}

// The string is made with room for its text up to the first escape, most
// often all of it.
Value& scan_quoted_string(Cursor& c, Value& out) {
    ++c.p;
    auto stops = [](char ch) { return ch == '"' || ch == '^' || ch == '\0'; };
    int64_t first = run_length(c, stops);
    Series* s = series_new(SeriesKind::Text, first);
    append_bytes(c, s, first);
    while (c.peek() == '^') {
        series_append_byte(s, scan_char(c));
        append_run(c, s, stops);
    }
    if (c.peek() == '"') ++c.p;
    return set_series(out, TypeId::String, s, 0);
}

Value& scan_braced_string(Cursor& c, Value& out) {
    ++c.p;
    Series* s = series_new(SeriesKind::Text, 32);
    size_t depth = 1;
    for (;;) {
        append_run(c, s, [](char ch) { return ch == '{' || ch == '}' || ch == '^' || ch == '\0'; });
        char ch = c.peek();
        if (ch == '\0') break;
        if (ch == '^') {
            series_append_byte(s, scan_char(c));
            continue;
        }
        ++c.p;
        depth += ch == '{' ? 1 : -1;
        if (depth == 0) break;
        series_append_byte(s, uint8_t(ch));
    }
    return set_series(out, TypeId::String, s, 0);
}

Value& scan_hash(Cursor& c, Value& out) {
    switch (c.peek(1)) {
    case '"': return scan_char_literal(c, out);
    case '{': return scan_hex_binary(c, out);
    case '[': return scan_construct(c, out);
    default: return scan_issue(c, out);
    }
}

// Six bits per base-64 character, most significant first; everything that
// is not one (padding, white space) is skipped. A closing brace is consumed,
// and so is a closing double quote when one opened the data; otherwise a
// quote only ends it.
Value& scan_base64(Cursor& c, Value& out) {
    c.p += 3;
    bool quoted = c.peek() == '"';
    if (c.peek() == '{' || quoted) ++c.p;
    Series* s = series_new(SeriesKind::Bytes, 64);
    uint32_t bits = 0;
    int pending = 0;
    for (char ch = c.peek(); ch != '\0' && ch != '"'; ch = c.peek()) {
        ++c.p;
        if (ch == '}') break;
        int v = base64_value(ch);
        if (v < 0) continue;
        bits = ((bits << 6) | uint32_t(v)) & 0x3FFF;
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            series_append_byte(s, uint8_t(bits >> pending));
        }
    }
    if (quoted && c.peek() == '"') ++c.p;
    return set_series(out, TypeId::Binary, s, 0);
}

Value& scan_file(Cursor& c, Value& out) {
    ++c.p;
    std::string_view text(c.p, std::min(token_length(c), file_max));
    c.p += text.size();
    return make_text(out, TypeId::File, text);
}

bool scan_tag(Cursor& c, Value& out) {
    char next = c.peek(1);
    if (next == '\0' || is_space(next) || next == '=' || next == '>') return false;
    const char* from = c.p + 1;
    if (!c.tag_close || c.tag_close < from) {
        const char* q = from;
        while (q < c.end && *q != '>' && *q != '\0') ++q;
        c.tag_close = q;
    }
    if (c.tag_close == c.end || *c.tag_close != '>') return false;
    make_text(out, TypeId::Tag, std::string_view(from, size_t(c.tag_close - from)));
    c.p = c.tag_close + 1;
    return true;
}

}  // namespace qv::scan
