// The shop played through its screen: the hub's button, the gem-priced packs, the free pack, the
// daily gem and gold tiles with their rewarded ads, the offer sections and the way back home.
#include <gtest/gtest.h>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/rewards/offer_events.h"
#include "home/rewards/reward_item.h"
#include "home/shop/base_pack_shop.h"
#include "home/shop/buy_pack_card_button.h"
#include "home/shop/buy_purchase_pack_gem_button.h"
#include "home/shop/free_pack.h"
#include "home/shop/gem_pack.h"
#include "home/shop/shop_dialog.h"
#include "home/rewards/pending_reward_store.h"
#include "platform/prefs.h"
#include "platform/scoped_data_folder.h"
#include "home/shop_fixture.h"
#include "support/kill_and_restart.h"

namespace {

using Vexlo::Data::AdShowStatus;

// Plays the shop from the hub's button on: tiles are found by type and id, tapped, and judged by
// balances, stored keys, toasts and the reward popup. Tiles settle what they offer when they
// start, so tests that depend on stored state or elapsed time destroy the shop and open it anew.
// Rewarded ads are held by the fixture until AnswerHeld, and the clock moves only as far as a test
// advances it or steps. One test runs its purchases in a killed child and reads the data folder
// left behind.
class ShopDialogTest : public ShopFixture {
protected:
    ShopDialog* OpenShop() {
        LoadHome();
        Tap(*Registered<HomeUI>()->_btnShop);
        // The dialog is looked up only after three frames, once the tap has opened it.
        Step(3);
        return Registered<ShopDialog>();
    }
    template <class T>
    std::vector<T*> Tiles(ShopDialog* shop) const {
        std::vector<T*> tiles;
        // Passing true includes inactive objects, so tiles that are currently hidden are found as
        // well.
        for (T* tile : shop->gameObject().template GetComponentsInChildren<T>(true)) tiles.push_back(tile);
        return tiles;
    }
    // Returns the first tile of that rarity, or null if the shop has none.
    BuyPackCardButton* PackTile(ShopDialog* shop, ECardRarity rarity) const {
        for (auto* tile : Tiles<BuyPackCardButton>(shop))
            if (tile->_ePackCardId == rarity) return tile;
        return nullptr;
    }
    // The two daily tiles share one class and differ by this flag alone.
    BuyPurchasePackGemButton* DailyTile(ShopDialog* shop, bool gold) const {
        for (auto* tile : Tiles<BuyPurchasePackGemButton>(shop))
            if (tile->isPackGold == gold) return tile;
        return nullptr;
    }
    BasePackShop* OfferTile(ShopDialog* shop, EPackId id) const {
        for (auto* tile : Tiles<BasePackShop>(shop))
            if (tile->_ePackId == id) return tile;
        return nullptr;
    }
    // Opens the shop again: a new start of its tiles.
    ShopDialog* ReopenShop(ShopDialog* shop) {
        // The old shop is destroyed, not just hidden, and a frame passes before the new one is
        // shown. Every pointer to the old shop or its tiles is dead afterwards, so callers take
        // the returned shop and look their tiles up again.
        platform::Destroy(&shop->gameObject());
        Step();
        Tolm::DialogManager::Show<ShopDialog>();
        Step(3);
        return Registered<ShopDialog>();
    }
};

TEST_F(ShopDialogTest, TheHubsButtonOpensTheShopAndBackReturnsHome) {
    ShopDialog* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Shown<ShopDialog>());
    EXPECT_FALSE(Shown<HomeUI>());
    EXPECT_EQ(ads.banners, std::vector<std::string>{"shop"});
    Tap(*shop->_bottomControls->_btnBack);
    EXPECT_FALSE(Shown<ShopDialog>());
    EXPECT_TRUE(Shown<HomeUI>());
}

