// Tolm::DialogManager: shows, fetches and hides dialogs by type, and shows toasts.
//
//   DialogManager::Show<HomeUI>(/*isHideAllDialog=*/true);   // hide everything, then the home
//   DialogManager::Get<GoldUI>()->AddGold2(...);              // made (and shown) on first use
//   if (auto* board = DialogManager::Find<DailyQuestDialog>()) ...   // looked up, never made
//   DialogManager::Hide<WaitingDialog>();
//   DialogManager::ShowNotification("You need to equip 3 cards to play PVP mode! ");
//
// One manager per UI scene: the first manager created while none is present becomes Instance();
// the static operations act on it, and calling them with no manager is a programming fault
// (std::logic_error). `Dialogs` holds the registered dialogs in registration order: the scene
// supplies the ones it places in advance, and the manager appends every dialog it creates for a
// type. A dialog of class X that is not registered is created from the template at
// "Dialog/" + X's short class name under `parrentPromoPopup` (so it draws above the dialogs made
// before it), shown, and registered. A missing template is a programming fault (std::logic_error).
//
// Sequences callers rely on:
//   - Show<T>() of an active dialog changes nothing (no Show, no onShow); of a hidden one runs
//     its Show(onShow); of one not yet made creates it, which already shows it and runs onShow.
//   - Show<T>(true) hides every active registered dialog, last registered first (HUD bars too),
//     then shows T: an active T is hidden and shown again; a T made by this very call runs Show,
//     Hide, Show and onShow twice.
//   - Hide<T>() hides the first registered live T; with none it logs
//     "[PopupController] Popup does not exist", makes nothing and does not run onHide.
//   - Showing never reorders dialogs; a registered dialog is never removed from `Dialogs`.
//   - A toast replaces the previous toast only while no other dialog was made in between.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog/dialog.h"
#include "framework/dialog/notification_dialog.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/type_name.h"
#include "platform/ui/canvas.h"

namespace Tolm {

class DialogManager : public platform::Component {
public:
    // Resource path of the toast's template.
    static constexpr std::string_view kNotificationPath = "View/UI/NotificationDialog";
    // Folder of the dialog templates: "Dialog/" + short class name.
    static constexpr std::string_view kDialogFolder = "Dialog/";
    // Logged when a hide finds no dialog or a show ends with none.
    static constexpr std::string_view kMissingPopupLine = "[PopupController] Popup does not exist";

    // The registered dialogs, in registration order (entries may be missing once destroyed).
    std::vector<platform::Ref<Dialog>> Dialogs;
    // The UI root; other parts convert screen points into it.
    platform::Ref<platform::Transform> canvas;
    // The UI canvas; other parts read its scale factor and camera.
    platform::Ref<platform::ui::Canvas> canvasUI;
    // Parent of the dialogs placed in the scene in advance.
    platform::Ref<platform::Transform> parrentAllDialog;
    // The dialog the manager created last (toasts included).
    platform::Ref<Dialog> currentDialog;
    // Parent under which the manager creates every dialog and toast.
    platform::Ref<platform::Transform> parrentPromoPopup;

    DialogManager() = default;
    DialogManager(const DialogManager& other) = default;

    // The manager in use, or null when the scene has none (code that may run without one tests it).
    static DialogManager* Instance() { return instance_.Get(); }

    // Becomes Instance() when none is present; a second manager is neither adopted nor removed.
    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // ---- static forms, acting on Instance() ----
    template <class T>
    static T* Show(bool isHideAllDialog = false, Dialog::Action onShow = {}) {
        return RequireInstance().ShowDialog<T>(isHideAllDialog, std::move(onShow));
    }
    template <class T>
    static T* Get(Dialog::Action action = {}) {
        return RequireInstance().GetDialog<T>(std::move(action));
    }
    template <class T>
    static void Hide(Dialog::Action onHide = {}) {
        RequireInstance().HideDialog<T>(std::move(onHide));
    }
    // The first registered live T, shown or not; null when none was made (or no manager is
    // present). Looks only: nothing is created or shown.
    template <class T>
    static T* Find() {
        DialogManager* manager = Instance();
        return manager ? manager->FindDialog<T>() : nullptr;
    }
    // Hide(none) on every registered dialog that is active, from the last registered to the first.
    static void HideAllDialog();
    template <class T>
    static T* Create(std::string_view path, bool isAddDialogs = false, bool isHideAllDialog = true,
                     Dialog::Action onShow = {}) {
        return RequireInstance().CreateFormRes<T>(path, isAddDialogs, isHideAllDialog, std::move(onShow));
    }
    // A toast (see NotificationDialog) with `message`, replacing the current dialog when that is
    // a toast; the toast is shown but not registered.
    static void ShowNotification(const std::string& message, float delayHide = 2.0f, float pointYSpawn = -100.0f,
                                 float moveY = 150.0f);

