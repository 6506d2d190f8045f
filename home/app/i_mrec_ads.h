// IMRecAds: the one thing the waiting overlay asks of the ads facade: hide the medium-rectangle ad
// shown under the long loading screen. The ads facade implements it; tests use a fake.
#pragma once

#include <string_view>

class IMRecAds {
public:
    virtual ~IMRecAds() = default;
    // Hides the medium rectangle of `unitName`, or whichever is shown when it is empty.
    virtual void HideMRec(std::string_view unitName) = 0;
};
