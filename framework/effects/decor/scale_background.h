// Tolm::ScaleBackground: fits a full-screen background picture (4096 tall or 3072 wide) to the
// screen at start: on screens wider than 0.5195313 (width / height) it spans the parent's width and
// is 4096 units tall, on narrower ones it spans the parent's height and is 3072 units wide; centred.
// Works on its own object, which must be a UI rectangle.
#pragma once

#include "platform/component.h"
#include "platform/ui/rect_transform.h"

namespace Tolm {

class ScaleBackground : public platform::Component {
public:
    // Width over height above which the picture follows the width.
    static constexpr float kWideRatio = 0.5195313f;

    // Not used: the component fits its own rectangle.
    platform::Ref<platform::ui::RectTransform> _containerRectUI;

    void Start() override { Scale(); }

private:
    void Scale();
};

}  // namespace Tolm
