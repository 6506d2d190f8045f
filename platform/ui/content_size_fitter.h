#pragma once
// ContentSizeFitter: sizes its own rectangle to the layout size of its content (the text, image
// or layout group on the same object), per axis: its min or preferred size, or left alone.

#include "platform/component.h"
#include "platform/ui/layout_interfaces.h"

namespace platform::ui {

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    std::uint64_t SettingsSignature() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
};

}  // namespace platform::ui
