/*
 * Ties the shared quest board to the Noel event's name and quest table.
 */
#include "home/quests/noel_quest_dialog.h"

#include "cards/progress/const.h"
#include "cards/progress/data_manager.h"

void NoelQuestDialog::SetEventName() { EventName = Const::Event::Noel; }

const SO_DailyQuest* NoelQuestDialog::Asset() const { return DataManager::Instance()->soNoelQuest; }
