// The offer popups in the scene, pressed through the event system: the chain opens at most one
// popup per visit of the hub and paces itself, a buy goes through the store and is granted only
// when confirmed, the hub's offer buttons show and hide by their offer, and the daily combo, the
// first top-up reward and the ultimate card each sell what they show.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

#include "home/combo/combo_dialog.h"
#include "home/combo/combo_dialog_old.h"
#include "home/app/global_manager.h"
#include "home/hub/leader_board_dialog.h"
#include "home/hub/special_deal_dialog.h"
#include "home/combo/combo_layouts.h"
#include "home/combo/daily_combo_selector.h"
#include "home/promo/button_promo.h"
#include "home/promo/home_promo.h"
#include "home/promo/promo_services.h"
#include "home/promo/show_cooldown.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "home/promo_fixture.h"
#include "services/data/data_sdk_manager.h"

namespace {

using PromoChain::Entry;
using _Games::KorScripts::Combo::DailyComboSelector;

// Dialogs with no behaviour of their own, opened by no screen.
static_assert(std::is_base_of_v<Tolm::Dialog, LeaderBoardDialog> && std::is_base_of_v<Tolm::Dialog, SpecialDealDialog>);

// Showing the hub runs the chain, so a test sets its counters, flags and cooldown marks before
// ShowHome(). Run(60) in the fixture's SetUp has already passed by then, and the fake store
// confirms inside Buy() unless a test changes `answer` or `defer`.
class PromoPopupsTest : public PromoFixture {
protected:
    // The repeating entries wait for their cooldowns, so the hub opens no popup by itself.
    static void QuietChain() {
        // Marks made after ShowHome() would come too late for that visit, because the chain has
        // picked its popup by then.
        ShowCooldown::MarkShowTime(PromoChain::kSpecialPackShowKey);
        ShowCooldown::MarkShowTime(PromoChain::kUltimateShowKey);
    }
    // Finds the hub's button by the pack it sells, skipping empty slots. ADD_FAILURE does not stop
    // the test, so callers check the result with ASSERT_NE before using it.
    ButtonPromo* Button(HomeUI* hub, EPackId id) {
        for (auto& button : hub->_buttonPromos)
            if (button && button->_packId == id) return button.Get();
        ADD_FAILURE() << "no offer button for " << static_cast<int>(id);
        return nullptr;
    }
};

TEST_F(PromoPopupsTest, TheStarterPackOpensOnceShowsItsContentsAndIsBoughtThroughTheStore) {
    // Three cards bought make the starter pack due; the later tests use 7 for the special box and
    // 10 for the VIP pack.
    data->SetCountCardBought(3);
    ShowHome();
    StarterPack* popup = OnScreen<StarterPack>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_packItems.size(), 3u);
    EXPECT_EQ(popup->_packItems[0]->_txtValueItem->GetText(), "2");
    // The grant behind this label is 500 stored units: 500 x 10 = 5000.
    EXPECT_EQ(popup->_packItems[1]->_txtValueItem->GetText(), "5000") << "gold is shown times ten";
    EXPECT_EQ(popup->_packItems[2]->_txtValueItem->GetText(), "300");
    // The shown mark is set by opening the popup, before anything is bought, and it is what keeps
    // the pack out of later visits.
    EXPECT_TRUE(ResData::GetPackShow(EPackId::StarterPack));

    // A failed payment grants nothing and says so; the popup stays.
    store.answer = IPurchaseService::Answer::Failed;
    // The fake store answers within Buy(), so the toast and the flags can be read as soon as the
    // tap returns.
    ui.Tap(popup->_btnBuyPack->gameObject());
    EXPECT_EQ(Toast(), BasePromo::kPaymentFailedToast);
    EXPECT_FALSE(ResData::IsBoughtStarterPack());
    EXPECT_TRUE(popup->gameObject().ActiveSelf());

