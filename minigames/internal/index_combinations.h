// ForEachIndexCombination: every choice of k increasing indexes out of 0..n-1, in lexicographic
// order, handed to `visit` as a span. The mini-game choice searches (class lists, plain numbers)
// walk it. k < 0 or k > n visits nothing; k = 0 visits the empty choice once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace MiniGameInternal {

template <class Visit>
void ForEachIndexCombination(int32_t n, int32_t k, Visit&& visit) {
    if (k < 0 || k > n) return;
    // The odometer of k increasing indexes.
    std::vector<int32_t> index(static_cast<std::size_t>(k));
    for (int32_t i = 0; i < k; ++i) index[static_cast<std::size_t>(i)] = i;
    while (true) {
        visit(std::span<const int32_t>(index));
        int32_t pos = k - 1;
        while (pos >= 0 && index[static_cast<std::size_t>(pos)] == n - k + pos) --pos;
        if (pos < 0) return;
        ++index[static_cast<std::size_t>(pos)];
        for (int32_t i = pos + 1; i < k; ++i) index[static_cast<std::size_t>(i)] = index[static_cast<std::size_t>(i - 1)] + 1;
    }
}

}  // namespace MiniGameInternal
