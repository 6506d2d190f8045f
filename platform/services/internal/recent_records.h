#pragma once
// RecentRecords: what a service stand-in keeps of what it was sent, for tests to read back: the
// latest Limit entries, oldest first, in a ring whose room is taken whole on the first entry. A
// game left running for hours sends events all along; keeping every one would grow without end,
// and a list that fills only after hours still grows through them. Events come hundreds an hour
// (kEventLimit); ad revenue about ten an hour, so its lists keep fewer (kRevenueLimit) and are
// full within the first hour of play. Not thread-safe: the owning service holds its lock around it.

#include <cstddef>
#include <utility>
#include <vector>

namespace platform::internal {

// Room of the event lists: the analytics kit sends its first hundred queued events at once.
inline constexpr std::size_t kEventLimit = 128;
// Room of the ad revenue lists: what a test reads back of them.
inline constexpr std::size_t kRevenueLimit = 8;

template <class T, std::size_t Limit = kEventLimit>
class RecentRecords {
public:
    static constexpr std::size_t kLimit = Limit;

    void Add(T entry) {
        if (entries_.size() < kLimit) {
            if (entries_.empty()) entries_.reserve(kLimit);
            entries_.push_back(std::move(entry));
            return;
        }
        entries_[oldest_] = std::move(entry);
        oldest_ = (oldest_ + 1) % kLimit;
    }
    // Oldest first.
    std::vector<T> Items() const {
        std::vector<T> items;
        items.reserve(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i) items.push_back(entries_[(oldest_ + i) % entries_.size()]);
        return items;
    }
    // Visits each entry, oldest first.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t i = 0; i < entries_.size(); ++i) visit(entries_[(oldest_ + i) % entries_.size()]);
    }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<T> entries_;
    std::size_t oldest_ = 0;  // where the next entry goes once the ring is full
};

}  // namespace platform::internal
