// Bare templates for tests and gallery pages that need a dialog to exist but not its layout: the
// toast the dialog manager shows, and a hidden dialog of one component registered by path.
//
//   bare_templates::RegisterToast(engine.Templates());
//   bare_templates::RegisterHidden<GoldUI>(engine.Templates(), "Dialog/GoldUI");
#pragma once

#include <string>

#include "framework/dialog/dialog_manager.h"
#include "framework/dialog/notification_dialog.h"
#include "platform/game_object.h"
#include "platform/templates.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace bare_templates {

// A toast with its pivot and message text, at `path`.
inline void RegisterToast(platform::Templates& templates,
                          const std::string& path = std::string(Tolm::DialogManager::kNotificationPath)) {
    templates.Register(path, [] {
        auto* root = platform::ui::RectTransform::Create("Toast");
        root->gameObject().AddComponent<platform::ui::CanvasGroup>();
        auto* toast = root->gameObject().AddComponent<Tolm::NotificationDialog>();
        toast->pivotTransform = platform::ui::RectTransform::Create("Pivot", root);
        toast->messageLabel = platform::ui::RectTransform::Create("Message", &toast->pivotTransform->transform())
                                  ->gameObject()
                                  .AddComponent<platform::ui::Text>();
        return &root->gameObject();
    });
}

// An inactive UI object named `path` holding one T.
template <class T>
void RegisterHidden(platform::Templates& templates, const std::string& path) {
    templates.Register(path, [path] {
        auto* root = platform::ui::RectTransform::Create(path);
        root->gameObject().template AddComponent<T>();
        root->gameObject().SetActive(false);
        return &root->gameObject();
    });
}

}  // namespace bare_templates
