// The game's canvases: one layout unit is one pixel of the 540 x 960 portrait window (the theme's
// sizes are given in those units), scaled with the screen.
#pragma once

#include "platform/math/vector2.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace HomeLayouts {

inline constexpr platform::Vector2 kReferenceResolution{540.0f, 960.0f};

struct CanvasView {
    platform::ui::RectTransform* root = nullptr;
    platform::ui::Canvas* canvas = nullptr;
    platform::ui::CanvasScaler* scaler = nullptr;
};

// A screen-space canvas as a scene root, drawn at `sortingOrder`.
CanvasView MakeCanvas(const char* name, int sortingOrder);

// The root of a dialog template: built without a parent, so it has the reference size (children
// laid out against it keep their places when the dialog manager puts it on the canvas, which the
// window keeps at 9:16).
platform::ui::RectTransform* TemplateRoot(const char* name);

}  // namespace HomeLayouts