TEST_F(ShopDialogTest, APackCostsExactlyItsPriceAndOneGemLessIsRefused) {
    // One gem below the price of 50 that the tile shows.
    ResData::SetGem(49);
    ShopDialog* shop = OpenShop();
    shop->GotoFreePack();
    Step(3);
    BuyPackCardButton* rare = PackTile(shop, ECardRarity::Rare);
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->_txtPrice->GetText(), "50");
    EXPECT_EQ(rare->_txtQuantity->GetText(), "x1");
    // Kept to prove that the refusal scrolls the page towards the gems.
    const float before = shop->_shopContent->AnchoredPosition().y;
    Tap(*rare->_buyButton);
    EXPECT_EQ(ResData::Gem(), 49);
    EXPECT_EQ(Toast(), BuyPackCardButton::kNotEnoughGemToast);
    EXPECT_FALSE(Popup()->IsShown());
    Step(5);  // the page glides down to the gem section
    EXPECT_GT(shop->_shopContent->AnchoredPosition().y, before);

    ResData::SetGem(50);
    // The refused tap moved the page away, so it is brought back before the same tile is tapped
    // again.
    shop->GotoFreePack();
    Step(3);
    Tap(*rare->_buyButton);
    // 50 - 50 = 0: the gems are gone as soon as the tap is handled, while the pack is announced by
    // the popup.
    EXPECT_EQ(ResData::Gem(), 0);
    ASSERT_TRUE(Popup()->IsShown());
    EXPECT_EQ(PopupTexts(), std::vector<std::string>{RewardItem::AmountText(RewardType::PackRare, 1)});
}

