// The series (or other records) a walk over nested blocks has met already.
// Most walks meet a handful, so a short list is searched first; past that,
// a table found by hashing (open addressing, at most half full) holds them
// all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace qv {

class SeenSet {
public:
    SeenSet() = default;
    SeenSet(SeenSet&& other) noexcept { *this = std::move(other); }
    SeenSet& operator=(SeenSet&& other) noexcept;
    SeenSet(const SeenSet&) = delete;
    SeenSet& operator=(const SeenSet&) = delete;
    ~SeenSet() {
        if (table_) release();
    }

    // Adds p (not null); false when it was there already.
    bool insert(const void* p) {
        if (!table_) {
            for (std::size_t i = 0; i < count_; i++)
                if (list_[i] == p) return false;
            if (count_ < list_length) {
                list_[count_++] = p;
                return true;
            }
            move_to_table();
        }
        return insert_hashed(p);
    }

    bool contains(const void* p) const {
        if (table_) return *slot(p) != nullptr;
        for (std::size_t i = 0; i < count_; i++)
            if (list_[i] == p) return true;
        return false;
    }

private:
    static constexpr std::size_t list_length = 32;

    // Where p is in the table, or the empty slot where it would go.
    const void** slot(const void* p) const {
        std::size_t i = std::size_t((uintptr_t(p) >> 4) * 0x9E3779B97F4A7C15ull >> 20) & mask_;
        while (table_[i] && table_[i] != p) i = (i + 1) & mask_;
        return &table_[i];
    }

    bool insert_hashed(const void* p) {
        const void** at = slot(p);
        if (*at) return false;
        *at = p;
        if (2 * ++count_ > mask_) grow();
        return true;
    }

    void move_to_table();
    void grow();
    void release();

    // Filled up to count_ until the table takes over.
    const void* list_[list_length];
    std::size_t count_ = 0;
    const void** table_ = nullptr;
    std::size_t mask_ = 0;
};

}  // namespace qv