    // While the store has not answered, more taps buy nothing more.
    store.defer = true;
    ui.Tap(popup->_btnBuyPack->gameObject());
    ui.Tap(popup->_btnBuyPack->gameObject());
    EXPECT_TRUE(popup->IsBuying());
    // Reply() passes its own answer, so the Failed left in `store.answer` does not matter here.
    store.Reply(IPurchaseService::Answer::Confirmed);
    // Two entries for three taps: one from the failed payment and one from the pair made while the
    // store was silent. A third entry would mean the second tap of that pair reached the store.
    EXPECT_EQ(store.bought, (std::vector<std::string>{"cardgame.starter_pack", "cardgame.starter_pack"}));
    EXPECT_TRUE(ResData::IsBoughtStarterPack());
    // The player starts without gems, so the balance equals the pack's 300; a grant on the failed
    // payment as well would give 600.
    EXPECT_EQ(ResData::Gem(), 300);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    EXPECT_TRUE(dialog->IsShown()) << "the grant shows in the reward popup";
}

TEST_F(PromoPopupsTest, ThePacingAndATakenOfferHoldTheNextPopupBackForThirtySeconds) {
    data->SetCountCardBought(3);
    HomeUI* hub = ShowHome();
    StarterPack* starter = OnScreen<StarterPack>();
    ASSERT_NE(starter, nullptr);
    ui.Tap(starter->_btnClose->gameObject());
    EXPECT_FALSE(starter->gameObject().ActiveSelf());

    // Within 30 s of the last chain popup: nothing, even with an entry due.
    data->SetCountCardBought(7);
    // The hub has to be hidden first, so that the next ShowHome() counts as a new visit and runs
    // the chain again.
    hub->Hide();
    Run(20);
    ShowHome();
    EXPECT_EQ(OnScreen<BoxSpecial>(), nullptr);
    EXPECT_EQ(OnScreen<StarterPack>(), nullptr) << "a shown starter pack never comes back";
    hub->Hide();
    // 20 + 11 = 31 s since the starter pack, just over the 30 s limit. The visit in between opened
    // nothing and must not restart the count, or only 11 s would have passed here and the box
    // would stay away.
    Run(11);
    ShowHome();
    BoxSpecial* box = OnScreen<BoxSpecial>();
    ASSERT_NE(box, nullptr);
    ui.Tap(box->_btnBuyPack->gameObject());
    EXPECT_TRUE(ResData::IsBoughtBoxSpecial());

    // An offer taken: the next entries within 30 s open nothing, and the first clears the time.
    data->SetCountCardBought(10);
    hub->Hide();
    // 40 s clears the pacing since the box popup, so the None below comes from the taken offer
    // alone.
    Run(40);
    // The purchase time is on the real-time scale. Ten seconds ago is inside the 30 s window, with
    // 20 s still to go.
    DataManager::SetLastTimeBuyPackSuccess(platform::Time::RealtimeSinceStartup() - 10);
    EXPECT_EQ(HomePromo::ShowPromo(), Entry::None);
    EXPECT_EQ(DataManager::LastTimeBuyPackSuccess(), 0.0f);
    // No time passes between the two calls. The first one reset the stored time to 0, which lifts
    // the hold, and the VIP pack due at 10 cards opens at once.
    EXPECT_EQ(HomePromo::ShowPromo(), Entry::VipPack);
}

TEST_F(PromoPopupsTest, TheRemoveAdsDiscountAndItsButtonWaitForTheFirstInterstitial) {
    // A starter pack marked as shown drops out of the chain, leaving the discount as the entry
    // under test.
    ResData::SetPackShow(EPackId::StarterPack);
    QuietChain();
    HomeUI* hub = ShowHome();
    ButtonPromo* button = Button(hub, EPackId::RemoveAdDiscount);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject().ActiveSelf());
    EXPECT_EQ(OnScreen<RemoveAdDiscount>(), nullptr);

    // The count is written directly, which tells the hub nothing; hiding and showing it again lets
    // both the button and the chain read the new value.
    DataSdkManager::UserData::SetAdInterstitial(1);
    hub->Hide();
    Run(31);
    ShowHome();
    RemoveAdDiscount* popup = OnScreen<RemoveAdDiscount>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_packItems[1]->_txtValueItem->GetText(), "200");
    EXPECT_TRUE(button->gameObject().ActiveSelf());
    ui.Tap(popup->_btnClose->gameObject());

    // The hub's button opens the same popup; buying it hides the button.
    ui.Tap(button->_buttonPromo->gameObject());
    // The same pointer comes back because the dialog manager reuses the hidden popup, so widgets
    // reached through `popup` stay valid after a close.
    ASSERT_EQ(OnScreen<RemoveAdDiscount>(), popup);
    ui.Tap(popup->_btnBuyPack->gameObject());
    EXPECT_TRUE(ResData::IsBoughtRemoveAdsDiscount());
    // The hub was not shown again since the purchase, so the button has to hide while the hub
    // stays open.
    EXPECT_FALSE(button->gameObject().ActiveSelf());
}

