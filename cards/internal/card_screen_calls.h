// Small calls every card screen makes: dialogs by type without making one where the scene has no
// dialog manager, sounds by clip name when the scene has an audio service, analytics through
// CardScreenServices, and the local time of the engine's clock. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/dialog/dialog_manager.h"
#include "platform/date_time.h"
#include "services/analytics/sdk_param_value.h"

namespace cards_internal {

// The registered live T, or null (never makes one).
template <class T>
T* ExistingDialog() {
    Tolm::DialogManager* manager = Tolm::DialogManager::Instance();
    if (!manager) return nullptr;
    for (const platform::Ref<Tolm::Dialog>& entry : manager->Dialogs) {
        if (T* dialog = dynamic_cast<T*>(entry.Get())) return dialog;
    }
    return nullptr;
}

// DialogManager::Get<T> (made, and shown, when there is none); null without a dialog manager.
template <class T>
T* GetDialog() {
    if (!Tolm::DialogManager::Instance()) return nullptr;
    return Tolm::DialogManager::Get<T>();
}

// DialogManager::Show<T>; null, and nothing shown, without a dialog manager.
template <class T>
T* ShowDialog(bool hideOthers, Tolm::Dialog::Action onShow = {}) {
    if (!Tolm::DialogManager::Instance()) return nullptr;
    return Tolm::DialogManager::Show<T>(hideOthers, std::move(onShow));
}

// DialogManager::Hide<T> of a dialog that exists (nothing logged when there is none).
template <class T>
void HideDialog(Tolm::Dialog::Action onHide = {}) {
    if (T* dialog = ExistingDialog<T>()) dialog->Hide(std::move(onHide));
}

// DialogManager::ShowNotification, when there is a dialog manager.
void Toast(const std::string& message, float delayHide, float pointYSpawn, float moveY);

// AudioManager: PlayOneShot, PlayVfxCard, PlayEffect of an effect clip found by name, PlayBattle.
void PlayOneShot(std::string_view clip);
void PlayVfxCard(std::string_view clip);
void PlayEffect(std::string_view clip);
void PlayBattle(std::string_view clip);

void LogEvent(std::string_view eventName, const SdkParams& params = {});

platform::DateTime LocalNow();
// Whole seconds from `since` to now, truncated, never below 0.
int32_t SecondsSince(platform::DateTime since);

}  // namespace cards_internal
