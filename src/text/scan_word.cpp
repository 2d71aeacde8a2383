// Word-like tokens: words of every kind, refinements, paths, and the URLs
// and e-mail addresses that start with a letter.
#include <algorithm>

#include "core/series.h"
#include "text/scan_internal.h"

namespace qv::scan {

namespace {

constexpr size_t word_max = 510;  // longer tokens keep only their head
constexpr size_t url_max = 500;   // a URL is shorter than this

// A token's kind as its prefix and suffix tell it, and the text left once
// a leading ' or : and a trailing : are taken off.
struct WordForm {
    std::string_view kept;
    TypeId word;
    TypeId path;
};

// `token` has at least two characters. A token starting with "::" has no prefix.
WordForm word_form(std::string_view token) {
    WordForm form{token, TypeId::Word, TypeId::Path};
    if (token[0] == '\'') form = {token.substr(1), TypeId::LitWord, TypeId::LitPath};
    if (token[0] == ':' && token[1] != ':') form = {token.substr(1), TypeId::GetWord, TypeId::GetPath};
    if (!form.kept.empty() && form.kept.back() == ':') {
        form.kept.remove_suffix(1);
        form.word = TypeId::SetWord;
        if (form.path == TypeId::Path) form.path = TypeId::SetPath;
    }
    return form;
}

bool is_path_text(std::string_view kept) {
    return !kept.empty() && kept[0] != '/' && kept.find('/') != std::string_view::npos;
}

bool is_refinement(std::string_view token) {
    return token[0] == '/' && (is_letter(token[1]) || token[1] == '_');
}

// Splits at every '/', dropping empty segments.
Value& make_path(Value& out, TypeId type, std::string_view kept) {
    Series* s = series_new(SeriesKind::Values, int64_t(std::count(kept.begin(), kept.end(), '/')) + 1);
    Value segment;
    for (size_t start = 0; start < kept.size();) {
        size_t slash = std::min(kept.find('/', start), kept.size());
        if (slash > start) series_append_value(s, scan_path_segment(segment, kept.substr(start, slash - start)));
        start = slash + 1;
    }
    return set_series(out, type, s, 0);
}

Value& classify_word(Value& out, std::string_view token) {
    if (token.size() == 1) return set_word(out, TypeId::Word, token);
    WordForm form = word_form(token);
    if (is_path_text(form.kept)) return make_path(out, form.path, form.kept);
    if (form.word == TypeId::Word && is_refinement(token)) return set_word(out, TypeId::Refinement, token.substr(1));
    return set_word(out, form.word, form.kept);
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), is_digit);
}

}  // namespace

Value& scan_path_segment(Value& out, std::string_view text) {
    if (text.empty()) return set_word(out, TypeId::Word, text);
    char first = text[0];
    if (first == ':') return set_word(out, TypeId::GetWord, text.substr(1));
    if (first == '\'') {
        return text.size() == 1 ? set_word(out, TypeId::Word, text) : set_word(out, TypeId::LitWord, text.substr(1));
    }
    std::string_view digits = is_sign(first) ? text.substr(1) : text;
    if (all_digits(digits)) return set_integer(out, saturated_integer(digits, first == '-'));
    return set_word(out, TypeId::Word, text);
}

namespace {

// The n characters at the cursor as a word-like token.
Value& take_word_like(Cursor& c, size_t n, Value& out) {
    if (n == 0) {  // a character no reader takes (a stray '}')
        if (!c.at_end()) ++c.p;
        return set_none(out);
    }
    std::string_view token(c.p, std::min(n, word_max));
    c.p += n;
    return classify_word(out, token);
}

}  // namespace

Value& scan_word_like(Cursor& c, Value& out) { return take_word_like(c, token_length(c), out); }

// The token is read once, noting the classes of its characters: a colon
// may make it a URL, an at sign an e-mail address.
Value& scan_letter_token(Cursor& c, Value& out) {
    const char* q = c.p;
    uint8_t seen = 0;
    for (; q < c.end; ++q) {
        uint8_t cls = char_classes[uint8_t(*q)];
        if (cls & Stop) break;
        seen |= cls;
    }
    std::string_view token(c.p, size_t(q - c.p));
    if ((seen & Colon) && token.size() < url_max && token.find("://") != std::string_view::npos) {
        c.p += token.size();
        return make_text(out, TypeId::Url, token);
    }
    if (seen & At) {
        c.p += token.size();
        return make_text(out, TypeId::Email, token);
    }
    return take_word_like(c, token.size(), out);
}

}  // namespace qv::scan
