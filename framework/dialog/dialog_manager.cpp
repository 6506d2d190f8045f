/*
 * Keeps the registered dialogs and the one manager that the static calls act on. A static call
 * reaches that manager through RequireInstance; a creation then runs InstantiateTemplate and, once
 * the component is found, AdoptCreated, which makes the dialog current, shows it and optionally
 * registers it. A destroyed dialog leaves an entry that reads as null, so the walks that call into
 * a dialog test it first.
 */
#include "framework/dialog/dialog_manager.h"

#include <stdexcept>
#include <typeinfo>

namespace Tolm {

void DialogManager::Awake() {
    if (!instance_) instance_ = this;
}

void DialogManager::RemapReferences(const platform::CloneMap& map) {
    for (platform::Ref<Dialog>& dialog : Dialogs) map.Remap(dialog);
    map.Remap(canvas);
    map.Remap(canvasUI);
    map.Remap(parrentAllDialog);
    map.Remap(currentDialog);
    map.Remap(parrentPromoPopup);
}

DialogManager& DialogManager::RequireInstance() {
    DialogManager* manager = instance_.Get();
    if (!manager) {
        throw std::logic_error(
            "DialogManager: no dialog manager in the scene; add one to the UI scene before showing dialogs");
    }
    return *manager;
}

void DialogManager::HideAllDialog() { RequireInstance().HideAll(); }

void DialogManager::HideAll() {
    // A snapshot: a Hide that shows or makes another dialog must not disturb the walk.
    const std::vector<platform::Ref<Dialog>> dialogs = Dialogs;
    // Activity is read at each step, so a dialog already closed by an earlier Hide is skipped. One
    // registered during the walk is not in the copy and stays open.
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        if (Dialog* dialog = it->Get(); dialog && dialog->gameObject().ActiveInHierarchy()) dialog->Hide();
    }
}

void DialogManager::ShowNotification(const std::string& message, float delayHide, float pointYSpawn, float moveY) {
    DialogManager& manager = RequireInstance();
    // The types must match exactly: a class derived from NotificationDialog would not be replaced.
    if (Dialog* current = manager.currentDialog.Get(); current && typeid(*current) == typeid(NotificationDialog)) {
        platform::Destroy(&current->gameObject());
    }
    // Creation runs Show, which puts the panel at height 0, so Play has to come after it to set
    // the real starting height.
    NotificationDialog* toast = manager.CreateFormRes<NotificationDialog>(kNotificationPath);
    toast->Play(message, delayHide, pointYSpawn, moveY);
}

bool DialogManager::CheckAllDialogDeactive() const {
    // Toasts are not registered and so do not count; an empty list gives true.
    for (const platform::Ref<Dialog>& entry : Dialogs) {
        if (const Dialog* dialog = entry.Get(); dialog && dialog->gameObject().ActiveInHierarchy()) return false;
    }
    return true;
}

void DialogManager::GetAllDialogsForChild() {
    if (!parrentAllDialog) {
        throw std::logic_error("DialogManager::GetAllDialogsForChild: parrentAllDialog is not set");
    }
    std::vector<platform::Ref<Dialog>> found;
    const platform::GameObject& parent = parrentAllDialog->gameObject();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        platform::GameObject& child = parent.ChildAt(i);
        Dialog* dialog = child.GetComponent<Dialog>();
        if (!dialog) continue;
        bool listed = false;
        for (const auto& entry : found) listed = listed || entry.Get() == dialog;
        if (listed) continue;
        child.SetName(dialog->TypeName());
        found.emplace_back(dialog);
    }
    // The list is replaced, not merged: dialogs that are not children of parrentAllDialog drop
    // out.
    Dialogs = std::move(found);
}

platform::GameObject& DialogManager::InstantiateTemplate(std::string_view path) {
    platform::GameObject* root =
        platform::Engine::Current().Templates().Instantiate(path, parrentPromoPopup.Get());
    if (!root) {
        throw std::logic_error("DialogManager: no template at \"" + std::string(path) +
                               "\"; register one with Engine::Templates() for every dialog shown by type");
    }
    return *root;
}

void DialogManager::AdoptCreated(Dialog& dialog, std::string_view path, bool isAddDialogs, Dialog::Action onShow) {
    currentDialog = &dialog;
    dialog.transform().SetLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
    dialog.gameObject().SetName(std::string(path));
    dialog.Show(std::move(onShow));
    // Registration follows Show, so Find cannot return this dialog while its onShow runs, and a
    // dialog registered from inside onShow lands ahead of it.
    if (isAddDialogs) Dialogs.emplace_back(&dialog);
}

void DialogManager::LogMissingPopup() { platform::Log::Error(kMissingPopupLine); }

}  // namespace Tolm
