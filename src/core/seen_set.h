// The series (or other records) a walk over nested blocks has met already.
// Most walks meet a handful, so a short list is searched first and a hash
// set takes over when it grows.
#pragma once

#include <cstddef>
#include <unordered_set>

namespace qv {

class SeenSet {
public:
    // Adds p; false when it was there already.
    bool insert(const void* p) {
        if (contains(p)) return false;
        if (!set_.empty()) {
            set_.insert(p);
            return true;
        }
        list_[count_++] = p;
        if (count_ > list_length) set_.insert(list_, list_ + count_);
        return true;
    }

    bool contains(const void* p) const {
        if (!set_.empty()) return set_.count(p) != 0;
        for (std::size_t i = 0; i < count_; i++)
            if (list_[i] == p) return true;
        return false;
    }

private:
    static constexpr std::size_t list_length = 32;
    // Filled up to count_; once it overflows, the set holds everything.
    const void* list_[list_length + 1];
    std::size_t count_ = 0;
    std::unordered_set<const void*> set_;
};

}  // namespace qv
