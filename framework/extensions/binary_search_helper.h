// BinarySearchHelper: finds an element of a list by a yes-or-no predicate, probing from the
// middle outward.
//
//   int i = BinarySearchHelper::BinarySearch(cards, isEpic, byRarity);       // -1 when none
//   std::vector<Card> epics = BinarySearchHelper::BinarySearchFindAll(cards, isEpic, byRarity);
//   Card c = BinarySearchHelper::Find(cards, isEpic);                        // Card{} when none
//
// A predicate gives no direction, so a halving search could step past the only match. The
// probing here visits ranges breadth first: the middle of the whole list, then the middles of
// its lower and upper halves, and so on, until every element has been probed. The first match in
// that order is the result: the middle element when it matches, and never "not found" while some
// element matches. `comparison` is a strict weak order (a < b); FindAll sorts the list with it.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class BinarySearchHelper {
public:
    template <class T>
    using Match = std::function<bool(const T&)>;
    template <class T>
    using Comparison = std::function<bool(const T&, const T&)>;

    // The index of an element found by `match` (probing above), or -1. The list is not sorted.
    template <class T>
    static int BinarySearch(const std::vector<T>& list, const Match<T>& match, const Comparison<T>& comparison) {
        (void)comparison;  // the probing needs no order; FindAll sorts by it first
        return Probe(list, match);
    }

    // Sorts `list` in place by `comparison`, finds one element by `match` and returns the run of
    // neighbouring elements around it that satisfy `match`, in the list's order; empty when none.
    template <class T>
    static std::vector<T> BinarySearchFindAll(std::vector<T>& list, const Match<T>& match,
                                              const Comparison<T>& comparison) {
        std::sort(list.begin(), list.end(), comparison);
        const int found = BinarySearch(list, match, comparison);
        if (found < 0) return {};
        int first = found;
        while (first > 0 && match(list[first - 1])) --first;
        int last = found;
        while (last + 1 < static_cast<int>(list.size()) && match(list[last + 1])) ++last;
        return std::vector<T>(list.begin() + first, list.begin() + last + 1);
    }

    // The element found by BinarySearchInternal, or T{}.
    template <class T>
    static T Find(const std::vector<T>& list, const Match<T>& match) {
        return BinarySearchInternal(list, match);
    }

    // The element found by `match` (probing above), or T{}.
    template <class T>
    static T BinarySearchInternal(const std::vector<T>& list, const Match<T>& match) {
        const int found = Probe(list, match);
        return found < 0 ? T{} : list[found];
    }

private:
    template <class T>
    static int Probe(const std::vector<T>& list, const Match<T>& match) {
        std::deque<std::pair<int, int>> ranges;
        if (!list.empty()) ranges.emplace_back(0, static_cast<int>(list.size()) - 1);
        while (!ranges.empty()) {
            auto [low, high] = ranges.front();
            ranges.pop_front();
            const int mid = low + (high - low) / 2;
            if (match(list[mid])) return mid;
            if (low <= mid - 1) ranges.emplace_back(low, mid - 1);
            if (mid + 1 <= high) ranges.emplace_back(mid + 1, high);
        }
        return -1;
    }
};
