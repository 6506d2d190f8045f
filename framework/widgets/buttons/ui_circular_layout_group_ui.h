// UICircularLayoutGroupUI: a layout group that places its children evenly on a circle inside its
// rectangle. Every child gets a square of 2 * childRadius; child 0 sits at the top centre and the
// others follow clockwise. The circle of child centres keeps containerPadding between the
// children and the group's edge; each axis uses its own half-size, so a wide rectangle gives an
// ellipse.
//
//     auto* ring = RectTransform::Create("Ring", panel)->gameObject().AddComponent<UICircularLayoutGroupUI>();
//     ring->childRadius = 40;   // children become 80 x 80
#pragma once

#include <cstdint>

#include "platform/ui/layout_group.h"

class UICircularLayoutGroupUI : public platform::ui::LayoutGroup {
public:
    enum class Axis : std::int32_t { X = 0, Y = 1 };

    // Half the size given to every child along each axis.
    float childRadius = 30.0f;
    // Gap between the circle of child rectangles and the group's edge.
    float containerPadding = 1.0f;
    // Radians between neighbouring children (computed).
    float angle = 0.0f;
    // Half the group's width or height (computed per axis).
    float containerRadius = 0.0f;
    // Radius of the circle of child centres (computed per axis).
    float radiusPadded = 0.0f;

    // Collects the children, then computes the horizontal circle.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalculateLayout(Axis::Y); }
    void SetLayoutHorizontal() override { SetLayout(Axis::X); }
    void SetLayoutVertical() override { SetLayout(Axis::Y); }
    std::uint64_t SettingsSignature() const override;

private:
    void CalculateLayout(Axis axis);
    void SetLayout(Axis axis);
};
