// KitStartUp: starts the services kit's managers in their order (analytics, which also starts the
// first attribution service, then remote configuration) when the kit's settings ask for automatic
// start-up. It stands in for the kit's own start-up object, which also settles consent first,
// until that exists; the ads facade's stand-in (NoAds) needs no start.
#pragma once

#include "platform/component.h"

class KitStartUp : public platform::Component {
public:
    void Start() override;
};
