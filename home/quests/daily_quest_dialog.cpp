/*
 * Adds a fade and an ad swap to the quest board, and gives the base class the daily event's name
 * and quest table. The base's Show calls AnimShow, which starts the fade-in. Hide starts the
 * fade-out and leaves the base's Hide to a delayed call of the same length.
 */
#include "home/app/global_manager.h"
#include "home/quests/daily_quest_dialog.h"

#include "cards/progress/const.h"
#include "cards/progress/data_manager.h"
#include "platform/tween/ui_tweens.h"

DailyQuestDialog::DailyQuestDialog(const DailyQuestDialog& other) = default;

void DailyQuestDialog::RemapReferences(const platform::CloneMap& map) {
    EventQuestDialog::RemapReferences(map);
    map.Remap(canvasGroup);
}

void DailyQuestDialog::SetEventName() { EventName = Const::Event::Daily; }

const SO_DailyQuest* DailyQuestDialog::Asset() const { return DataManager::Instance()->soDailyQuest; }

void DailyQuestDialog::Show(Action onShow) {
    CancelInvoke("FadeOutHide");  // a board reopened while it fades out stays open
    EventQuestDialog::Show(std::move(onShow));
    GlobalManager::Ads().HideBanner();
    GlobalManager::Ads().ShowMRec(kMRecPlacement);
    DataManager::SetTutDailyTask(1);
}

void DailyQuestDialog::Hide(Action onHide) {
    GlobalManager::Ads().HideMRec();
    // Without a canvas group there is no fade, but the delayed close below still runs.
    if (canvasGroup) platform::Tweens::Alpha(*canvasGroup, 0, kFadeSeconds).SetIgnoreTimeScale(true);
    InvokeRealtime("FadeOutHide", kFadeSeconds, [this, onHide = std::move(onHide)]() mutable {
        // The caller's onHide is handed on here, so it has to wait for the fade as well.
        EventQuestDialog::Hide(std::move(onHide));
    });
}

void DailyQuestDialog::AnimShow() {
    EventQuestDialog::AnimShow();
    if (!canvasGroup) return;
    // Starts from zero because an interrupted fade-out can leave the alpha at another value.
    canvasGroup->alpha = 0;
    platform::Tweens::Alpha(*canvasGroup, 1, kFadeSeconds).SetIgnoreTimeScale(true);
}
