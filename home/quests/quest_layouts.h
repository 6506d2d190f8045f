// QuestLayouts: the templates of the two quest boards and their row: the popup frame with the
// countdown to the next set and its ad button, the final-reward panel, and the scrolling list of
// quest rows cloned from a hidden row template.
#pragma once

#include "home/quests/daily_quest_dialog.h"
#include "home/quests/noel_quest_dialog.h"
#include "home/quests/quest_dialog.h"
#include "platform/templates.h"
#include "platform/transform.h"

namespace QuestLayouts {

// Each builds its board under `parent` (null: a root), hidden, with every reference wired.
DailyQuestDialog* BuildDailyQuestDialog(platform::Transform* parent);
NoelQuestDialog* BuildNoelQuestDialog(platform::Transform* parent);
// The older quest dialog (opened by no screen; its list stays empty).
QuestDialog* BuildQuestDialog(platform::Transform* parent);

// Registers "Dialog/DailyQuestDialog", "Dialog/NoelQuestDialog" and "Dialog/QuestDialog".
void Register(platform::Templates& templates);

}  // namespace QuestLayouts
