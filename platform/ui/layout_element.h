#pragma once
// LayoutElement: sizes set by hand for the layout group above, overriding what the object's text
// or image would offer (priority 1). -1 leaves a size to the others; ignoreLayout takes the object
// out of its parent's layout altogether.

#include "platform/component.h"
#include "platform/ui/layout_interfaces.h"

namespace platform::ui {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    bool IgnoreLayout() const override { return ignoreLayout; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform::ui
