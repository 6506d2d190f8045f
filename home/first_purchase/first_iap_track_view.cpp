/*
 * Builds the whole View in one pass with early returns: no cells, offer not taken, track finished,
 * and last the partly collected case. The result depends on the arguments alone.
 */
#include "home/first_purchase/first_iap_track_view.h"

#include <algorithm>

namespace FirstIAPTrackView {

View Compute(int cells, bool taken, int collected, int allowance) {
    View view;
    if (cells <= 0) return view;
    view.cells.assign(static_cast<std::size_t>(cells), CellState::Locked);
    if (!taken) {
        view.showBuy = true;
        return view;
    }
    view.showClaim = true;
    if (collected >= 3) {
        view.bar = 1;
        std::fill(view.cells.begin(), view.cells.end(), CellState::Collected);
        return view;
    }
    const int c = std::clamp(collected, 0, cells);
    // Claimable cells stop at the last cell: with 3 cells, 1 collected and an allowance of 5, a is
    // 2 and the bar is 3 / 2 = 1.5.
    const int a = std::clamp(allowance, 0, cells - c);
    view.claimActive = a > 0;
    // One cell has no span between cells: the bar is full.
    view.bar = cells > 1 ? static_cast<float>(std::clamp(c + a, 0, cells)) / static_cast<float>(cells - 1) : 1.0f;
    for (int i = 0; i < cells; ++i) {
        if (i < c) view.cells[static_cast<std::size_t>(i)] = CellState::Collected;
        else if (i < c + a) view.cells[static_cast<std::size_t>(i)] = CellState::Claimable;
    }
    return view;
}

}  // namespace FirstIAPTrackView
