// Offers: bought only through the store and granted only on its confirmation, their contents as
// bundles, the subscription's daily grant, the Description pass and the remove-ads right.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cards/progress/res_data.h"
#include "home/rewards/offer_catalogue.h"
#include "home/rewards/offer_events.h"
#include "home/rewards/offer_rewards.h"
#include "platform/asset_root.h"
#include "home/reward_fixture.h"

namespace {

using T = RewardType;
using Answer = IPurchaseService::Answer;
using Outcome = GlobalManager::OfferOutcome;

// Answers inside Buy itself, so a purchase is settled by the time the call returns. It records the
// product ids, which lets a test show that the store was, or was not, asked.
class FakeStore final : public IPurchaseService {
public:
    void Buy(const std::string& productId, Done onDone) override {
        bought.push_back(productId);
        onDone(answer);
    }
    Answer answer = Answer::Confirmed;
    std::vector<std::string> bought;
};

class OfferTest : public RewardFixture {
protected:
    OfferTest() {
        auto loaded = OfferCatalogue::Load(std::string(CARDGAME_SOURCE_DIR) + "/data/home");
        // EXPECT is used because googletest's ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(loaded.ok()) << loaded.error().message;
        global->offers = std::make_shared<OfferCatalogue>(*loaded);
        // The manager gets a plain pointer; the store stays owned by the fixture.
        global->purchases = &store;
        presenter.autoFinish = true;
        GlobalManager::SetCanShowRewardPurchase(true);
    }
    // Turns the callback into a return value. This relies on the callback running before BuyOffer
    // returns, since it writes to a local variable. NotOnSale is the starting value, so it is also
    // what a test sees if the callback never runs.
    Outcome Buy(EPackId id) {
        Outcome outcome = Outcome::NotOnSale;
        GlobalManager::BuyOffer(id, [&](Outcome o) { outcome = o; });
        return outcome;
    }
    FakeStore store;
};

TEST_F(OfferTest, AnOfferIsGrantedOnlyWhenTheStoreConfirmsThePurchase) {
    int news = 0;
    OfferEvents::OnOfferTaken.Subscribe([&](EPackId id) {
        EXPECT_EQ(id, EPackId::Gem300);
        ++news;
    });
    struct Case {
        Answer answer;
        Outcome outcome;
        int gems;
    };
    const Case cases[] = {{Answer::Failed, Outcome::PaymentFailed, 0},
                          {Answer::Cancelled, Outcome::Cancelled, 0},
                          {Answer::Confirmed, Outcome::Granted, 300}};
    // The cases share one scene, so their order matters: both refusals come first and must leave 0
    // gems and no purchase mark, and only then does the confirmed purchase add its 300.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        store.answer = c.answer;
        EXPECT_EQ(Buy(EPackId::Gem300), c.outcome);
        EXPECT_EQ(ResData::Gem(), c.gems);
        EXPECT_EQ(ResData::IsBoughtIap(), c.answer == Answer::Confirmed);
    }
    // Three attempts reached the store, but only the granted one is announced.
    EXPECT_EQ(news, 1);
    EXPECT_EQ(store.bought, (std::vector<std::string>(3, "cardgame.gem300")));
    // The popup shows the grant, titled by the offer.
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->_title->GetText(), "300 Gems");
}

TEST_F(OfferTest, TheFirstTopUpBonusNeedsAnEarlierPurchase) {
    EXPECT_EQ(Buy(EPackId::FirstTimeIAP), Outcome::NeedsPriorPurchase);
    // The refusal comes before any payment: the store was never asked. The Gem300 purchase below
    // then sets the purchase mark that opens the bonus.
    EXPECT_TRUE(store.bought.empty());
    EXPECT_EQ(Buy(EPackId::Gem300), Outcome::Granted);
    EXPECT_EQ(Buy(EPackId::FirstTimeIAP), Outcome::Granted);
    // With no store connected, a purchase reports a failed payment and grants nothing.
    global->purchases = nullptr;
    EXPECT_EQ(Buy(EPackId::Gem660), Outcome::PaymentFailed);
}

