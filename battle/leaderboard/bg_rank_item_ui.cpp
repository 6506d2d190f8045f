/*
 * Fills a leaderboard row from ready-made strings, skipping widgets that are not linked.
 */
#include "battle/leaderboard/bg_rank_item_ui.h"

void BGRankItemUI::SetupData(const std::string& avatarSprite, const std::string& name, const std::string& power) {
    if (_iconAvatar) _iconAvatar->SetSprite(avatarSprite);
    if (_nameText) _nameText->SetText(name);
    if (_powerText) _powerText->SetText(power);
}

// A new widget reference must be added here too, or a copied row could keep pointing at the
// original's widget.
void BGRankItemUI::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_iconMedal);
    map.Remap(_iconAvatar);
    map.Remap(_nameText);
    map.Remap(_powerText);
}
