// RectTransformExt: a UI element's rectangle in its parent's units, shrunk by a margin:
// x = local position x + rectangle's minimum x + bias, likewise y, and the size less 2 x bias.
// A helper for developer scenes and tools; no game flow calls it.
//
//   platform::Rect inner = RectTransformExt::ToRect(*rect, 2.0f);   // 2 units in on every side
#pragma once

#include "platform/math/rect.h"
#include "platform/ui/rect_transform.h"

class RectTransformExt {
public:
    static platform::Rect ToRect(const platform::ui::RectTransform& rectTransform, float bias = 0.0f);
};
