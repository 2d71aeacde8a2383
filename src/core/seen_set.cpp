/*
 * Moves a set, switches its inline list to a hash table, doubles that table and frees it.
 */
#include "core/seen_set.h"

#include <cstdlib>
#include <cstring>

namespace qv {

namespace {

const void** empty_table(std::size_t slots) {
    auto* table = static_cast<const void**>(std::calloc(slots, sizeof(const void*)));
    if (!table) std::abort();
    return table;
}

}  // namespace

SeenSet& SeenSet::operator=(SeenSet&& other) noexcept {
    if (this == &other) return *this;
    release();
    count_ = other.count_;
    // A set with no table keeps its entries in the inline list, which must be copied; a table is
    // just taken over.
    if (!other.table_) std::memcpy(static_cast<void*>(list_), other.list_, sizeof(const void*) * count_);
    table_ = other.table_;
    mask_ = other.mask_;
    other.table_ = nullptr;
    other.count_ = 0;
    other.mask_ = 0;
    return *this;
}

void SeenSet::release() {
    std::free(table_);
    table_ = nullptr;
}

void SeenSet::move_to_table() {
    // The 32 listed entries go into 128 slots, a quarter full, so inserts can follow before the
    // half-full doubling.
    mask_ = 4 * list_length - 1;
    table_ = empty_table(mask_ + 1);
    for (std::size_t i = 0; i < count_; i++) *slot(list_[i]) = list_[i];
}

void SeenSet::grow() {
    const void** old = table_;
    std::size_t old_slots = mask_ + 1;
    mask_ = 2 * old_slots - 1;
    table_ = empty_table(mask_ + 1);
    for (std::size_t i = 0; i < old_slots; i++)
        if (old[i]) *slot(old[i]) = old[i];
    std::free(old);
}

}  // namespace qv
