/*
 * Chooses the screen axis that scales the hint's canvas each time the component is enabled.
 */
#include "cards/opening/check_tut_open_pack.h"

#include "framework/markers/multi_screen.h"
#include "platform/ui/canvas_scaler.h"

void CheckTutOpenPack::OnEnable() {
    if (auto* scaler = GetComponent<platform::ui::CanvasScaler>()) {
        scaler->matchWidthOrHeight = MultiScreen::IsIPad() ? 1.0f : 0.0f;
    }
}
