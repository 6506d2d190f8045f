#pragma once
// RecentRecords: what a service stand-in keeps of what it was sent, for tests and the debug view
// to read back: the latest kLimit entries, oldest first. A game left running for hours sends
// events all along; keeping every one would grow without end. Not thread-safe: the owning
// service holds its lock around it.

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace platform::internal {

template <class T>
class RecentRecords {
public:
    static constexpr std::size_t kLimit = 1000;

    void Add(T entry) {
        if (entries_.size() == kLimit) entries_.pop_front();
        entries_.push_back(std::move(entry));
    }
    std::vector<T> Items() const { return {entries_.begin(), entries_.end()}; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }

private:
    std::deque<T> entries_;
};

}  // namespace platform::internal
