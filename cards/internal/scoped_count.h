// ScopedCount: counts a running routine in `count` for as long as its frame lives, so a routine
// stopped half way (its object hidden) is no longer counted.
#pragma once

namespace cards_internal {

class ScopedCount {
public:
    explicit ScopedCount(int& count) : count_(count) { ++count_; }
    ~ScopedCount() { --count_; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

private:
    int& count_;
};

}  // namespace cards_internal
