// DailyQuestDialog: the daily quest board ("daily_", the store's soDailyQuest). Beyond the board:
// while it shows the banner gives way to a medium rectangle at "daily_quest", the first showing
// marks the daily-task tutorial done ("tut_daily_task" = 1), and it fades in and out (0.25 s,
// unscaled) as one canvas group.
#pragma once

#include "home/quests/event_quest_dialog.h"
#include "platform/ui/canvas_group.h"

class DailyQuestDialog : public EventQuestDialog {
public:
    static constexpr const char* kMRecPlacement = "daily_quest";
    static constexpr float kFadeSeconds = 0.25f;

    platform::Ref<platform::ui::CanvasGroup> canvasGroup;

    DailyQuestDialog() = default;
    DailyQuestDialog(const DailyQuestDialog& other);

    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    void AnimShow() override;
    void SetEventName() override;

protected:
    const SO_DailyQuest* Asset() const override;
};