// Follows one sale from open to expired, first on the hub's button and then in the chain, with no
// purchase in between that could explain the hiding.
TEST_F(PromoPopupsTest, AnOfferButtonWhoseLimitedTimeIsOverHidesThoughNeverBought) {
    QuietChain();
    HomeUI* hub = ShowHome();
    ButtonPromo* sale = Button(hub, EPackId::GemSale);
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(sale->gameObject().ActiveSelf());
    ui.Tap(sale->_buttonPromo->gameObject());
    EXPECT_NE(OnScreen<GemSale>(), nullptr);
    Tolm::DialogManager::Hide<GemSale>();

    // Two days later the sale's one countdown has ended.
    hub->Hide();
    // The clock jumps while the hub is hidden, so the button has to work out its state afresh on
    // the next show.
    clock->AdvanceDays(2);
    Run(1);
    ShowHome();
    EXPECT_FALSE(sale->gameObject().ActiveSelf());
    EXPECT_FALSE(ResData::IsBoughtGemSale());
    // And the chain skips the sale whose window is over.
    data->SetCountCardBought(12);
    // With 12 cards bought, the starter pack (due at 3) and the special box (due at 7) would
    // qualify as well. Marking the other packs as shown leaves the sale as the entry that None
    // speaks for.
    ResData::SetPackShow(EPackId::StarterPack);
    ResData::SetPackShow(EPackId::BoxSpecial);
    ResData::SetPackShow(EPackId::VipPack2);
    // The first marks are two days old by now. Without new ones a repeating entry could be picked
    // and hide the result for the sale.
    QuietChain();
    EXPECT_EQ(PromoChain::Pick(HomePromo::ReadEntryFacts()), Entry::None);
}

TEST_F(PromoPopupsTest, TheSpecialComboOpensOnItsDayAndBuyingItGrantsItsPacks) {
    // Day 1 of a cycle, then day 2: the special combo's day.
    clock->AdvanceDays(1);
    // Init() chooses the combo from the current date, so the clock has to move first.
    combos->Init();
    // Ids count from 0 while the packs count from 1: id 9 is Combo10.
    EXPECT_EQ(combos->todayComboId, 9);
    ASSERT_TRUE(combos->ShowDialog());
    // QuietChain() is left out on purpose, since here the chain itself must open the combo popup.
    ResData::SetPackShow(EPackId::StarterPack);
    ShowHome();
    ComboDialog* popup = OnScreen<ComboDialog>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(DailyComboSelector::CanShowAgainAfterCooldown()) << "the chain marks the combo's cooldown";
    EXPECT_NE(popup->_descriptionText->GetText().find("free"), std::string::npos);
    // Two seconds cross at least one whole-second change wherever in the second this text was
    // read.
    const std::string before = popup->_remainText->GetText();
    Run(2);
    EXPECT_NE(popup->_remainText->GetText(), before) << "the countdown runs";

    ui.Tap(popup->_btnBuyPack->gameObject());
    EXPECT_EQ(store.bought.back(), "cardgame.combo10");
    // GetRewards() reaches the combo table through the `combos` callback set in the fixture, so
    // this also checks that link.
    EXPECT_EQ(GlobalManager::GetRewards(EPackId::Combo10),
              (RewardBundle{{RewardType::PackLegendary, 3}, {RewardType::PackUltimate, 2}}));
    EXPECT_TRUE(DailyComboSelector::IsBuyPackToday());
    EXPECT_FALSE(combos->ShowDialog()) << "a taken combo is not offered again that day";
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
}

