// DailyFeatureFixture: the hub's scene (HomeFixture) with what the spin wheel and the gift box
// reach: the shipped card catalogue, the mini-game progress store, GlobalManager's reward queue
// (open, its entries recorded and finished at once instead of shown), the spin wheel's and the
// gift box's real templates, and a scripted rewarded ad. The clock is the engine's fake one.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "home/gift_box/gift_box_layout.h"
#include "home/app/global_manager.h"
#include "home/spin/so_spin_data.h"
#include "home/spin/spin_dialog_layout.h"
#include "home_fixture.h"
#include "minigames/data_mini_game_manager.h"
#include "fake_game_ads.h"
#include "minigames/mini_game_services.h"
#include "platform/fake_clock.h"
#include "reward_fixture.h"
#include "services/data/data_sdk_manager.h"


class DailyFeatureFixture : public HomeFixture {
protected:
    DailyFeatureFixture() {
        platform::Engine::ConstructionScope scope(engine);
        platform::GameObject::Create("Kit")->AddComponent<DataSdkManager>();
        cards->dataCardStatsSO = RewardScene::ShippedCards()->dataCardStatsSO;
        cards->rateUnlockCardSoExcel = RewardScene::ShippedCards()->rateUnlockCardSoExcel;
        miniGames = cards->gameObject().AddComponent<DataMiniGameManager>();
        global = platform::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        global->ads = &ads;
        engine.Templates().Register("Dialog/SpinDialog", [this] {
            return &SpinLayouts::BuildSpinDialog(nullptr, spin)->gameObject();
        });
        engine.Templates().Register("Dialog/GiftBoxPanel", [] { return &GiftBoxLayouts::BuildGiftBoxPanel(nullptr)->gameObject(); });
        engine.Templates().Register("Dialog/GiftBoxBtnCtrl", [] { return &GiftBoxLayouts::BuildGiftBoxBtnCtrl(nullptr)->gameObject(); });
    }

    void SetUp() override {
        data->soSpinData = &spin;
        global->Queue().SetPresenter([this](const RewardQueue::Shown& shown, std::function<void()> onDone) {
            queued.push_back(shown.item);
            onDone();
            return true;
        });
        global->Queue().SetOpen(true);
    }

    static bool Active(const platform::Component* component) { return component && component->gameObject().ActiveInHierarchy(); }
    static bool Active(const platform::GameObject* object) { return object && object->ActiveInHierarchy(); }
    platform::FakeClock& Clock() { return static_cast<platform::FakeClock&>(engine.Clock()); }

    // The shipped wheel, with a short countdown.
    static SO_SpinData ShippedSpin() {
        auto loaded = SO_SpinData::Load(std::string(CARDGAME_SOURCE_DIR) + "/data/home");
        EXPECT_TRUE(loaded.ok()) << loaded.error().message;
        SO_SpinData spin = *loaded;
        spin.spinTimeRefresh = 5;
        return spin;
    }

    SO_SpinData spin = ShippedSpin();
    DataMiniGameManager* miniGames = nullptr;
    GlobalManager* global = nullptr;
    FakeGameAds ads;
    std::vector<PurchaseRewardItem> queued;
};
