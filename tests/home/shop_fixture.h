// ShopFixture: the real main scene with the reward queue open and the ads faked: banners are
// recorded and a rewarded ad waits until the test answers it.
#pragma once

#include <string>
#include <vector>

#include "framework/dialog/notification_dialog.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "fake_game_ads.h"
#include "main_scene_fixture.h"
#include "support/ui_driver.h"


class ShopFixture : public MainSceneFixture {
protected:
    ShopFixture() { ads.holdAnswers = true; }

    // The main scene, home on screen, the reward queue open as after the splash.
    void LoadHome() {
        LoadMain();
        GlobalManager::Instance()->ads = &ads;
        GlobalManager::SetCanShowRewardPurchase(true);
        Step();
    }
    std::string Toast() const {
        auto* toast = dynamic_cast<Tolm::NotificationDialog*>(Tolm::DialogManager::Instance()->currentDialog.Get());
        return toast && toast->messageLabel ? toast->messageLabel->GetText() : std::string();
    }
    RewardDialog* Popup() const { return GlobalManager::Instance()->_rewardDialog.Get(); }
    // The texts of the reward popup's shown cells.
    std::vector<std::string> PopupTexts() const {
        std::vector<std::string> texts;
        for (const auto& item : Popup()->_rewardItems)
            if (item && item->gameObject().ActiveSelf() && item->_text) texts.push_back(item->_text->GetText());
        return texts;
    }
    // Steps until the reward popup has gone, at most `seconds`.
    void StepUntilPopupGone(double seconds = 30) {
        for (double t = 0; t < seconds && Popup()->IsShown(); t += kFrame) Step();
    }

    // A tap through the event system at the middle of the component's rectangle.
    void Tap(const platform::Component& target) { ui.Tap(target.gameObject()); }

    FakeGameAds ads;
    UiDriver ui{engine, kFrame};
};
