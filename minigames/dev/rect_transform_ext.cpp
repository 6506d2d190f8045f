/*
 * Moves an element's own rectangle by its local position and insets it: width 10 with bias 2
 * becomes 6.
 */
#include "minigames/dev/rect_transform_ext.h"

platform::Rect RectTransformExt::ToRect(const platform::ui::RectTransform& rectTransform, float bias) {
    const platform::Rect rect = rectTransform.GetRect();
    const platform::Vector3 local = rectTransform.LocalPosition();
    return {local.x + rect.x + bias, local.y + rect.y + bias, rect.width - 2 * bias, rect.height - 2 * bias};
}
