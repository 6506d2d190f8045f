// NoelQuestDialog: the seasonal event's quest board ("noel_", the store's soNoelQuest); the board
// as it is, with the base show and hide.
#pragma once

#include "home/quests/event_quest_dialog.h"

class NoelQuestDialog : public EventQuestDialog {
public:
    void SetEventName() override;

protected:
    const SO_DailyQuest* Asset() const override;
};
