#pragma once
// Drawing of laid-out text: one glyph quad per visible character into the frame's draw list.

#include <vector>

#include "platform/math/color32.h"
#include "platform/math/vector3.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace platform::ui {

// Draws the visible characters of `layout`. `vertices`, when given, holds four local corners per
// character (bottom-left, top-left, top-right, bottom-right) that replace the layout's quads, as
// moved by text effects. A character's colour is its markup colour when `useOwnColors` and it has
// one (its alpha times the alpha of `color`), else `color`; either is multiplied by the context's alpha.
// Transparent characters draw nothing but keep their place.
void DrawLaidOutText(UiDrawContext& context, const TextLayout& layout, const std::vector<Vector3>* vertices,
                     Color32 color, bool useOwnColors);

}  // namespace platform::ui
