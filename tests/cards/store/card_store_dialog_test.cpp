// The card store through its real layout, pressed through the event system: the price-or-ad
// rule, buying for gold, for an ad and for free with their events and task progress, the lock
// notices, the coin countdown and the way out.
#include "cards/store/card_store_dialog.h"

#include <gtest/gtest.h>

#include "cards/card_screen_fixture.h"
#include "cards/store/item_pack_shop_ui.h"
#include "cards/store/pack_card_ui.h"
#include "cards/progress/res_data.h"
#include "cards/store/shop_item_pack_ui.h"
#include "platform/scoped_data_folder.h"
#include "support/kill_and_restart.h"

namespace {

using cards_test::AdShowStatus;

// Rows are addressed by rarity, 0 to 5, and places by index: 0 is the special item of a row, 1 to
// 9 are the normal ones.
class CardStoreTest : public CardScreenFixture {
protected:
    // Waits until the rows have finished showing and scrolling, so that a tap does not meet a list
    // still in motion. A timeout is reported as a failure, but the store is still returned.
    CardStoreDialog* OpenStore() {
        CardStoreDialog* store = Tolm::DialogManager::Show<CardStoreDialog>(true);
        EXPECT_TRUE(RunUntil([store] { return !store->GetShopItemPackUI()->Showing(); }, 5.0));
        Run(0.6);  // the scroll to the current row and its first unbought item
        return store;
    }
    ItemPackShopUI* Item(CardStoreDialog* store, int row, int index) {
        return store->GetShopItemPackUI()->rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)].Get();
    }
    // Books the first `n` normal items of a row as bought.
    void Buy(int row, int n) {
        // Counting starts at 1 because place 0 is the special item. The price is left at 0, since
        // it is not among the stored fields.
        for (int i = 1; i <= n; ++i) {
            ItemPackShopData item;
            item.SetData(false, i, static_cast<ECardRarity>(row), 1, 0);
            cards->AddCardBoughtItemShop(item);
        }
    }
    bool Shown(const platform::GameObject* object) const { return object && object->ActiveInHierarchy(); }
};

TEST_F(CardStoreTest, ThePriceOrAdLabelFollowsTheGoldAndWhetherTheRowIsOpen) {
    // The ad takes the place of the price only when the gold is short and the row is open. 10 gold
    // just meets the first row's price of 10, while 9 does not; in the locked second row 9 gold
    // still shows the price. The label reads ten times the gold charged: 10 shows as 100 and 25 as
    // 250.
    struct Case {
        const char* label;
        int gold;
        int row;
        bool ad;
        const char* price;
    } const cases[] = {
        {"gold equal to the price", 10, 0, false, "100"},
        {"gold below the price, row open", 9, 0, true, ""},
        {"gold below the price, row locked", 9, 1, false, "250"},
        {"plenty of gold", 500, 0, false, "100"},
    };
    CardStoreDialog* store = OpenStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ResData::SetGold(c.gold);
        ItemPackShopUI* item = Item(store, c.row, 3);
        // The gold changes while the store is already open, so the item is told to work out its
        // button state again.
        item->CheckStatusButton();
        EXPECT_EQ(item->isShowWithAds, c.ad);
        // The first status object is the ad face and the second the price face; exactly one of
        // them may show.
        EXPECT_EQ(Shown(item->buyStatus[0].Get()), c.ad);
        EXPECT_EQ(Shown(item->buyStatus[1].Get()), !c.ad);
        if (!c.ad) {
            EXPECT_EQ(item->priceText->GetText(), c.price);
        }
    }
}

