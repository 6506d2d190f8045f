// CardShell: the home shell as the card screens reach it (cards/screens/i_card_shell.h): the loading
// overlay, the hub and its blockers, the currency bars, the rating popup, the mini-game hub and the
// first battle. Start-up installs it in CardScreenServices.
#pragma once

#include "cards/screens/i_card_shell.h"

class CardShell final : public ICardShell {
public:
    void ShowWaiting(bool isLong) override;
    void HideWaiting(Callback onHidden) override;
    void ShowHome(bool hideOthers) override;
    void ActiveModelMain(bool active) override;
    void ActiveObjBlockAll(bool active) override;
    void CheckTutGetGold() override;
    void SetOnShowBottom() override;
    void ShowCurrencyBars(bool show) override;
    void AddGem(int32_t gems) override;
    void AddGold(int32_t gold) override;
    void ShowGemAdded(int32_t gems) override;
    void ShowGiftBoxButton(bool show) override;
    void ShowRatingPopup() override;
    void ShowShop() override;
    void ShowMiniGameHub() override;
    void StartFirstBattle() override;
    void ShowNotiRewardAd(Vexlo::Data::AdShowStatus status) override;
    bool IsTutorialInProgress() const override;
    bool IsBackHome() const override;
    void SetBackHome(bool value) override;
};
