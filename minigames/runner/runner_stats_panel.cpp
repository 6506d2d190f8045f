/*
 * Writes both cards' rarity and points into the labels, then shows the panel.
 */
#include "minigames/runner/runner_stats_panel.h"

#include "cards/catalogue/e_card_rarity.h"
#include "framework/utils/enum_utils.h"

std::string RunnerStatsPanel::Describe(const CardMinigameEvolution& card) {
    const auto rarity = static_cast<ECardRarity>(card.level.ShownRarity());
    const std::string name(Tolm::Utils::EnumUtils::GetName(rarity).value_or(""));
    return name + " \xC2\xB7 " + std::to_string(card.currentStar());
}

void RunnerStatsPanel::Show(const CardMinigameEvolution* player, const CardMinigameEvolution* enemy) {
    // A missing label or card skips that side only, and the panel is still shown. Activation comes
    // last, once the texts are in place.
    if (playerLabel && player != nullptr) playerLabel->SetText(Describe(*player));
    if (enemyLabel && enemy != nullptr) enemyLabel->SetText(Describe(*enemy));
    gameObject().SetActive(true);
}