TEST_F(CardStoreTest, BuyingForGoldPaysBooksCountsAndOpensThePackOnTheCardBox) {
    // Enough gold before the store opens puts the item on its price path; below 10 this open row
    // would offer an ad instead.
    ResData::SetGold(100);
    CardStoreDialog* store = OpenStore();
    ASSERT_FALSE(analytics.Named("card_store_screen_show").empty());
    ItemPackShopUI* item = Item(store, 0, 1);
    ui.Tap(item->buyButton->gameObject());

    EXPECT_EQ(ResData::Gold(), 90);
    EXPECT_EQ(shell.goldAdded, std::vector<int32_t>{-10});
    EXPECT_TRUE(shell.onShowBottom);
    EXPECT_EQ(data->CountCardBought(), 1);
    EXPECT_EQ(ResData::NumPackCardBuySuccess(), 1);
    // One purchase moves task 0 in both event sets, which keep separate progress under their own
    // prefixes.
    EXPECT_EQ(data->GetEventTaskProgress("0", "daily_"), 1);
    EXPECT_EQ(data->GetEventTaskProgress("0", "noel_"), 1);
    EXPECT_TRUE(cards->GetCardBoughtItemShop(0, 1).has_value());
    auto tries = analytics.Named("card_store_buy_pack");
    ASSERT_EQ(tries.size(), 1u);
    EXPECT_EQ(tries[0].Param("type"), "gold");
    // The id is made of the row's name, the place in three digits and the collection counted from
    // 1. The card box must later hold the same id, which ties the opened pack to the one paid for.
    EXPECT_EQ(tries[0].Param("pack_id"), "common_001_coll01");
    EXPECT_EQ(analytics.Named("card_store_buy_pack_success").size(), 1u);
    EXPECT_TRUE(opening->IsBusy()) << "the pack opens at once";
    ASSERT_TRUE(CardBox());
    EXPECT_TRUE(CardBox()->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(store->gameObject().ActiveInHierarchy());
    EXPECT_EQ(CardBox()->PackId(), "common_001_coll01");
    EXPECT_EQ(analytics.Named("card_store_screen_hide").back().Param("is_click_buy_pack"), "True");
}

// Killed at seeded frames while a bought pack's cards arrive (and before): the restart finds the
// gold paid, the shelf slot booked and all four cards in the collection, with their duplicates'
// gems; never the gold gone with fewer cards.
TEST_F(CardStoreTest, AKillWhileABoughtPacksCardsArriveKeepsAllFourWithThePrice) {
    CardStoreDialog* store = OpenStore();
    ItemPackShopUI* item = Item(store, 0, 1);
    auto buy = [&] { ui.Tap(item->buyButton->gameObject()); };
    auto step = [&] { Step(); };
    struct Seen {
        int frame;
        int32_t gold, gems;
        std::size_t owned, booked;
    };
    // What each restart found, gathered first and compared later, once the same purchase has been
    // made here to give the expected values.
    std::vector<Seen> seen;
    for (int frame : kill_and_restart::KillFrames(90, 8, 2122)) {  // 1.5 s: past the fourth card
        // Each kill gets a folder of its own, so nothing stored by one run can reach the next.
        platform::ScopedDataFolder folder;
        kill_and_restart::KillAfterFrames(folder.Path(), frame, buy, step);
        auto restarted = kill_and_restart::OpenSettings(folder.Path());
        // While this binding lives, the getters below read the restarted settings instead of the
        // fixture's. It ends with the iteration, which is why the values are copied out here.
        platform::ScopedPrefsBinding bind(*restarted);
        seen.push_back({frame, ResData::Gold(), ResData::Gem(), cards->GetListCardUnlock().size(),
                        cards->GetListCardBoughtItemShop().size()});
    }
    // The child's tap again here: its pack (same seed) and what it cost.
    const int32_t gold = ResData::Gold(), gems = ResData::Gem();
    // The bindings of the loop are gone by now, so this tap buys in the fixture's own store. The
    // gold and gems were read just before it because the tap changes them.
    buy();
    const std::size_t owned = cards->ListCardsUnlock.size();
    const std::size_t booked = cards->saveListDataItemPacks.size();
    ASSERT_EQ(gold, 10) << "the child starts from a fresh store as this fixture does";
    // The expected values do not depend on the frame: a kill at an early frame must leave as much
    // as one after the last card. This holds only if the price, the booking and all the cards are
    // stored by the purchase itself and not as each card lands.
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.frame);
        // The child starts with 10 gold and the pack costs 10, so nothing is left.
        EXPECT_EQ(s.gold, 0);
        // Gems are compared as gains: the child's from zero, this run's from the amount read
        // before the tap.
        EXPECT_EQ(s.gems - 0, ResData::Gem() - gems);
        EXPECT_EQ(s.owned, owned);
        EXPECT_EQ(s.booked, booked);
    }
}