TEST_F(ShopDialogTest, TheFreePackIsTakenOnceAndTheRegularTileStaysAfterwards) {
    ShopDialog* shop = OpenShop();
    shop->GotoFreePack();
    Step(3);
    FreePack* free = Tiles<FreePack>(shop).front();
    BuyPackCardButton* common = PackTile(shop, ECardRarity::Common);
    EXPECT_TRUE(free->gameObject().ActiveInHierarchy());
    // The free pack and the regular common tile exclude each other: one is visible while the other
    // is hidden.
    EXPECT_FALSE(common->gameObject().ActiveInHierarchy());
    Tap(*free->_buyButton);
    // This flag, despite its name, is what records that the free pack was taken.
    EXPECT_TRUE(GemPack::isBuyGemPack());
    EXPECT_FALSE(free->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(common->gameObject().ActiveInHierarchy());
    ASSERT_TRUE(Popup()->IsShown());
    EXPECT_EQ(PopupTexts(), std::vector<std::string>{RewardItem::AmountText(RewardType::PackCommon, 1)});

    // A fresh set of tiles must come to the same result from what was stored, not from the state
    // of the old ones.
    shop = ReopenShop(shop);
    EXPECT_FALSE(Tiles<FreePack>(shop).front()->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(PackTile(shop, ECardRarity::Common)->gameObject().ActiveInHierarchy());
}

TEST_F(ShopDialogTest, TheDailyGemTileGivesFiveFreeThenTwentyPerWatchedAdUntilADayHasPassed) {
    ShopDialog* shop = OpenShop();
    shop->GotoGemPack();
    Step(5);
    BuyPurchasePackGemButton* gems = DailyTile(shop, false);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->_countGem->GetText(), "5");
    EXPECT_TRUE(gems->objFreeOrAds[0]->ActiveSelf());
    // The first tap is the free claim: it pays 5 without asking for an ad.
    Tap(*gems->_buyButton);
    Step(20);
    EXPECT_EQ(ResData::Gem(), 5);
    EXPECT_EQ(gems->_countGem->GetText(), "20");
    EXPECT_TRUE(gems->objFreeOrAds[1]->ActiveSelf());
    EXPECT_FALSE(gems->objFreeOrAds[0]->ActiveSelf());
    // The key has a space before gem, unlike the gold tile's key, and must match exactly.
    EXPECT_TRUE(platform::Prefs::HasKey("LastBuyTime_ gem"));

    // An ad that was not watched to the end gives nothing and says why.
    Tap(*gems->_buyButton);
    // One placement in the list means that the free claim before it asked for no ad.
    EXPECT_EQ(ads.rewarded, std::vector<std::string>{BuyPurchasePackGemButton::kAdPlacement});
    EXPECT_TRUE(ads.interBackup.back());
    // The status is ShowOk in both kinds of answer; only the second value tells whether the ad was
    // watched to the end.
    ads.AnswerHeld({AdShowStatus::ShowOk, false});
    EXPECT_EQ(ResData::Gem(), 5);
    EXPECT_EQ(Toast(), GlobalManager::RewardAdNotice(AdShowStatus::ShowOk));
    // A watched ad gives 20, as often as the player likes.
    for (int i = 0; i < 2; ++i) {
        Tap(*gems->_buyButton);
        ads.AnswerHeld({AdShowStatus::ShowOk, true});
    }
    Step(20);
    // 5 from the free claim plus 2 x 20 from the watched ads.
    EXPECT_EQ(ResData::Gem(), 45);

    // One minute short of a day: the reopened tile must still offer the ad amount. The next minute
    // completes the 24 hours and brings the free 5 back.
    clock->Advance(platform::TimeSpan::FromHours(23) + platform::TimeSpan::FromMinutes(59));
    shop = ReopenShop(shop);
    EXPECT_EQ(DailyTile(shop, false)->_countGem->GetText(), "20");
    clock->Advance(platform::TimeSpan::FromMinutes(1));
    shop = ReopenShop(shop);
    EXPECT_EQ(DailyTile(shop, false)->_countGem->GetText(), "5");
    EXPECT_TRUE(DailyTile(shop, false)->objFreeOrAds[0]->ActiveSelf());
}

// Killed after each commit from a paid tap to its popup's end (or the tile's change): the restart
// finds what was paid with what it bought, or neither.
TEST_F(ShopDialogTest, AKillAfterAnyCommitOfABuyLeavesThePriceWithWhatItBought) {
    ShopDialog* shop = OpenShop();
    shop->GotoFreePack();
    Step(3);
    BuyPackCardButton* rare = PackTile(shop, ECardRarity::Rare);
    // Counts the kills that came after the payment, so the test cannot pass without having seen
    // one.
    std::size_t packsSeen = 0;
    // Each round kills one commit later than the last; the loop ends when the flow finishes before
    // reaching that commit.
    for (int commit = 1;; ++commit) {
        SCOPED_TRACE(commit);
        platform::ScopedDataFolder folder;
        auto buy = [&] {
            ResData::SetGem(50);  // a fresh store holds none
            Tap(*rare->_buyButton);
        };
        if (!kill_and_restart::KilledAtCommit(folder.Path(), commit, 60, buy, [&] { Step(); })) break;
        auto restarted = kill_and_restart::OpenSettings(folder.Path());
        // From here to the end of the round, balances and keys are read from the killed run's file
        // and not from the fixture's store.
        platform::ScopedPrefsBinding bind(*restarted);
        const std::vector<PendingRewardStore::Entry> owed = PendingRewardStore().Load();
        CardDataManager* cards = DataManager::Instance()->cardData;
        // The purchase ran in the child, so this process still holds the old collection in memory.
        // A longer list read from the file means that the child had granted the pack.
        const bool granted = cards->GetListCardUnlock().size() > cards->ListCardsUnlock.size();
        if (ResData::Gem() == 50) {
            EXPECT_TRUE(owed.empty());  // killed before the buy's commit: nothing spent, nothing owed
            EXPECT_FALSE(granted);
            continue;
        }
        EXPECT_EQ(ResData::Gem(), 0);
        // Owed and not granted compares false with true, granted and not owed compares true with
        // false; both pass. Owed and granted together, or neither, makes the sides equal and
        // fails.
        EXPECT_NE(owed.empty(), !granted) << "the pack kept for the popup, or granted by it: one of the two";
        if (!owed.empty()) {
            ASSERT_EQ(owed.size(), 1u);
            // The kept entry must be the very pack that was bought, with its amount of 1.
            EXPECT_EQ(owed[0].rewards, RewardBundle({{RewardType::PackRare, 1}}));
        }
        ++packsSeen;
    }
    // Fails if every kill came before the gems were spent, as then nothing above was really
    // tested.
    EXPECT_GT(packsSeen, 0u);

    shop->GotoGemPack();
    Step(5);
    // The free claim of each daily tile is put through the same kills. The children work on their
    // own folders, so the tiles here remain unclaimed for every round.
    for (bool gold : {false, true}) {
        SCOPED_TRACE(gold ? "gold tile" : "gem tile");
        BuyPurchasePackGemButton* tile = DailyTile(shop, gold);
        const char* claimKey = gold ? "LastBuyTime_gold" : "LastBuyTime_ gem";
        for (int commit = 1;; ++commit) {
            SCOPED_TRACE(commit);
            platform::ScopedDataFolder folder;
            if (!kill_and_restart::KilledAtCommit(folder.Path(), commit, 20, [&] { Tap(*tile->_buyButton); },
                                                  [&] { Step(); }))
                break;
            auto restarted = kill_and_restart::OpenSettings(folder.Path());
            platform::ScopedPrefsBinding bind(*restarted);
            // Paid means 10 + 5 gold units or 0 + 5 gems, since a fresh store starts with 10 gold
            // and no gems.
            const bool paid = gold ? ResData::Gold() == 10 + 5 : ResData::Gem() == 5;
            // Both true or both false passes. A reward without its claim time could be taken
            // again, and a claim time without its reward would cost the player the claim.
            EXPECT_EQ(paid, platform::Prefs::HasKey(claimKey)) << "the reward and its claim time go together";
        }
    }
}

TEST_F(ShopDialogTest, TheGoldTileShowsTenfoldAndAddsUnits) {
    ShopDialog* shop = OpenShop();
    shop->GotoGemPack();
    Step(5);
    BuyPurchasePackGemButton* gold = DailyTile(shop, true);
    const int start = ResData::Gold();
    // The label reads 50 for 5 stored units, and later 200 for 20.
    EXPECT_EQ(gold->_countGem->GetText(), "50");
    Tap(*gold->_buyButton);
    Step(20);
    EXPECT_EQ(ResData::Gold(), start + 5);
    EXPECT_EQ(gold->_countGem->GetText(), "200");
    EXPECT_TRUE(platform::Prefs::HasKey("LastBuyTime_gold"));
    Tap(*gold->_buyButton);
    ads.AnswerHeld({AdShowStatus::ShowOk, true});
    Step(20);
    // Both claims together: 5 units free and 20 for the ad.
    EXPECT_EQ(ResData::Gold(), start + 25);
}

TEST_F(ShopDialogTest, ABoughtOfferLeavesThePageAndOnlyTheShopsOwnOffersRefreshIt) {
    ShopDialog* shop = OpenShop();
    EXPECT_TRUE(shop->_vipPack->ActiveSelf());
    EXPECT_TRUE(shop->_removeAdPack->ActiveSelf());
    // An offer that is not the shop's own: its flag changes nothing until the next activation.
    ResData::SetIsBoughtStarterPack(true);
    OfferEvents::OnOfferTaken.Raise(EPackId::GemSale);
    // Ten frames are longer than the half-second delay of a refresh, so the starter pack still
    // showing means that none took place.
    Step(10);
    EXPECT_TRUE(shop->_starterPack->ActiveSelf());
    StepUntilPopupGone();  // the sale's own popup

    Tap(*OfferTile(shop, EPackId::VipPack2)->_buyButton);
    EXPECT_TRUE(ResData::IsBoughtVipPackNew());
    EXPECT_TRUE(shop->_vipPack->ActiveSelf());  // 0.5 s later
    // Six frames of 0.1 s pass the half-second mark.
    Step(6);
    EXPECT_FALSE(shop->_vipPack->ActiveSelf());
    // The VIP purchase takes the remove-ads offer off the page along with its own.
    EXPECT_FALSE(shop->_removeAdPack->ActiveSelf());
    // The flag set earlier takes effect now, because this refresh reads the state of the other
    // offers too.
    EXPECT_FALSE(shop->_starterPack->ActiveSelf());
    EXPECT_TRUE(shop->_subscriptionPack->ActiveSelf());
    // The section title stays as long as the subscription is still on offer.
    EXPECT_TRUE(shop->_titlePacks->ActiveSelf());

    ResData::SetIsBoughtSubscription(true);
    OfferEvents::OnOfferTaken.Raise(EPackId::Subscription);
    Step(6);
    // With the subscription taken as well, the title goes too.
    EXPECT_FALSE(shop->_titlePacks->ActiveSelf());
}

TEST_F(ShopDialogTest, OfferTilesShowTheirContents) {
    ShopDialog* shop = OpenShop();
    auto* starter = OfferTile(shop, EPackId::StarterPack);
    // Asserted, not merely expected, because the lines below index the list up to 2.
    ASSERT_EQ(starter->_packItems.size(), 3u);
    EXPECT_EQ(starter->_packItems[0]->_value->GetText(), "5000");  // 500 gold units shown x10
    EXPECT_EQ(starter->_packItems[1]->_value->GetText(), "300");
    EXPECT_EQ(starter->_packItems[2]->_value->GetText(), "2");
    auto* sub = OfferTile(shop, EPackId::Subscription);
    // The text carries colour markup, so the comparison covers the raw string and not what the
    // player reads.
    EXPECT_EQ(sub->_packItems[0]->_value->GetText(), "<color=white>100 gem</color> / day / 7 days");
    EXPECT_EQ(OfferTile(shop, EPackId::Gem300)->_txtTitle->GetText(), "300 Gems");
}

}  // namespace