TEST_F(PromoPopupsTest, TheEarlierComboPopupSlidesInAndGrantsTodaysComboStraightIntoTheRewardQueue) {
    combos->Init();
    std::vector<PurchaseRewardItem> shown;
    // This presenter replaces the reward popup: it records the item and drops the callback, so the
    // test sees what the queue hands over before any popup closes. `shown` is captured by
    // reference and filled during the tap below.
    GlobalManager::Instance()->Queue().SetPresenter([&](const RewardQueue::Shown& entry, std::function<void()>) {
        shown.push_back(entry.item);
        return true;
    });
    platform::Time::SetTimeScale(0.0f);  // the slide runs on real time
    ComboDialogOld* popup = Tolm::DialogManager::Show<ComboDialogOld>();
    ASSERT_NE(popup, nullptr);
    // Read before any frame has run: Show() itself must put the content at the start of its slide.
    EXPECT_FLOAT_EQ(popup->_content->LocalPosition().y, ComboDialogOld::kContentFromY);
    // The extra 0.1 s covers the frame in which the slide ends, so the position is compared after
    // it has settled.
    Run(ComboDialogOld::kSlideSeconds + 0.1);
    EXPECT_FLOAT_EQ(popup->_content->LocalPosition().y, ComboDialogOld::kContentY);
    platform::Time::SetTimeScale(1.0f);
    const std::string before = popup->_remainText->GetText();
    Run(2);
    EXPECT_NE(popup->_remainText->GetText(), before) << "the countdown runs";

    ui.Tap(popup->_btnBuy->gameObject());
    ASSERT_EQ(shown.size(), 1u);
    // The expected list is computed from the current combo, because which combo is on sale depends
    // on the date.
    EXPECT_EQ(shown[0].rewardList, ComboDialogOld::Rewards(combos->GetCurrentCombo()));
    EXPECT_FALSE(shown[0].isSavedData) << "granted when the reward popup closes";
    EXPECT_FLOAT_EQ(shown[0].delay, 1.0f);
    EXPECT_EQ(shown[0].title, "");
    EXPECT_TRUE(DailyComboSelector::IsBuyPackToday());
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
}

TEST_F(PromoPopupsTest, TheEarlierComboPopupsLotsAddUpByPackKind) {
    using _Games::KorScripts::Combo::ComboItem;
    // A combo is written as its pack id, its lots of rarity and quantity, and a last number that
    // is 1 in each case. The second case merges two epic lots, 2 + 1 = 3. In the third, rarity 9
    // is outside the enum and counts as common, so 2 + 1 = 3 common packs.
    struct Case {
        ComboItem combo;
        RewardBundle packs;
    } cases[] = {
        {{EPackId::Combo1, {{ECardRarity::Rare, 3}, {ECardRarity::Epic, 1}}, 1}, {{RewardType::PackRare, 3}, {RewardType::PackEpic, 1}}},
        {{EPackId::Combo2, {{ECardRarity::Epic, 2}, {ECardRarity::Epic, 1}}, 1}, {{RewardType::PackEpic, 3}}},
        {{EPackId::Combo3, {{static_cast<ECardRarity>(9), 2}, {ECardRarity::Common, 1}}, 1}, {{RewardType::PackCommon, 3}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ComboDialogOld::Rewards(c.combo), c.packs);
}

TEST_F(PromoPopupsTest, TheFirstTopUpRewardNeedsAPurchaseAndIsClaimedOnce) {
    int shops = 0;
    // Opening the shop is replaced by a counter, so the test can tell a trip to the shop from a
    // claim.
    PromoServices::Instance()->openShop = [&] { ++shops; };
    QuietChain();
    HomeUI* hub = ShowHome();
    ButtonPromo* bonus = Button(hub, EPackId::FirstTimeIAP);
    ASSERT_NE(bonus, nullptr);
    ui.Tap(bonus->_buttonPromo->gameObject());
    FirstTimeTopUp* popup = OnScreen<FirstTimeTopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_txtBuy->GetText(), FirstTimeTopUp::kCaptionTopUp);
    ui.Tap(popup->_btnBuyPack->gameObject());
    EXPECT_EQ(shops, 1) << "without a purchase the way to the reward is the shop";
    EXPECT_FALSE(ResData::IsBoughtRewardFirstIAP());
    EXPECT_TRUE(store.bought.empty());

    // The flag stands for an earlier purchase. The caption is chosen when the popup opens, so the
    // button is tapped again after the flag is set.
    ResData::SetIsBoughtIap(true);
    ui.Tap(bonus->_buttonPromo->gameObject());
    ASSERT_EQ(OnScreen<FirstTimeTopUp>(), popup);
    EXPECT_EQ(popup->_txtBuy->GetText(), FirstTimeTopUp::kCaptionClaim);
    // Taken just before the claim, so the test depends on the one card added and not on how many
    // the fixture unlocked.
    const size_t owned = cards->ListCardsUnlock.size();
    ui.Tap(popup->_btnBuyPack->gameObject());
    EXPECT_TRUE(ResData::IsBoughtRewardFirstIAP());
    EXPECT_EQ(cards->ListCardsUnlock.size(), owned + 1);
    EXPECT_FALSE(bonus->gameObject().ActiveSelf());
    // A second claim (the popup reopened by other code) gives nothing more.
    popup->OnBuyPackSuccess();
    EXPECT_EQ(cards->ListCardsUnlock.size(), owned + 1);
}

TEST_F(PromoPopupsTest, TheUltimateCardCostsItsGemsAndIsSoldOnce) {
    // Everything else exhausted: the ultimate card comes last.
    data->SetCountPlayMiniGame(0);
    // No cards have been bought, so the card-count offers are not due, and the ultimate card's
    // cooldown is left unmarked so that it can open.
    ShowHome();
    URCardReward* popup = OnScreen<URCardReward>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->cardSO, nullptr);
    EXPECT_EQ(popup->cardDetail->view->nameLabel->GetText(), popup->cardSO->NameCard);

    // One gem below the price of 1000, the nearest balance that must be refused.
    ResData::SetGem(999);
    ui.Tap(popup->_ClickButton->gameObject());
    EXPECT_EQ(ResData::Gem(), 999);
    EXPECT_EQ(data->URPack(), 0);
    EXPECT_TRUE(popup->gameObject().ActiveSelf()) << "too few gems: nothing happens";

    ResData::SetGem(1500);
    ui.Tap(popup->_ClickButton->gameObject());
    // 1500 - 1000 = 500: the price is taken once.
    EXPECT_EQ(ResData::Gem(), 500);
    EXPECT_EQ(data->URPack(), 1);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    bool owned = false;
    // Cards are matched by ID, so it does not matter whether the list holds the very object the
    // popup showed.
    for (const auto& card : cards->ListCardsUnlock) owned = owned || card->ID == popup->cardSO->ID;
    EXPECT_TRUE(owned);

    // Owned: the chain offers it no more, and counts nothing.
    clock->Advance(platform::TimeSpan::FromMinutes(9));
    // 31 s passes the 30 s pacing, so None is not merely the chain holding back after the last
    // popup.
    Run(31);
    EXPECT_EQ(HomePromo::ShowPromo(), Entry::None);
}

