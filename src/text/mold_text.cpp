// Strings and the other text series (file, url, email, issue, tag), and the
// escapes of quoted text.
#include <array>

#include "text/mold_internal.h"

namespace qv {

namespace {

// The escape of every byte, or an empty sequence for bytes written as they are.
struct Escape {
    char text[3];
};

constexpr std::array<Escape, 256> escapes = [] {
    std::array<Escape, 256> table{};
    for (int c = 0; c < 32; c++) table[size_t(c)] = {{'^', char(c + 64), 0}};
    table['\n'] = {{'^', '/', 0}};
    table['\t'] = {{'^', '-', 0}};
    table['^'] = {{'^', '^', 0}};
    table[127] = {{'^', '~', 0}};
    return table;
}();

// Writes the text in runs, replacing the bytes for which `special` gives a
// replacement.
template <typename Special>
void put_with_replacements(Series* out, std::string_view chars, Special special) {
    size_t run = 0;
    for (size_t i = 0; i < chars.size(); i++) {
        std::string_view replacement = special(uint8_t(chars[i]));
        if (replacement.empty()) continue;
        mold::put(out, chars.substr(run, i - run));
        mold::put(out, replacement);
        run = i + 1;
    }
    mold::put(out, chars.substr(run));
}

struct StringCounts {
    size_t quotes = 0, line_feeds = 0;
    bool braces_unbalanced = false;
};

// Braces are balanced when they nest: equal counts are not enough, as in
// "}{", whose first brace would end the braced string early.
StringCounts count_specials(std::string_view chars) {
    StringCounts counts;
    long depth = 0;
    for (char c : chars) {
        counts.quotes += c == '"';
        counts.line_feeds += c == '\n';
        depth += (c == '{') - (c == '}');
        counts.braces_unbalanced |= depth < 0;
    }
    counts.braces_unbalanced |= depth != 0;
    return counts;
}

// Braced strings keep line feeds and tabs as they are; braces are escaped
// only when unbalanced, since balanced ones read back by nesting.
void put_braced(Series* out, std::string_view chars, bool escape_braces) {
    mold::put(out, '{');
    put_with_replacements(out, chars, [escape_braces](uint8_t c) -> std::string_view {
        if (c == '^') return "^^";
        if (escape_braces && c == '{') return "^{";
        if (escape_braces && c == '}') return "^}";
        return {};
    });
    mold::put(out, '}');
}

// How each text type is framed; a string molds by its own rules.
struct TextFrame {
    TypeId type;
    std::string_view mold_open, mold_close, form_open, form_close;
};

constexpr TextFrame text_frames[] = {
    {TypeId::String, "", "", "", ""},
    {TypeId::File, "%", "", "", ""},
    {TypeId::Url, "", "", "", ""},
    {TypeId::Email, "", "", "", ""},
    {TypeId::Issue, "#", "", "", ""},
    {TypeId::Tag, "<", ">", "<", ">"},
};

const TextFrame& frame_of(TypeId type) {
    for (const TextFrame& frame : text_frames)
        if (frame.type == type) return frame;
    return text_frames[0];
}

}  // namespace

void mold_char_escape(Series* out, uint8_t c) {
    const Escape& escape = escapes[c];
    if (escape.text[0])
        mold::put(out, std::string_view(escape.text, 2));
    else
        mold::put(out, char(c));
}

namespace mold {

void put_escaped(Series* out, std::string_view chars) {
    put_with_replacements(out, chars, [](uint8_t c) {
        const Escape& escape = escapes[c];
        return std::string_view(escape.text, escape.text[0] ? 2 : 0);
    });
}

// Short strings without quotes and with few line breaks are quoted; all
// others are braced, which needs no escape for quotes and line feeds.
void mold_string_chars(Series* out, std::string_view chars) {
    StringCounts counts = count_specials(chars);
    if (chars.size() <= 50 && counts.quotes == 0 && counts.line_feeds < 3) {
        put(out, '"');
        put_escaped(out, chars);
        put(out, '"');
        return;
    }
    put_braced(out, chars, counts.braces_unbalanced);
}

void mold_any_string(Series* out, const Value& v, MoldMode mode) {
    std::string_view chars = chars_of(v);
    if (mode == MoldMode::Mold && v.type == TypeId::String) {
        mold_string_chars(out, chars);
        return;
    }
    const TextFrame& frame = frame_of(v.type);
    if (mode == MoldMode::Mold) {
        put(out, frame.mold_open);
        put_escaped(out, chars);
        put(out, frame.mold_close);
    } else {
        put(out, frame.form_open);
        put(out, chars);
        put(out, frame.form_close);
    }
}

}  // namespace mold

}  // namespace qv
