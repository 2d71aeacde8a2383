#include "core/symbol.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace qv {

namespace {

// Symbols never die and point at nothing collected, so they live outside the
// collected heap, in blocks that are never given back: a symbol and its
// spelling keep their addresses for the life of the program.
class Arena {
public:
    // Room for n bytes aligned for a symbol.
    void* take(size_t n) {
        n = (n + alignof(Symbol) - 1) & ~(alignof(Symbol) - 1);
        if (n > block_bytes / 4) return checked(std::malloc(n));
        if (used_ + n > block_bytes) {
            block_ = static_cast<char*>(checked(std::malloc(block_bytes)));
            used_ = 0;
        }
        void* p = block_ + used_;
        used_ += n;
        return p;
    }

private:
    static constexpr size_t block_bytes = size_t(64) << 10;
    static void* checked(void* p) {
        if (!p) std::abort();
        return p;
    }
    char* block_ = nullptr;
    size_t used_ = block_bytes;
};

// The n (under eight) bytes at p as one word, read in at most two loads
// that may overlap (the length is hashed apart).
uint64_t last_bytes(const char* p, size_t n) {
    if (n >= 4) {
        uint32_t first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        return uint64_t(first) << 32 | last;
    }
    if (n == 0) return 0;
    return uint64_t(uint8_t(p[0])) << 16 | uint64_t(uint8_t(p[n / 2])) << 8 | uint8_t(p[n - 1]);
}

// Spellings are found by hashing with open addressing (linear probing, at
// most half full). The hash is keyed at random per process, so that text
// read from outside cannot be chosen to make every spelling collide.
class SymbolTable {
public:
    SymbolTable() : key_(random_key()), slots_(empty_slots(initial_slots)), mask_(initial_slots - 1) {}

    uint32_t count() const { return count_; }

    Symbol* find(std::string_view text, uint64_t hash) const {
        for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Symbol* s = slots_[i];
            if (!s || (s->length == text.size() && (text.empty() || std::memcmp(s->text, text.data(), text.size()) == 0)))
                return s;
        }
    }

    Symbol* add(std::string_view text, uint64_t hash) {
        auto* copy = static_cast<char*>(arena_.take(text.size() + 1));
        if (!text.empty()) std::memcpy(copy, text.data(), text.size());
        copy[text.size()] = '\0';
        auto* s = static_cast<Symbol*>(arena_.take(sizeof(Symbol)));
        *s = Symbol{copy, uint32_t(text.size()), count_++, s};
        if (2 * count_ > mask_) grow();
        place(s, hash);
        return s;
    }

    uint64_t hash(std::string_view text) const {
        constexpr uint64_t mix = 0xff51afd7ed558ccdull;
        uint64_t h = key_ ^ (text.size() * mix);
        size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            h = (h ^ word) * mix;
            h ^= h >> 32;
        }
        h = (h ^ last_bytes(text.data() + i, text.size() - i)) * mix;
        return h ^ (h >> 29);
    }

private:
    // Start-up interns about a thousand spellings; the table doubles at half
    // full, so a program with a thousand words of its own grows it once.
    static constexpr size_t initial_slots = 4096;

    static Symbol** empty_slots(size_t n) {
        auto* slots = static_cast<Symbol**>(std::calloc(n, sizeof(Symbol*)));
        if (!slots) std::abort();
        return slots;
    }

    static uint64_t random_key() {
        uint64_t here = uint64_t(reinterpret_cast<uintptr_t>(&initial_slots));
        return (here ^ uint64_t(std::time(nullptr)) ^ uint64_t(std::clock())) * 0x9E3779B97F4A7C15ull;
    }

    void place(Symbol* s, uint64_t hash) {
        size_t i = hash & mask_;
        while (slots_[i]) i = (i + 1) & mask_;
        slots_[i] = s;
    }

    void grow() {
        Symbol** old = slots_;
        size_t old_count = mask_ + 1;
        slots_ = empty_slots(2 * old_count);
        mask_ = 2 * old_count - 1;
        for (size_t i = 0; i < old_count; i++)
            if (old[i]) place(old[i], hash(std::string_view(old[i]->text, old[i]->length)));
        std::free(old);
    }

    uint64_t key_;
    Symbol** slots_;
    size_t mask_;
    uint32_t count_ = 0;
    Arena arena_;
};

SymbolTable& table() {
    static SymbolTable* t = new SymbolTable();
    return *t;
}

char fold_char(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool has_upper(std::string_view text) {
    for (char c : text)
        if (c >= 'A' && c <= 'Z') return true;
    return false;
}

Symbol* folded_twin(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = fold_char(c);
    return intern(lower);
}

}  // namespace

Symbol* intern(std::string_view text) {
    SymbolTable& t = table();
    uint64_t hash = t.hash(text);
    if (Symbol* found = t.find(text, hash)) return found;
    if (!has_upper(text)) return t.add(text, hash);
    Symbol* folded = folded_twin(text);
    Symbol* s = t.add(text, hash);
    s->folded = folded;
    return s;
}

uint32_t symbol_count() { return table().count(); }

}  // namespace qv
