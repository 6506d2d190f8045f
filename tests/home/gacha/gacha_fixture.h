// GachaFixture: the hub's UI (HomeFixture) with the shipped card catalogue, the recruit popup and
// the tournament's card screens registered from their real templates, GlobalManager with a reward
// queue that records what it is handed, and fake ads (the home facade and the card
// screens') and analytics.
#pragma once

#include <string>
#include <vector>

#include "../fake_game_ads.h"
#include "../home_fixture.h"
#include "battle/tournament/tournament_screen_templates.h"
#include "cards/catalogue/card_config_loader.h"
#include "cards/card_screen_fakes.h"
#include "cards/screens/card_screen_services.h"
#include "home/gacha/gacha_data.h"
#include "home/gacha/gacha_dialog.h"
#include "home/gacha/gacha_layout.h"
#include "home/app/global_manager.h"
#include "services/data/data_sdk_manager.h"

class GachaFixture : public HomeFixture {
protected:
    GachaFixture() {
        platform::Engine::ConstructionScope scope(engine);
        static auto shipped = [] {
            auto loaded = CardConfigLoader::Load(std::string(CARDGAME_SOURCE_DIR) + "/data/cards");
            EXPECT_TRUE(loaded.ok()) << loaded.error().message;
            return *loaded;
        }();
        cards->dataCardStatsSO = shipped.dataCardStatsSO;
        cards->rateUnlockCardSoExcel = shipped.rateUnlockCardSoExcel;
        GachaLayouts::Register(engine.Templates());
        TournamentScreenTemplates::Register(engine.Templates());
        platform::GameObject::Create("Kit")->AddComponent<DataSdkManager>();
        global = platform::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        global->ads = &ads;
        CardScreenServices::Instance()->ads = &cardAds;
        // An ad nobody scripted is not served.
        ads.status = Vexlo::Data::AdShowStatus::NoMediation;
        ads.earned = false;
        CardScreenServices::Instance()->analytics = &analytics;
    }
    void SetUp() override {
        // Every bundle queued is recorded and done at once.
        global->Queue().SetPresenter([this](const RewardQueue::Shown& shown, std::function<void()> done) {
            queued.push_back(shown.item.rewardList);
            done();
            return true;
        });
        global->Queue().SetOpen(true);
    }

    GachaDialog* Open() {
        GachaDialog* gacha = Tolm::DialogManager::Show<GachaDialog>();
        gacha->SeedRandom(7);
        Run(1.5);  // the doors open, the backs turn over
        return gacha;
    }
    // Taps the recruit button and waits out the roll and the result's delay.
    void Recruit(GachaDialog* gacha) {
        ui.Tap(gacha->btnRecruit->gameObject());
        Run(12.0);
    }
    void ClaimResult(GachaDialog* gacha) {
        ui.Tap(gacha->btnClaimReward->gameObject());
        Run(2.0);
    }
    // The first catalogue card of that rarity in collections 0 and 1, skipping `not`.
    std::shared_ptr<CardDataSO> CardOf(ECardRarity rarity, const std::string& notId = "") {
        for (const auto& card : cards->GetAllCardWithRarityCache(static_cast<int>(rarity)))
            if (card->themeCard <= 1 && card->ID != notId) return card;
        ADD_FAILURE() << "no card of rarity " << static_cast<int>(rarity);
        return nullptr;
    }
    // Stores a set of the given cards, none recruited.
    void StoreSet(const std::vector<std::shared_ptr<CardDataSO>>& set) {
        for (int i = 0; i < 3; ++i) GachaData::SetCardRecruit(i, set[static_cast<size_t>(i)]->ID);
    }
    std::vector<std::string> StoredIds() const {
        return {GachaData::CardRecruit(0), GachaData::CardRecruit(1), GachaData::CardRecruit(2)};
    }
    int GachaTask() const { return data->GetEventTaskProgress("9", "daily_"); }

    GlobalManager* global = nullptr;
    FakeGameAds ads;                 // the gacha's rewarded recruit
    cards_test::FakeAds cardAds;     // the card screens it opens
    cards_test::FakeAnalytics analytics;
    std::vector<RewardBundle> queued;
};