TEST_F(OfferTest, ContentsBecomeABundleInContentOrder) {
    using K = OfferCatalogue::ContentKind;
    OfferCatalogue::Offer offer{EPackId::Combo1, "p", "Mixed", 0,
                                {{K::Item, 2, "PackRare"}, {K::Item, 1, " packrare "}, {K::Gold, 100, ""},
                                 {K::Item, 5, "CardVipPack"}, {K::RemoveAds, 9, ""}, {K::Item, 1, "Sword"},
                                 {K::Item, 1, "combopack"}, {K::Other, 4, ""}}};
    // Item names match without regard to case or surrounding spaces, and equal kinds merge at the
    // place of the first, so 2 + 1 gives PackRare 3. The VIP pack and the ad removal are rights,
    // so quantities 5 and 9 both become 1. The unknown name, the Other row and the combo pack
    // without a lookup add nothing.
    EXPECT_EQ(OfferRewards::GetRewards(offer),
              (RewardBundle{{T::PackRare, 3}, {T::Gold, 100}, {T::CardVipPack, 1}, {T::RemoveAd, 1}}));
    // Each pair is a pack number and an amount: 3 gives two epic packs and 0 one common pack,
    // while 9 matches no pack and is dropped. The results follow the other rewards because the
    // combo entry comes after them in the offer.
    const OfferRewards::ComboLookup combos = [](EPackId) {
        return std::optional<std::vector<std::pair<int32_t, int32_t>>>({{3, 2}, {9, 1}, {0, 1}});
    };
    EXPECT_EQ(OfferRewards::GetRewards(offer, combos),
              (RewardBundle{{T::PackRare, 3}, {T::Gold, 100}, {T::CardVipPack, 1}, {T::RemoveAd, 1},
                            {T::PackEpic, 2}, {T::PackCommon, 1}}));
}

TEST_F(OfferTest, HeldFlagsOfTakenOffers) {
    struct Case {
        EPackId id;
        // Points to the getter for this offer's mark, so a single loop can check every row.
        bool (*flag)();
    };
    const Case cases[] = {{EPackId::VipPack, &ResData::IsBoughtVipPack},
                          {EPackId::RemoveAd, &ResData::IsBoughtRemoveAdForever},
                          {EPackId::StarterPack, &ResData::IsBoughtStarterPack},
                          {EPackId::VipPack3, &ResData::IsBoughtVipPackNew},
                          {EPackId::BoxSpecialNew, &ResData::IsBoughtBoxSpecial},
                          {EPackId::GemSale, &ResData::IsBoughtGemSale}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        // All purchases happen in one scene, so this also shows that no earlier offer in the table
        // set this mark.
        EXPECT_FALSE(c.flag());
        EXPECT_EQ(Buy(c.id), Outcome::Granted);
        EXPECT_TRUE(c.flag());
    }
    EXPECT_EQ(Buy(EPackId::Description), Outcome::Granted);
    // The day taken is kept as one number, year * 10000 + month * 100 + day, read from the scene's
    // clock.
    EXPECT_EQ(ResData::TimeCheckDescription(), 20240315);
}

TEST_F(OfferTest, TheSubscriptionGrantsWholeDaysAtMostSevenAndChecksOncePerMinute) {
    // Read from the shipped table so the test follows changes to the amount. It relies on the gems
    // being the second content row of the subscription.
    const int gemsPerDay = global->offers->Find(EPackId::Subscription)->contents[1].quantity;
    EXPECT_EQ(Buy(EPackId::Subscription), Outcome::Granted);
    EXPECT_EQ(ResData::Gem(), 0);  // from the time taken less a minute, no whole day yet
    EXPECT_TRUE(DataSdkManager::IsRemoveAd());

    clock->AdvanceDays(1);
    EXPECT_TRUE(GlobalManager::CheckAndClaimDailySubReward());
    EXPECT_EQ(ResData::Gem(), gemsPerDay);
    clock->AdvanceDays(1);
    engine.Step(30.0);
    // The wait between checks runs on engine time, not the calendar clock: a full day has passed
    // on the clock, yet the check is refused. After 31 s more, 61 s in all, it goes through and
    // pays the waiting day.
    EXPECT_FALSE(GlobalManager::CheckAndClaimDailySubReward());  // 30 s after the last check
    engine.Step(31.0);
    EXPECT_TRUE(GlobalManager::CheckAndClaimDailySubReward());
    EXPECT_EQ(ResData::Gem(), 2 * gemsPerDay);

    // Back after ten days: the days left of the seven-day period, once.
    clock->AdvanceDays(10);
    // This call has no one-minute wait. Two days are already paid, so of the ten that passed only
    // 7 - 2 = 5 are granted; the subscription then ends and ads return.
    EXPECT_TRUE(GlobalManager::DistributeDailySubRewards());
    EXPECT_EQ(ResData::Gem(), 7 * gemsPerDay);
    EXPECT_FALSE(ResData::IsBoughtSubscription());
    EXPECT_FALSE(GlobalManager::DistributeDailySubRewards());
    EXPECT_FALSE(DataSdkManager::IsRemoveAd());
}

