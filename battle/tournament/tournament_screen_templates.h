// TournamentScreenTemplates: the layouts of the tournament's screens around the battle, one
// template builder per screen, registered at the paths the dialog manager and the screens make
// them from: the deck builder with its card tile and selection highlight, the card detail popup,
// the opponent search, the new tournament popup, the ranking panel, the PvP leaderboard with the
// score reward track and its milestone item. Each builder makes the objects, components and the
// references between them; the behaviour lives in the screen classes.
//
//   TournamentScreenTemplates::Register(engine.Templates());
//   Tolm::DialogManager::Show<ModifyCardDialog>(true);   // made from "Dialog/ModifyCardDialog"
//
// Screens are laid out on a 540 x 960 canvas. Sources: tournament_screen_templates.cpp (deck
// builder, tile, detail popup, search, new tournament), tournament_rank_templates.cpp (ranking
// panel, PvP leaderboard, reward track).
#pragma once

namespace platform {
class GameObject;
class Templates;
class Transform;
}  // namespace platform

class RewardPointDialog;

class TournamentScreenTemplates {
public:
    static void Register(platform::Templates& templates);

    static platform::GameObject* BuildItemCardInforUI();
    static platform::GameObject* BuildSelectHighlight();
    static platform::GameObject* BuildModifyCardDialog();
    static platform::GameObject* BuildModifyInfoCardDialog();
    static platform::GameObject* BuildFindOpponentsPVPDialog();
    static platform::GameObject* BuildNewTournamentDialog();
    static platform::GameObject* BuildRankPanel();
    static platform::GameObject* BuildLeaderBoardPVPDialog();
    static platform::GameObject* BuildRewardPointItem();
    // The score reward track panel under `parent`, `width` wide, with the shipped milestones.
    static RewardPointDialog* BuildRewardTrack(platform::Transform* parent, float width);
};
