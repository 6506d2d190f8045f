// MiniGameTemplates: the layouts of the mini-game screens, one template builder per screen, and
// their registration under the dialog paths the dialog manager creates them from.
//
//   MiniGameTemplates::Register(engine.Templates());        // once, at start-up
//   Tolm::DialogManager::Show<MiniGameDialog>(true);          // made from "Dialog/MiniGameDialog"
//
// Each builder makes the hierarchy of its screen with the theme's widget factory (Tolm::Ui) and
// wires the references its behaviour component receives; the behaviour lives in the dialog's own
// files. Layouts are drawn for a 540 x 960 canvas. Icons are named sprites: "icon_star",
// "icon_gold", "icon_gem", "icon_ticket", "icon_lock", "icon_play", "icon_tournament" and
// "icon_minigame_<game in lower case>".
#pragma once

#include "platform/game_object.h"
#include "platform/templates.h"

namespace MiniGameTemplates {

inline constexpr const char* kGameplayPath = "Dialog/GameplayMiniGameDialog";
inline constexpr const char* kRewardPath = "Dialog/RewardMiniGameDialog";
inline constexpr const char* kFaildPath = "Dialog/FaildMinigameDialog";
inline constexpr const char* kHubPath = "Dialog/MiniGameDialog";

// The in-game screen: backdrop, countdown bar with three star milestones, skip button, coin burst.
platform::GameObject* BuildGameplayMiniGameDialog();
// The win dialog: stars, coins, the bonus button, Claim, Next and Home.
platform::GameObject* BuildRewardMiniGameDialog();
// The loss dialog: consolation coins and Claim.
platform::GameObject* BuildFaildMinigameDialog();
// The hub: the tournament preview, the carousel of the tournament, runner and four card games,
// its arrows and Play button, and the back bar.
platform::GameObject* BuildMiniGameDialog();

// Registers the four builders at their paths, and the card games' scene objects at their
// addresses (CardGameTemplates) and the runner's tracks and sky (RunnerTemplates).
void Register(platform::Templates& templates);

}  // namespace MiniGameTemplates
