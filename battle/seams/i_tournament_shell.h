// Folder battle/seams: the narrow interfaces the battle asks of the libraries above it (home shell, ads,
// analytics, camera, counters, exit screens). Home's start-up implements and installs every one
// (GameStartUp::InstallSeams, home/startup); BattleShellLinks gathers the manager's.
//
// ITournamentShell: what the tournament's screens (deck builder, opponent search, leaderboards,
// new tournament popup, card tile) ask of the home shell. The home shell implements it and
// start-up installs it in TournamentServices; tests use a fake. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {
class Transform;
}

class ITournamentShell {
public:
    using Callback = std::function<void()>;

    virtual ~ITournamentShell() = default;

    // WaitingDialog shown (without hiding others) as the short spinner.
    virtual void ShowWaiting() = 0;
    // WaitingDialog hidden.
    virtual void HideWaiting() = 0;
    // GameManager::CheckConection: any internet reachability.
    virtual bool IsConnected() = 0;
    // NoInternetDialog shown without hiding other dialogs.
    virtual void ShowNoInternet() = 0;
    // The floating gift-box button and the mini-game hub, each shown without hiding other dialogs
    // (the deck builder's close).
    virtual void ShowGiftBoxButton() = 0;
    virtual void ShowMiniGameHub() = 0;
    // HomeUI shown, with every other dialog hidden when `hideOthers`.
    virtual void ShowHome(bool hideOthers) = 0;
    // HomeUI::ShowHandPVPTutorial: the home screen's hand hint hidden.
    virtual void ShowHandPVPTutorial() = 0;
    // GemUI::AddGem(gem, delay, true): the stored gems grow at once, the counter counts up.
    virtual void AddGem(int32_t gem, float delay) = 0;
    // The deck builder's first-visit hand (TutModify) made under `parent` and started with
    // InitTut(onTap, Modify): one highlighted button whose tap runs `onTap` and removes the hand.
    // False when the shell has no such hand (the caller then does without).
    virtual bool StartModifyTutorial(platform::Transform& parent, Callback onTap) = 0;
};
