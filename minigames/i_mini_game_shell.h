// IMiniGameShell: what the mini-games ask of the home shell: the loading overlay, the paced
// interstitial, the toast after a rewarded ad that gave nothing, the gold counter, the home,
// card-store and gift-box screens, the scene camera and the main music. The home shell implements
// it and start-up installs it in MiniGameServices; tests use a fake. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "services/data/ad_enums.h"

class IMiniGameShell {
public:
    using Callback = std::function<void()>;

    virtual ~IMiniGameShell() = default;

    // WaitingDialog shown with every other dialog hidden, switched to its long loading screen.
    virtual void ShowLoadingOverlay() = 0;
    // WaitingDialog hidden; `onHidden` runs once it has gone (the long screen closes over 0.6 s of
    // real time first).
    virtual void HideLoadingOverlay(Callback onHidden) = 0;
    // GlobalManager::ShowInterstitial: the paced interstitial at `placement`; `onDone` runs after
    // the ad, or at once when the pacing skips it.
    virtual void ShowInterstitial(std::string_view placement, Callback onDone) = 0;
    // GlobalManager::ShowNotiRewardAd: the toast after a rewarded ad that granted nothing.
    virtual void ShowNotiRewardAd(Vexlo::Data::AdShowStatus status) = 0;
    // The gold counter shown without hiding other dialogs, then GoldUI::AddGold(gold, 0, none,
    // false): the counter counts up by gold already stored (MiniGameCoins::Pay).
    virtual void ShowGoldAdded(int32_t gold) = 0;
    // GameManager::isBackHome.
    virtual void SetBackHome(bool value) = 0;
    // CameraController::SetCameraToMain of CameraManager::Cam.
    virtual void SetCameraToMain() = 0;
    // AudioManager::PlayMusic(mainMusic, 1).
    virtual void PlayMainMusic() = 0;
    // HomeUI shown, with every other dialog hidden when `hideOthers`.
    virtual void ShowHome(bool hideOthers) = 0;
    // CardStoreDialog shown with every other dialog hidden.
    virtual void ShowCardStore() = 0;
    // The floating gift-box button dialog shown (without hiding others) or hidden.
    virtual void ShowGiftBoxButton(bool show) = 0;
    // TutorialManager::isTutorialProgeress = false.
    virtual void ClearTutorialProgress() = 0;
};