TEST_F(PromoPopupsTest, TheShopTileTakesTheNewComboAtMidnightAndHidesOnceTaken) {
    ComboShopItem* tile = ComboLayouts::BuildComboShopItem(manager->parrentPromoPopup.Get(), 500);
    tile->Set(combos->GetCurrentCombo());
    tile->OnOpenPack();
    // Copied by value, because the tile replaces its combo at midnight.
    const EPackId first = tile->_comboItem.epackId;
    EXPECT_TRUE(tile->gameObject().ActiveSelf());
    // `lot` refers into the tile's current combo, so it is used only before the midnight change
    // below.
    const auto& lot = tile->_comboItem.cardComboConfig[0];
    EXPECT_EQ(tile->_norPack->_num->GetText(), std::to_string(lot.quantities));
    EXPECT_EQ(tile->_norPack->CardRarity, lot.rarity);

    // Start of tomorrow minus one second: 23:59:59 today.
    clock->SetLocalNow(clock->LocalNow().Date().AddDays(1).AddSeconds(-1));
    // The tile counts down its own `_timeRemain`; 0.05 s brings the end near without running hours
    // of frames.
    tile->_timeRemain = 0.05f;
    Step();
    // Two seconds on from 23:59:59 is about 00:00:01, so the date has changed. The countdown is
    // then shortened once more to make the tile look at the new day.
    clock->Advance(platform::TimeSpan::FromSeconds(2));
    tile->_timeRemain = 0.05f;
    Step();
    EXPECT_EQ(combos->todayComboId, 9) << "the second day of the cycle";
    EXPECT_NE(tile->_comboItem.epackId, first);
    EXPECT_EQ(tile->_comboItem.epackId, EPackId::Combo10);

    ui.Tap(tile->_buyBtn->gameObject());
    // Stops the test when nothing was bought, since back() on an empty vector is undefined.
    ASSERT_EQ(store.bought.size(), 1u);
    EXPECT_EQ(store.bought.back(), "cardgame.combo10");
    EXPECT_FALSE(tile->gameObject().ActiveSelf());
}

}  // namespace
