#include "home/quests/quest_fill_bar.h"

#include <algorithm>

#include "platform/game_object.h"

void QuestFillBar::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    if (!fill) return;
    // The fill spans its area from the left edge to the value, whatever pose it was copied with.
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({value_, 1});
    fill->SetSizeDelta({0, 0});
    fill->SetAnchoredPosition({0, 0});
    fill->gameObject().SetActive(value_ > 0);
}