TEST_F(OfferTest, TheSubscriptionPaysItsSevenDaysWhateverTheCheckTimes) {
    struct Row {
        const char* label;
        double stepDays;  // between two checks
        int checks;
    };
    const Row rows[] = {
        {"every 1.99 days", 1.99, 5},
        {"every 23 hours", 23.0 / 24, 12},
        {"every 25 hours", 25.0 / 24, 8},
        {"once after 30 days", 30, 1},
    };
    const int gemsPerDay = global->offers->Find(EPackId::Subscription)->contents[1].quantity;
    // Time left over after whole days must carry to the next check. At 1.99 days a step the totals
    // are 1.99, 3.98, 5.97 and 7.96, paying 1, 2, 2 and 2 days. Counting afresh from each check
    // would pay only 5 days in five checks, and checks 23 hours apart would pay nothing.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The rows share one scene, so the balance starts again from 0. The previous row's
        // subscription has run out by then, as the last check of the loop body requires.
        ResData::SetGem(0);
        ASSERT_EQ(Buy(EPackId::Subscription), Outcome::Granted);
        int mostInOneCheck = 0;
        for (int i = 0; i < row.checks; ++i) {
            const int before = ResData::Gem();
            clock->Advance(platform::TimeSpan::FromDays(row.stepDays));
            GlobalManager::DistributeDailySubRewards();
            // Gems gained divided by the daily amount gives the days paid by this one check.
            mostInOneCheck = std::max(mostInOneCheck, (ResData::Gem() - before) / gemsPerDay);
        }
        EXPECT_EQ(ResData::Gem(), 7 * gemsPerDay);
        EXPECT_LE(mostInOneCheck, row.stepDays >= 30 ? 7 : 2) << "at most the whole days since the last grant";
        EXPECT_FALSE(ResData::IsBoughtSubscription());
    }
}

TEST_F(OfferTest, ASubscriptionClockMovedBackGrantsNothingTwice) {
    const int gemsPerDay = global->offers->Find(EPackId::Subscription)->contents[1].quantity;
    ASSERT_EQ(Buy(EPackId::Subscription), Outcome::Granted);
    clock->AdvanceDays(3);
    EXPECT_TRUE(GlobalManager::DistributeDailySubRewards());
    EXPECT_EQ(ResData::Gem(), 3 * gemsPerDay);
    // The clock now stands at day 1 with three days already paid, so nothing is due. Ten days
    // later it is at day 11, and the 7 - 3 = 4 remaining days are paid.
    clock->AdvanceDays(-2);  // moved back
    EXPECT_FALSE(GlobalManager::DistributeDailySubRewards());
    clock->AdvanceDays(10);
    EXPECT_TRUE(GlobalManager::DistributeDailySubRewards());
    EXPECT_EQ(ResData::Gem(), 7 * gemsPerDay) << "the pass's seven days, no more";
}

TEST_F(OfferTest, RemoveAdsBoughtForGoodOutlivesTheTimedPasses) {
    EXPECT_EQ(Buy(EPackId::RemoveAd), Outcome::Granted);
    EXPECT_EQ(Buy(EPackId::Subscription), Outcome::Granted);
    EXPECT_EQ(Buy(EPackId::Description), Outcome::Granted);
    // Twenty days is past the seven-day length of both passes, so both calls below end their pass.
    // Neither may turn ads back on while the permanent right is held.
    clock->AdvanceDays(20);
    GlobalManager::DistributeDailySubRewards();  // the subscription has run out
    global->ValidDescriptionPack();               // so has the pass
    EXPECT_FALSE(ResData::IsBoughtSubscription());
    EXPECT_FALSE(ResData::IsBoughtDescription());
    EXPECT_TRUE(DataSdkManager::IsRemoveAd());
}

