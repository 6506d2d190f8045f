/*
 * Sets a canvas's sorting order and scaler match from the kit settings and the device's shape,
 * through Apply, which runs at both Awake and Start.
 */
#include "services/ui/overlay_canvas.h"

#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/ui/canvas_scaler.h"
#include "services/data/data_sdk_manager.h"
#include "services/utils/sdk_screen_utils.h"

// Points a cloned component at the clone's own canvas; otherwise it would go on adjusting the
// original's.
void OverlayCanvas::RemapReferences(const platform::CloneMap& map) { map.Remap(_canvasUI); }

int OverlayCanvas::Order() {
    return DataSdkManager::Instance() != nullptr ? DataSdkManager::IaaSettings::OverlayCanvasOrder() : 500;
}

float OverlayCanvas::Match(bool tablet, bool portrait) {
    // Phones follow the shorter side, tablets the longer one.
    return tablet == portrait ? 1.0f : 0.0f;
}

float OverlayCanvas::Match() { return Match(SdkScreenUtils::IsTablet(), SdkScreenUtils::IsPortrait()); }

void OverlayCanvas::Apply() {
    platform::ui::Canvas* canvas = _canvasUI ? _canvasUI.Get() : gameObject().GetComponent<platform::ui::Canvas>();
    if (canvas == nullptr) return;
    canvas->sortingOrder = Order();
    // The scaler is optional; without one only the order is set.
    if (auto* scaler = canvas->gameObject().GetComponent<platform::ui::CanvasScaler>()) scaler->matchWidthOrHeight = Match();
}
