// A list for the short-lived bookkeeping of walks over blocks: its first N
// items live inside the list itself (usually on the machine stack, where the
// collector sees them) and only longer lists move on to the heap. Most walks
// stay within N and so allocate nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "core/alloc.h"

namespace qv {

template <typename T, std::size_t N>
class InlineList {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](std::size_t i) { return i < N ? items_[i] : more_[i - N]; }
    const T& operator[](std::size_t i) const { return i < N ? items_[i] : more_[i - N]; }
    T& back() { return (*this)[size_ - 1]; }

    void push_back(const T& item) {
        if (size_ < N)
            items_[size_] = item;
        else
            more_.push_back(item);
        size_++;
    }

    void pop_back() {
        size_--;
        if (size_ >= N) more_.pop_back();
    }

private:
    T items_[N];
    std::size_t size_ = 0;
    std::vector<T, TracedAllocator<T>> more_;
};

}  // namespace qv
