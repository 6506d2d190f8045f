// MakeMiniGameCanvas: the UI canvas the mini-game tests run in: 540 x 960 units on the headless
// screen, its dialog manager with the two dialog layers, and the toast template.
#pragma once

#include <string>

#include "framework/dialog/dialog_manager.h"
#include "framework/dialog/notification_dialog.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace minigames_test {

// Builds a root object carrying the canvas and its scaler, gives it two child layers, and wires
// all three into a dialog manager that sits on the same root. It also registers a builder for the
// toast under the manager's notification path. The returned manager is a component of the root
// object, so the canvas and both layers can be reached through it.
inline Tolm::DialogManager* MakeMiniGameCanvas(platform::Engine& engine) {
    platform::ui::RectTransform* root = platform::ui::RectTransform::Create("Canvas");
    root->gameObject().AddComponent<platform::ui::Canvas>();
    root->gameObject().AddComponent<platform::ui::CanvasScaler>()->referenceResolution = {540, 960};
    auto* placed = platform::ui::RectTransform::Create("AllDialogs", root);
    auto* popups = platform::ui::RectTransform::Create("Popups", root);
    for (auto* layer : {placed, popups}) {
        // Anchors at opposite corners with a zero size delta make each layer exactly as large as
        // the canvas root.
        layer->SetAnchors({0, 0}, {1, 1});
        layer->SetSizeDelta({0, 0});
    }
    auto* dialogs = root->gameObject().AddComponent<Tolm::DialogManager>();
    dialogs->canvas = root;
    dialogs->parrentAllDialog = placed;
    dialogs->parrentPromoPopup = popups;
    // The builder captures nothing, so it can run after this function has returned, and each run
    // makes a separate toast.
    engine.Templates().Register(std::string(Tolm::DialogManager::kNotificationPath), [] {
        auto* toastRoot = platform::ui::RectTransform::Create("Toast");
        toastRoot->gameObject().AddComponent<platform::ui::CanvasGroup>();
        auto* toast = toastRoot->gameObject().AddComponent<Tolm::NotificationDialog>();
        auto* pivot = platform::ui::RectTransform::Create("Pivot", toastRoot);
        // The message is created under the pivot, so moving or scaling the pivot carries the text
        // along.
        toast->pivotTransform = pivot;
        toast->messageLabel =
            platform::ui::RectTransform::Create("Message", pivot)->gameObject().AddComponent<platform::ui::Text>();
        return &toastRoot->gameObject();
    });
    return dialogs;
}

}  // namespace minigames_test
