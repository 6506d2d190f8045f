// FirstIAPTrackView: what the first-purchase dialog shows for the stored track state, as a plain
// function: the buy or claim button, whether claiming is possible, the progress bar and each
// reward cell's look (locked, claimable or collected).
#pragma once

#include <vector>

namespace FirstIAPTrackView {

enum class CellState { Locked, Claimable, Collected };

struct View {
    bool showBuy = false;
    bool showClaim = false;
    bool claimActive = false;
    float bar = 0;  // may exceed 1 (the bar clamps): (collected + claimable) / (cells - 1)
    std::vector<CellState> cells;
};

// `cells` reward cells; `taken`: the offer was taken; `collected` and `allowance` as stored.
View Compute(int cells, bool taken, int collected, int allowance);

}  // namespace FirstIAPTrackView