TEST_F(OfferTest, TheDescriptionPassEndsAfterSevenCalendarDaysUnlessAnotherRightKeepsAdsOff) {
    EXPECT_EQ(Buy(EPackId::Description), Outcome::Granted);
    EXPECT_EQ(Buy(EPackId::Subscription), Outcome::Granted);
    EXPECT_TRUE(DataSdkManager::IsRemoveAd());
    // The pass still holds six days after purchase and ends on the seventh, when its stored date
    // is cleared to 0 as well.
    clock->AdvanceDays(6);
    global->ValidDescriptionPack();
    EXPECT_TRUE(ResData::IsBoughtDescription());
    clock->AdvanceDays(1);
    global->ValidDescriptionPack();
    EXPECT_FALSE(ResData::IsBoughtDescription());
    EXPECT_EQ(ResData::TimeCheckDescription(), 0);
    // Seven days have passed for the subscription too, but no daily grant has run here to end it,
    // so its right still keeps ads off.
    EXPECT_TRUE(DataSdkManager::IsRemoveAd());  // the subscription has not ended yet

    EXPECT_TRUE(OfferRewards::IsDescriptionExpired(0, platform::DateTime(2024, 3, 15)));        // no date
    EXPECT_FALSE(OfferRewards::IsDescriptionExpired(20240320, platform::DateTime(2024, 3, 15)));  // clock set back
    // From the 25th of a 29-day February to the 3rd of March is 4 + 3 = 7 days, exactly the limit.
    EXPECT_TRUE(OfferRewards::IsDescriptionExpired(20240225, platform::DateTime(2024, 3, 3)));    // across a month
}

TEST(OfferCatalogueTest, ABadRowNamesFileLineAndField) {
    const std::string header = "offer,product,title,period_days,kind,quantity,data\n";
    struct Case {
        const char* rows;
        const char* message;
    };
    const Case cases[] = {
        {"Gem300,p1,A,0,gemz,3,\n", "offers.csv:2: field 'kind': 'gemz' is not one of"},
        {"Gem300,p1,A,0,gems,3,\nGem660,p1,B,0,gems,3,\n", "offers.csv:3: field 'product': 'p1' sells two offers"},
        {"Gem300,p1,A,0,gems,3,\nGem660,p2,B,0,gems,3,\nGem300,p1,A,0,gems,1,\n", "offers.csv:4: field 'offer'"},
        {"Subscription,p1,A,0,gems,3,\n", "offers.csv:2: field 'period_days'"},
        {"Gem300,p1,A,0,item,3,\n", "offers.csv:2: field 'data'"},
        {"Gem999,p1,A,0,gems,3,\n", "offers.csv:2: field 'offer'"},
        {"", "offers.csv: field 'offer': no offers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        auto loaded = OfferCatalogue::LoadFromText(header + c.rows, "data/home");
        ASSERT_FALSE(loaded.ok());
        EXPECT_NE(loaded.error().message.find(c.message), std::string::npos) << loaded.error().message;
    }
}

// Returns an empty optional for a missing key, which keeps "not stored" apart from a stored false
// or 0.
class FakeLegacySave final : public ILegacySave {
public:
    std::optional<bool> GetBool(std::string_view key) const override {
        // The key is copied to a std::string because a map with the default ordering cannot be
        // searched by string_view.
        auto it = bools.find(std::string(key));
        return it == bools.end() ? std::nullopt : std::optional<bool>(it->second);
    }
    std::optional<int32_t> GetInt(std::string_view key) const override {
        auto it = ints.find(std::string(key));
        return it == ints.end() ? std::nullopt : std::optional<int32_t>(it->second);
    }
    std::map<std::string, bool> bools;
    std::map<std::string, int32_t> ints;
};

TEST_F(OfferTest, OldFlagsMoveOnceAndMissingKeysLeaveValuesAlone) {
    FakeLegacySave old;
    old.bools = {{"boughtVipPack", true}, {"boughtNoAds", true}};
    old.ints = {{"timeCheckDescription", 20240101}};
    // The transfer runs only while this mark is off, and sets it when done.
    ResData::SetIsTransferOldData(false);
    // Set beforehand to a value the old save has no key for, so that a transfer writing a default
    // would show.
    ResData::SetIsBoughtDescription(true);
    global->legacySave = &old;
    global->TransferOldData();
    EXPECT_TRUE(ResData::IsBoughtVipPack());
    EXPECT_TRUE(ResData::IsBoughtDescription());  // no key: unchanged
    EXPECT_EQ(ResData::TimeCheckDescription(), 20240101);
    EXPECT_TRUE(DataSdkManager::IsRemoveAd());
    EXPECT_TRUE(ResData::IsTransferOldData());
    // The old save now disagrees with the stored value. The second call must do nothing, or it
    // would take back a right already moved.
    old.bools["boughtVipPack"] = false;
    global->TransferOldData();
    EXPECT_TRUE(ResData::IsBoughtVipPack());
}

}  // namespace
