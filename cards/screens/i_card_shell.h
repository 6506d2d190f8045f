// ICardShell: what the card screens (pack opening, card box, card store, shelf screen, album) ask
// of the home shell: the waiting overlay, the home screen and its showcase, the HUD counters, the
// gift-box button, the rating popup, the shop, the mini-game hub and the first tournament battle,
// the reward-ad toast and two flags of the shell. The home shell implements it and start-up
// installs it in CardScreenServices; tests use a fake. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "services/data/ad_enums.h"

class ICardShell {
public:
    using Callback = std::function<void()>;

    virtual ~ICardShell() = default;

    // WaitingDialog shown without hiding other dialogs, in its long (true) or short form.
    virtual void ShowWaiting(bool isLong) = 0;
    // WaitingDialog hidden; `onHidden` runs once it has gone (the long screen plays its opening).
    virtual void HideWaiting(Callback onHidden) = 0;
    // HomeUI shown, with every other dialog hidden when `hideOthers`.
    virtual void ShowHome(bool hideOthers) = 0;
    // HomeUI::ActiveModelMain, ActiveObjBlockALl and CheckTutGetGold of the home screen.
    virtual void ActiveModelMain(bool active) = 0;
    virtual void ActiveObjBlockAll(bool active) = 0;
    virtual void CheckTutGetGold() = 0;
    // HomeUI::OnShowBottom = true (a gold purchase in the card store).
    virtual void SetOnShowBottom() = 0;
    // GoldUI and GemUI shown without hiding others (true) or hidden (false).
    virtual void ShowCurrencyBars(bool show) = 0;
    // GemUI::AddGem(gems, 0, true): the stored gems change at once (never below 0), the counter counts.
    virtual void AddGem(int32_t gems) = 0;
    // GoldUI::AddGold2(gold, 0, false, none): the stored gold changes at once (0 when it would be
    // 0 or less), the counter counts.
    virtual void AddGold(int32_t gold) = 0;
    // GemUI::AddGem(gems, 0, false): the counter counts up gems already stored.
    virtual void ShowGemAdded(int32_t gems) = 0;
    // The floating gift-box button shown (without hiding others) or hidden.
    virtual void ShowGiftBoxButton(bool show) = 0;
    // RatingPopup shown without hiding others.
    virtual void ShowRatingPopup() = 0;
    // ShopDialog shown with every other dialog hidden.
    virtual void ShowShop() = 0;
    // MiniGameDialog shown with every other dialog hidden.
    virtual void ShowMiniGameHub() = 0;
    // GameBattleManager::GetInfoUser, then GetInfoOpponents, then FindOpponentsPVPDialog shown
    // with every other dialog hidden.
    virtual void StartFirstBattle() = 0;
    // GlobalManager::ShowNotiRewardAd: the toast after a rewarded ad that granted nothing.
    virtual void ShowNotiRewardAd(Vexlo::Data::AdShowStatus status) = 0;
    // TutorialManager::isTutorialProgeress.
    virtual bool IsTutorialInProgress() const = 0;
    // GameManager::isBackHome: leaving the card store returns home (true) or to the card box.
    virtual bool IsBackHome() const = 0;
    virtual void SetBackHome(bool value) = 0;
};
