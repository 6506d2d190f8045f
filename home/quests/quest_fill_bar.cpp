#include "home/quests/quest_fill_bar.h"

#include <algorithm>

#include "platform/game_object.h"

void QuestFillBar::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    if (!fill) return;
    fill->SetAnchorMax({value_, 1});
    fill->gameObject().SetActive(value_ > 0);
}
