// CheckTutOpenPack: on the tear hint's canvas: when enabled, its canvas scaler matches the height
// on a tablet-shaped screen and the width otherwise.
#pragma once

#include "platform/component.h"

class CheckTutOpenPack : public platform::Component {
public:
    void OnEnable() override;
};
