// RunnerStatsPanel: the panel over the runner's finish duel: each card's rarity and points.
//
//   stats->Show(*player, *enemy);   // filled, then shown
//   stats->Hide();
#pragma once

#include <string>

#include "minigames/runner/card_minigame_evolution.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/text.h"

class RunnerStatsPanel : public platform::Component {
public:
    // ---- template data ----
    platform::Ref<platform::ui::Text> playerLabel;
    platform::Ref<platform::ui::Text> enemyLabel;

    RunnerStatsPanel() = default;
    RunnerStatsPanel(const RunnerStatsPanel& other) = default;

    // "<rarity> · <points>" of a card (its shown rarity).
    static std::string Describe(const CardMinigameEvolution& card);
    void Show(const CardMinigameEvolution* player, const CardMinigameEvolution* enemy);
    void Hide() { gameObject().SetActive(false); }

    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(playerLabel);
        map.Remap(enemyLabel);
    }
};
