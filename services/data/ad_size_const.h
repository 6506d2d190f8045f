#pragma once
// AdSizeConst: the standard ad sizes in dp (width x height), fixed for the whole run.

namespace Vexlo::Data {

struct AdSize {
    float Width = 0;
    float Height = 0;
};

struct AdSizeConst {
    static constexpr AdSize Banner{320, 50};
    static constexpr AdSize MediumRectangle{300, 250};
    static constexpr AdSize IABBanner{468, 60};
    static constexpr AdSize Leaderboard{728, 90};
};

} // namespace Vexlo::Data
