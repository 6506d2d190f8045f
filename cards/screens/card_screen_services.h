// Folder cards/screens: the services the card screens reach (home shell, camera, ads, analytics), each a
// narrow interface; home's start-up installs them on CardScreenServices.
//
// CardScreenServices: the outside services the card screens reach, installed by start-up on this
// scene manager (so a fresh engine starts with none):
//
//   CardScreenServices* services = CardScreenServices::Instance();
//   services->shell = &homeShell;     // ICardShell, the home shell
//   services->camera = &cameraRig;    // ICardCamera, the scene camera rig
//   services->ads = &adsFacade;       // ICardAds (default: the kit's AdsManager)
//   services->analytics = &sink;      // ICardAnalytics (default: the kit's AnalyticsManager)
//
//   CardScreenServices::Shell().ShowWaiting(false);
//
// A service not installed is done without, so a pack still opens from end to end: the waiting
// overlay calls back at once, no screen or counter of the shell shows (gold and gems are then
// written straight to ResData), the camera stays where it is, the back-home flag is kept here
// (true at start). Ads and analytics go to the kit's facades. Main thread only.
#pragma once

#include <cstdint>

#include "cards/screens/i_card_ads.h"
#include "cards/screens/i_card_analytics.h"
#include "cards/opening/i_card_camera.h"
#include "cards/screens/i_card_shell.h"
#include "framework/singleton_mono.h"

class CardScreenServices : public Tolm::SingletonMono<CardScreenServices> {
public:
    ICardShell* shell = nullptr;
    ICardCamera* camera = nullptr;
    ICardAds* ads = nullptr;
    ICardAnalytics* analytics = nullptr;

    CardScreenServices();
    CardScreenServices(const CardScreenServices& other);

    // The installed service, else its stand-in (see above).
    static ICardShell& Shell();
    static ICardCamera& Camera();
    static ICardAds& Ads();
    static ICardAnalytics& Analytics();

private:
    // Stands in for the home shell: every callback runs, nothing shows; currencies go straight to
    // ResData; the back-home flag lives here.
    class AbsentShell final : public ICardShell {
    public:
        void ShowWaiting(bool) override {}
        void HideWaiting(Callback onHidden) override {
            if (onHidden) onHidden();
        }
        void ShowHome(bool) override {}
        void ActiveModelMain(bool) override {}
        void ActiveObjBlockAll(bool) override {}
        void CheckTutGetGold() override {}
        void SetOnShowBottom() override {}
        void ShowCurrencyBars(bool) override {}
        void AddGem(int32_t gems) override;
        void AddGold(int32_t gold) override;
        void ShowGemAdded(int32_t) override {}
        void ShowGiftBoxButton(bool) override {}
        void ShowRatingPopup() override {}
        void ShowShop() override {}
        void ShowMiniGameHub() override {}
        void StartFirstBattle() override {}
        void ShowNotiRewardAd(Vexlo::Data::AdShowStatus) override {}
        bool IsTutorialInProgress() const override { return false; }
        bool IsBackHome() const override { return backHome_; }
        void SetBackHome(bool value) override { backHome_ = value; }

    private:
        bool backHome_ = true;
    };

    AbsentShell absentShell_;
};
