// OverlayCanvas: puts one of the kit's overlay canvases on top of the game's screens and fits its
// scaling to the device's shape. When the object starts up the canvas draws at the kit setting
// OVERLAY_CANVAS_ORDER (500 by default) and, when it has a scaler, matches the screen's shorter
// side on phones and its longer side on tablets:
//
//   tablet portrait 1, tablet landscape 0, phone portrait 0, phone landscape 1
//
// `_canvasUI` is the canvas it adjusts; left unset, the canvas on the same object.
#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/canvas.h"

class OverlayCanvas : public platform::Component {
public:
    platform::Ref<platform::ui::Canvas> _canvasUI;

    OverlayCanvas() = default;
    OverlayCanvas(const OverlayCanvas& other) = default;

    void Awake() override { Apply(); }
    void Start() override { Apply(); }
    void RemapReferences(const platform::CloneMap& map) override;

    // OVERLAY_CANVAS_ORDER of the kit's settings (500 while the kit's data manager is absent).
    static int Order();
    // The width-or-height match for the device's shape, by the table above.
    static float Match(bool tablet, bool portrait);
    // The same for the screen the game runs on.
    static float Match();

private:
    void Apply();
};
