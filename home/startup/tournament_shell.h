// TournamentShell: the home shell as the tournament screens reach it (battle/: ITournamentShell,
// ITournamentRewardQueue, ICollectionScreens) and as the mini-game hub asks for the tournament
// (IMiniGameTournament). Start-up installs it in TournamentServices and MiniGameServices.
#pragma once

#include "battle/seams/i_collection_screens.h"
#include "battle/seams/i_tournament_reward_queue.h"
#include "battle/seams/i_tournament_shell.h"
#include "minigames/i_mini_game_tournament.h"

class TournamentShell final : public ITournamentShell,
                              public ITournamentRewardQueue,
                              public ICollectionScreens,
                              public IMiniGameTournament {
public:
    // ---- ITournamentShell ----
    void ShowWaiting() override;
    void HideWaiting() override;
    bool IsConnected() override;
    void ShowNoInternet() override;
    void ShowGiftBoxButton() override;
    void ShowMiniGameHub() override;
    void ShowHome(bool hideOthers) override;
    void ShowHandPVPTutorial() override;
    void AddGem(int32_t gem, float delay) override;
    // The deck builder's first-visit hand: a dimmed layer with one highlighted button.
    bool StartModifyTutorial(platform::Transform& parent, Callback onTap) override;

    // ---- ITournamentRewardQueue ----
    void ShowAndSaveRewardClaimPopup(RewardPointKind kind, int32_t quantity, const std::string& title, float delay) override;

    // ---- ICollectionScreens ----
    // The album (ShowCardDialog) is part of the game, made or not: its tiles' taps are counted.
    bool AlbumExists() override { return true; }
    // The album was made and is showing.
    bool AlbumActive() override;
    // The recruit popup is showing.
    bool RecruitActive() override;

    // ---- IMiniGameTournament ----
    WinReward PvpWinReward() override;
    void ShowDeckBuilder() override;
};