    // ---- operations on this manager ----
    // Get<T>(onShow), then HideAllDialog when asked, then Show(onShow) when the dialog is not
    // active in the hierarchy. With no dialog, logs the missing-popup line and returns null.
    template <class T>
    T* ShowDialog(bool isHideAllDialog = false, Dialog::Action onShow = {});
    // The first registered live T, else null.
    template <class T>
    T* FindDialog() const;
    // The first registered live T, else one created from its template, registered and shown with
    // `action` (which runs at that moment only).
    template <class T>
    T* GetDialog(Dialog::Action action = {});
    // Hide(onHide) on the first registered live T; null and the missing-popup line when none.
    template <class T>
    T* HideDialog(Dialog::Action onHide = {});
    // A new dialog from the template at `path`, as the last child of parrentPromoPopup, at local
    // position 0, its object named `path`; made current and shown; registered when isAddDialogs.
    template <class T>
    T* CreateFormRes(std::string_view path, bool isAddDialogs = false, bool isHideAllDialog = false,
                     Dialog::Action onShow = {});
    // GetDialog<T>(none), then ShowDialog<T> when a dialog resulted.
    template <class T>
    T* ShowPromo(bool isHideAllDialog = false, Dialog::Action onShow = {});

    // True when no registered dialog is active in the hierarchy.
    bool CheckAllDialogDeactive() const;
    // Replaces `Dialogs` by the dialogs on the children of parrentAllDialog, in child order, each
    // object renamed to its dialog's short class name. Throws std::logic_error without that parent.
    void GetAllDialogsForChild();
    // Empty hook; the HUD manager calls it once at start-up.
    void Setup() {}

private:
    static DialogManager& RequireInstance();
    // Instantiates the template at `path` under parrentPromoPopup; throws when there is none.
    platform::GameObject& InstantiateTemplate(std::string_view path);
    // Registers, places and shows a freshly made dialog (steps 3 to 6 of a creation).
    void AdoptCreated(Dialog& dialog, std::string_view path, bool isAddDialogs, Dialog::Action onShow);
    void HideAll();
    static void LogMissingPopup();

    static inline platform::Ref<DialogManager> instance_;
};

// ---- templates ----

template <class T>
T* DialogManager::ShowDialog(bool isHideAllDialog, Dialog::Action onShow) {
    platform::Ref<T> dialog = Get<T>(onShow);
    if (isHideAllDialog) HideAllDialog();
    if (dialog && !dialog->gameObject().ActiveInHierarchy()) dialog->Show(onShow);
    if (!dialog) LogMissingPopup();
    return dialog.Get();
}

template <class T>
T* DialogManager::FindDialog() const {
    for (const platform::Ref<Dialog>& entry : Dialogs) {
        if (T* dialog = dynamic_cast<T*>(entry.Get())) return dialog;
    }
    return nullptr;
}

template <class T>
T* DialogManager::GetDialog(Dialog::Action action) {
    if (T* dialog = FindDialog<T>()) return dialog;
    return CreateFormRes<T>(std::string(kDialogFolder) + platform::ShortTypeName<T>(), /*isAddDialogs=*/true,
                            /*isHideAllDialog=*/false, std::move(action));
}

template <class T>
T* DialogManager::HideDialog(Dialog::Action onHide) {
    for (const platform::Ref<Dialog>& entry : Dialogs) {
        if (T* dialog = dynamic_cast<T*>(entry.Get())) {
            dialog->Hide(std::move(onHide));
            return dialog;
        }
    }
    LogMissingPopup();
    return nullptr;
}

template <class T>
T* DialogManager::CreateFormRes(std::string_view path, bool isAddDialogs, bool isHideAllDialog,
                                Dialog::Action onShow) {
    static_assert(std::is_base_of_v<Dialog, T>, "CreateFormRes<T>: T must derive from Tolm::Dialog");
    if (isHideAllDialog) HideAllDialog();
    platform::GameObject& root = InstantiateTemplate(path);
    T* dialog = root.GetComponent<T>();
    if (!dialog) {
        platform::Destroy(&root);
        throw std::logic_error("DialogManager: the template at \"" + std::string(path) + "\" has no " +
                               platform::ShortTypeName<T>() + " on its root");
    }
    AdoptCreated(*dialog, path, isAddDialogs, std::move(onShow));
    return dialog;
}

template <class T>
T* DialogManager::ShowPromo(bool isHideAllDialog, Dialog::Action onShow) {
    if (!GetDialog<T>()) return nullptr;
    return ShowDialog<T>(isHideAllDialog, std::move(onShow));
}

}  // namespace Tolm
