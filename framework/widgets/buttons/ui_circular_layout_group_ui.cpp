#include "framework/widgets/buttons/ui_circular_layout_group_ui.h"

#include <cmath>

#include "platform/ui/rect_transform.h"

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kQuarterTurn = 1.5707964f;
}  // namespace

void UICircularLayoutGroupUI::CalculateLayoutInputHorizontal() {
    platform::ui::LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateLayout(Axis::X);
}

void UICircularLayoutGroupUI::CalculateLayout(Axis axis) {
    // With no children the angle is meaningless (a division by zero); nothing is placed then.
    const std::size_t count = rectChildren_.size();
    angle = count == 0 ? 0.0f : 360.0f / static_cast<float>(count) * kDegreesToRadians;
    const platform::Vector2 size = rectTransform().GetRect().size();
    containerRadius = (axis == Axis::X ? size.x : size.y) * 0.5f;
    radiusPadded = containerRadius - containerPadding - childRadius;
}

void UICircularLayoutGroupUI::SetLayout(Axis axis) {
    const int a = static_cast<int>(axis);
    for (std::size_t i = 0; i < rectChildren_.size(); ++i) {
        const float turn = angle * static_cast<float>(i) - kQuarterTurn;
        // Vertical positions count downwards from the top, so sin walks the circle clockwise.
        const float c = axis == Axis::X ? std::cos(turn) : std::sin(turn);
        SetChildAlongAxis(*rectChildren_[i], a, c * radiusPadded + containerRadius - childRadius, 2.0f * childRadius);
    }
}

std::uint64_t UICircularLayoutGroupUI::SettingsSignature() const {
    platform::ui::LayoutHash hash;
    hash.Add(childRadius);
    hash.Add(containerPadding);
    return hash.value;
}
