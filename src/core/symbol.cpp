#include "core/symbol.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>

namespace qv {

namespace {

// Symbols never die and point at nothing collected, so they live outside the
// collected heap; the deque keeps their addresses stable.
struct SymbolTable {
    std::unordered_map<std::string_view, Symbol*> by_text;
    std::deque<Symbol> symbols;
};

SymbolTable& table() {
    static SymbolTable* t = [] {
        auto* fresh = new SymbolTable();
        fresh->by_text.reserve(4096);
        return fresh;
    }();
    return *t;
}

char fold_char(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool has_upper(std::string_view text) {
    for (char c : text)
        if (c >= 'A' && c <= 'Z') return true;
    return false;
}

Symbol* add_symbol(SymbolTable& t, std::string_view text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    Symbol& s = t.symbols.emplace_back();
    s.text = copy;
    s.length = uint32_t(text.size());
    s.id = uint32_t(t.symbols.size() - 1);
    s.folded = &s;
    t.by_text.emplace(std::string_view(copy, text.size()), &s);
    return &s;
}

}  // namespace

Symbol* intern(std::string_view text) {
    SymbolTable& t = table();
    auto it = t.by_text.find(text);
    if (it != t.by_text.end()) return it->second;
    if (!has_upper(text)) return add_symbol(t, text);
    std::string lower(text);
    for (char& c : lower) c = fold_char(c);
    Symbol* folded = intern(lower);
    Symbol* s = add_symbol(t, text);
    s->folded = folded;
    return s;
}

uint32_t symbol_count() { return uint32_t(table().symbols.size()); }

}  // namespace qv
