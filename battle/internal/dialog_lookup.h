// FindDialog<T>: the first registered live dialog of type T, or null. A look-up only: unlike
// DialogManager::Get it never makes or shows a dialog, so a screen can ask whether another exists
// without bringing it up.
#pragma once

#include "framework/dialog/dialog_manager.h"

namespace tournament {

template <class T>
T* FindDialog() {
    Tolm::DialogManager* manager = Tolm::DialogManager::Instance();
    if (!manager) return nullptr;
    for (const platform::Ref<Tolm::Dialog>& entry : manager->Dialogs)
        if (T* dialog = dynamic_cast<T*>(entry.Get())) return dialog;
    return nullptr;
}

template <class T>
bool IsDialogActive() {
    T* dialog = FindDialog<T>();
    return dialog && dialog->gameObject().ActiveInHierarchy();
}

}  // namespace tournament
