// PerformanceTest (developer builds only): on the frame Space goes down, builds `count` records
// with random flags, optionally sorts them (isSpecial false first), and times two searches for the
// special records, each repeated 1000 times: a sequential find-all and a parallel one that collects
// into a list. Each total goes to the debug log in milliseconds.
#pragma once

#if CARDGAME_DEVELOPER

#include <vector>

#include "home/effects/card_pack_ui.h"
#include "platform/component.h"

class PerformanceTest : public platform::Component {
public:
    int count = 100000;
    bool isSort = false;

    void Update() override;
    // The measurement itself; returns the two totals in milliseconds (sequential, parallel).
    std::pair<double, double> Measure(int repeats = 1000);

    // The special records, found one after another, and by several threads.
    static std::vector<const CardPackUI*> FindSpecial(const std::vector<CardPackUI>& records);
    static std::vector<const CardPackUI*> FindSpecialParallel(const std::vector<CardPackUI>& records);
};

#endif
