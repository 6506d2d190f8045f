/*
 * Builds the popup's template and gives its two buttons their actions: the builder sets the button
 * references, RemapReferences carries them over to a clone, and Awake attaches the clicks to the
 * buttons they name.
 */
#include "services/network/internet_checker_object.h"

#include "platform/clone_map.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "services/network/internet_checker.h"
#include "services/ui/kit_ui.h"
#include "services/utils/sdk_native_plugin.h"

void InternetCheckerObject::Awake() {
    // A reference left empty is skipped, so a layout may leave out either button.
    if (auto* settings = _openSettings.Get()) settings->onClick.AddListener([] { SdkNativePlugin::OpenWifiSetting(); });
    if (auto* close = _closeButton.Get()) close->onClick.AddListener([] { InternetChecker::ClosePopup(); });
}

// Without this a clone would keep pointing at the template's buttons, and its own would do nothing
// when pressed.
void InternetCheckerObject::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_openSettings);
    map.Remap(_closeButton);
}

platform::GameObject* BuildInternetCheckerPopup() {
    platform::Engine::ConstructionScope scope(platform::Engine::Current());  // Awake sees the wiring
    platform::ui::RectTransform* root = KitUi::OverlayCanvas("InternetCheckerPopup");
    KitUi::Dimmer(root);
    auto* panel = KitUi::Panel(root, "popup", {440, 330});
    KitUi::Label(&panel->transform(), "No internet connection", "title", {400, 56}, {0, 110});
    KitUi::Label(&panel->transform(), "Check your Wi-Fi or mobile data, then come back to the game.", "body",
                 {380, 100}, {0, 25});
    KitUi::ButtonView settings = KitUi::MakeButton(&panel->transform(), "Wi-Fi settings", "primary", {190, 64}, {-100, -100});
    KitUi::ButtonView close = KitUi::MakeButton(&panel->transform(), "Close", "secondary", {170, 64}, {110, -100});
    auto* behaviour = root->gameObject().AddComponent<InternetCheckerObject>();
    // Set while the scope is open, since Awake looks at these references just once.
    behaviour->_openSettings = settings.button;
    behaviour->_closeButton = close.button;
    return &root->gameObject();
}
