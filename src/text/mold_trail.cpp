// The molder's nesting state: the depth that drives indentation, and the
// trail of containers being molded that cuts cycles.
//
// The trail is a hash set rather than a stack that is scanned: molding a
// block nested n deep would otherwise cost n² comparisons. It is not capped
// either: a container that turns up again inside itself would be molded
// forever, however deep the repeat lies.
#include <bit>
#include <vector>

#include "text/mold_internal.h"

namespace qv::mold {

int mold_depth = 0;

namespace {

// Open addressing with linear probing; removal shifts the following run
// back, so there are no tombstones.
class PointerSet {
public:
    bool insert(const void* p) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        size_t i = home(p);
        for (; slots_[i]; i = next(i))
            if (slots_[i] == p) return false;
        slots_[i] = p;
        count_++;
        return true;
    }

    void erase(const void* p) {
        size_t i = home(p);
        while (slots_[i] != p) {
            if (!slots_[i]) return;
            i = next(i);
        }
        for (size_t j = next(i); slots_[j]; j = next(j)) {
            size_t k = home(slots_[j]);
            bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
            if (stays) continue;
            slots_[i] = slots_[j];
            i = j;
        }
        slots_[i] = nullptr;
        count_--;
    }

private:
    size_t home(const void* p) const {
        return size_t((uint64_t(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    size_t next(size_t i) const { return (i + 1) & (slots_.size() - 1); }

    void grow() {
        std::vector<const void*> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, nullptr);
        shift_ = 64 - std::countr_zero(slots_.size());
        count_ = 0;
        for (const void* p : old)
            if (p) insert(p);
    }

    // Only compared, never followed: every container here is also reachable
    // from the value being molded.
    std::vector<const void*> slots_;
    size_t count_ = 0;
    int shift_ = 64;
};

PointerSet trail;

}  // namespace

TrailScope::TrailScope(const void* container)
    : container_(container), entered_(!container || trail.insert(container)) {}

TrailScope::~TrailScope() {
    if (entered_ && container_) trail.erase(container_);
}

}  // namespace qv::mold