TEST_F(CardStoreTest, GoldShortOfThePriceOnALockedRowLogsTheFailureAndNothingElse) {
    ResData::SetGold(5);
    CardStoreDialog* store = OpenStore();
    ItemPackShopUI* item = Item(store, 1, 1);  // Rare row: locked, shows its price
    // Had the item offered an ad, the click would ask for one and never reach the gold check.
    ASSERT_FALSE(item->isShowWithAds);
    item->OnBuyButtonClick();  // the lock covers the row's taps; the item itself does not test it
    auto failed = analytics.Named("card_store_buy_pack_failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].Param("reason"), "not_enough_gold");
    EXPECT_EQ(ResData::Gold(), 5);
    EXPECT_EQ(data->CountCardBought(), 0);
    EXPECT_FALSE(opening->IsBusy());
    // The shortage is only logged; the player gets no notice from this path.
    EXPECT_EQ(Toast(), "");
}

TEST_F(CardStoreTest, BuyingForAnAdGrantsOnlyAnEarnedAd) {
    // 3 gold is below the price of 10 and the first row is open, so the item offers an ad.
    ResData::SetGold(3);
    CardStoreDialog* store = OpenStore();
    ItemPackShopUI* item = Item(store, 0, 2);
    ASSERT_TRUE(item->isShowWithAds);

    // Answers are queued before the tap that uses them: the first ad fails, the second is earned.
    ads.answers.push_back({AdShowStatus::NoInternet, false});
    ui.Tap(item->buyButton->gameObject());
    auto failed = analytics.Named("card_store_buy_pack_failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].Param("type"), "ads");
    EXPECT_EQ(failed[0].Param("reason"), "NoInternet");
    EXPECT_EQ(shell.rewardToasts, std::vector<AdShowStatus>{AdShowStatus::NoInternet});
    // A failed ad books nothing, which leaves the same item open for the second try below.
    EXPECT_FALSE(cards->GetCardBoughtItemShop(0, 2).has_value());

    ads.answers.push_back({AdShowStatus::ShowOk, true});
    ui.Tap(item->buyButton->gameObject());
    // Both taps asked for a rewarded ad under the same placement, the failed one included.
    EXPECT_EQ(ads.rewarded, (std::vector<std::string>{"card_store_buy_pack", "card_store_buy_pack"}));
    EXPECT_TRUE(ads.interBackup.back());
    EXPECT_EQ(analytics.Named("card_store_buy_pack_success").back().Param("type"), "ads");
    EXPECT_TRUE(cards->GetCardBoughtItemShop(0, 2).has_value());
    EXPECT_EQ(ResData::Gold(), 3) << "an ad costs no gold";
    EXPECT_EQ(data->CountCardBought(), 1);
    EXPECT_TRUE(opening->IsBusy());
}

TEST_F(CardStoreTest, TheNinthPurchaseOpensTheSpecialItemWhichIsFreeAndCountsTaskFive) {
    // Eight booked items plus the tap on place 9 make the nine normal ones that release the
    // special item. With only these eight it must still refuse a press.
    Buy(0, 8);
    ResData::SetGold(100);
    CardStoreDialog* store = OpenStore();
    ItemPackShopUI* special = Item(store, 0, 0);
    ASSERT_TRUE(special->isSpecial);
    EXPECT_FALSE(special->buyButton->Interactable());
    ui.Tap(Item(store, 0, 9)->buyButton->gameObject());  // the ninth normal item
    // The special item opens on the store already on screen, without a reopening.
    EXPECT_TRUE(special->buyButton->Interactable());
    EXPECT_TRUE(special->VfxSpecial->gameObject().ActiveSelf());

    // Back to the store (the purchase switched to the card box), then the free pack.
    store = OpenStore();
    // The item is fetched again from the reopened store instead of trusting the earlier pointer.
    special = Item(store, 0, 0);
    ui.Tap(special->buyButton->gameObject());
    EXPECT_EQ(analytics.Named("card_store_buy_pack").back().Param("type"), "free");
    EXPECT_EQ(data->GetEventTaskProgress("5", "daily_"), 1);
    EXPECT_EQ(data->GetEventTaskProgress("0", "daily_"), 1) << "only the gold purchase counted task 0";
    EXPECT_TRUE(cards->GetCardBoughtItemShop(0, 0).has_value()) << "the special item is place 0 of its row";
    // The free pack is the tenth booking of the row, so the row counter goes from 0 to 1.
    EXPECT_EQ(cards->SaveCurrentPackCardUnlock(), 1) << "the whole Common row is bought: the Rare row opens";
    EXPECT_EQ(special->LevelUnLock(), 10);
    // The pack appears some time after the tap, so its special mark can be read only once it
    // exists.
    ASSERT_TRUE(RunUntil([this] { return Pack() != nullptr; }, 2.0));
    EXPECT_TRUE(Pack()->isSpecial);
    // 100 less 10 for the ninth item; the free pack took nothing.
    EXPECT_EQ(ResData::Gold(), 90);
}

TEST_F(CardStoreTest, LocksTellThePlayerWhatToOpenFirst) {
    CardStoreDialog* store = OpenStore();
    PackCardUI* lock = store->GetComponentInChildren<PackCardUI>(false);
    // The first lock that shows is the Rare row's (the Common row is open).
    for (PackCardUI* l : store->gameObject().GetComponentsInChildren<PackCardUI>()) {
        if (l->_blockImageTutorial->ActiveSelf()) {
            lock = l;
            break;
        }
    }
    // Makes sure the loop found the intended lock, as the lookup above it may return one that is
    // not showing.
    ASSERT_EQ(lock->_rarityPack, ECardRarity::Rare);
    ui.Tap(*lock->_blockImageTutorial);
    EXPECT_EQ(Toast(), PackCardUI::kLockedToast);
    // While normal items of the row are unbought, the special item answers through a separate
    // button, and its notice names the row to finish.
    ui.Tap(Item(store, 0, 0)->buttonCheckSpecial->gameObject());
    EXPECT_EQ(Toast(), "You need to open all the <color=#ED9A61>Common</color> packs before opening this pack.!");
    ui.Tap(store->_btnNext->gameObject());
    EXPECT_EQ(Toast(), CardStoreDialog::kNextCollectionToast);
    EXPECT_EQ(analytics.Named("next_collection_click").size(), 1u);
}

TEST_F(CardStoreTest, TheCoinCountdownTakesATenthOfThePriceRoundedHalfToEven) {
    CardStoreDialog* store = OpenStore();
    // One step for each row, from prices 10, 25, 40, 65, 90 and 120. The ties tell the rounding
    // apart: 2.5 gives 2 and 6.5 gives 6, where rounding half up would give 3 and 7.
    const int steps[] = {1, 2, 4, 6, 9, 12};
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        ItemPackShopUI* item = Item(store, r, 1);
        // Starts the countdown from the full price, so that a single call shows exactly one step.
        item->currentPrice = item->price;
        item->Fill();
        EXPECT_EQ(item->currentPrice, item->price - steps[r]);
        EXPECT_EQ(item->priceText->GetText(), std::to_string(item->price - steps[r]));
    }
}

TEST_F(CardStoreTest, ClosingWhenNotBackHomeReturnsToTheCardBoxWithItsShelfAndTheRoom) {
    data->SetCountPlayMiniGame(2);
    // This flag decides where closing leads: false returns to the card box and asks the shell for
    // no screen, true asks it for the home screen.
    shell.backHome = false;
    CardStoreDialog* store = OpenStore();
    ASSERT_TRUE(store->_btnClose->gameObject().ActiveSelf());
    ui.Tap(store->_btnClose->gameObject());
    ASSERT_TRUE(CardBox());
    EXPECT_TRUE(CardBox()->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(CardBox()->_fillCardBox->ActiveSelf());
    EXPECT_TRUE(room->IsActiveRoom());
    EXPECT_TRUE(shell.screens.empty());

    shell.backHome = true;
    store = OpenStore();
    ui.Tap(store->_btnClose->gameObject());
    EXPECT_EQ(shell.screens.back(), "home(over)");
}

}  // namespace
