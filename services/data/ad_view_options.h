#pragma once
// AdViewOptions: where a banner or medium rectangle is placed: an anchor, an offset in dp from
// it (for Custom: the position itself, y counted down from the top) and whether the banner may
// show in its collapsible form.

#include "services/data/ad_enums.h"

namespace Vexlo::Data {

struct AdViewOptions {
    AdUnitPosition Position = AdUnitPosition::Top;
    float X = 0;
    float Y = 0;
    bool IsCollapsible = false;

    AdViewOptions() = default;
    AdViewOptions(AdUnitPosition position, float x, float y, bool isCollapsible)
        : Position(position), X(x), Y(y), IsCollapsible(isCollapsible) {}

    // True when all four fields are equal; the offsets are compared exactly, bit for bit.
    bool Equals(const AdViewOptions& other) const {
        return Position == other.Position && X == other.X && Y == other.Y &&
               IsCollapsible == other.IsCollapsible;
    }
    bool operator==(const AdViewOptions& other) const { return Equals(other); }
};

} // namespace Vexlo::Data
