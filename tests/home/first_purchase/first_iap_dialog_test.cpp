// The first-purchase track played through its dialog: the hub's button, taking the offer, one
// claim a day, the card choice among the claim, equal rewards added up, the reward information.
#include <gtest/gtest.h>


#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "home/rewards/reward_item.h"
#include "home/first_purchase/first_iap_dialog.h"
#include "home/first_purchase/first_iap_manager.h"
#include "home/first_purchase/first_iap_promo_btn.h"
#include "home/shop/shop_dialog.h"
#include "platform/prefs.h"
#include "home/shop_fixture.h"

namespace {

class FirstIAPDialogTest : public ShopFixture {
protected:
    // Opens the track the way a player does and returns null when the hub has no button for it.
    // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value, so
    // callers check the pointer themselves before using it.
    FirstIAPDialog* OpenFromHub() {
        LoadHome();
        auto* promo = engine.FindObjectOfType<FirstIAPPromoBtn>();
        EXPECT_NE(promo, nullptr);
        if (!promo) return nullptr;
        Tap(*promo->_button);
        Step(4);  // slides in
        return Registered<FirstIAPDialog>();
    }
    // An unset reference counts as not active, and so does a button whose own flag is on but whose
    // parent is hidden.
    bool Active(const platform::Ref<platform::ui::Button>& button) const {
        return button && button->gameObject().ActiveInHierarchy();
    }
};

TEST_F(FirstIAPDialogTest, TakingTheOfferMakesDayOneClaimableAndTheClaimGivesItOnce) {
    FirstIAPDialog* track = OpenFromHub();
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(Active(track->_buyIapBtn));
    EXPECT_FALSE(Active(track->_claimBtn));
    auto* promo = engine.FindObjectOfType<FirstIAPPromoBtn>();
    EXPECT_FALSE(promo->_objNotify->ActiveSelf());

    Tap(*track->_buyIapBtn);
    EXPECT_TRUE(FirstIAPManager::IsBuyFirstIAP());
    // The hub's mark lights up within the tap itself, with no step in between, while the dialog
    // needs the wait below before it swaps its buttons.
    EXPECT_TRUE(promo->_objNotify->ActiveSelf());
    Step(11);  // the dialog looks again a second after the offer
    EXPECT_FALSE(Active(track->_buyIapBtn));
    ASSERT_TRUE(Active(track->_claimBtn));
    EXPECT_TRUE(track->_claimBtn->Interactable());
    EXPECT_TRUE(track->PackItems[0]->canCollect);
    // Taking the offer opens one day only, so the second reward stays locked until the date moves
    // on.
    EXPECT_FALSE(track->PackItems[1]->canCollect);
    EXPECT_FLOAT_EQ(track->_progressSlider->Value(), 0.5f);

    Tap(*track->_claimBtn);
    ASSERT_TRUE(Popup()->IsShown());
    EXPECT_EQ(PopupTexts(), std::vector<std::string>{RewardItem::AmountText(RewardType::Gem, 300)});
    EXPECT_EQ(FirstIAPManager::GetCollectedItemCount(), 1);
    EXPECT_FALSE(track->_claimBtn->Interactable());
    EXPECT_TRUE(track->PackItems[0]->_colelect->ActiveSelf());
    // The reward popup has to be gone first, so that a popup seen after the next tap could only
    // come from a second claim.
    StepUntilPopupGone();
    Tap(*track->_claimBtn);  // nothing left today
    EXPECT_FALSE(Popup()->IsShown());
    EXPECT_EQ(FirstIAPManager::GetCollectedItemCount(), 1);
    Step(11);
    EXPECT_FALSE(promo->_objNotify->ActiveSelf());
}

TEST_F(FirstIAPDialogTest, AClaimWithTheCardRewardOpensTheChoiceAndTheRestFollowsTheChosenCard) {
    FirstIAPManager::OnBuyFirstIAP();  // day 1 today...
    // The date moves before the hub is loaded, so the track opens with two unclaimed days: the
    // gems of day 1 and the card of day 2.
    clock->AdvanceDays(1);             // ...and day 2 the next day
    FirstIAPDialog* track = OpenFromHub();
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->Claimable().size(), 2u);
    Tap(*track->_claimBtn);
    ChooseFirstCardPopup* choice = track->_chooseCardPopup.Get();
    ASSERT_TRUE(choice->gameObject().ActiveInHierarchy());
    Step(3);
    // Opening the choice costs nothing. Both rewards stay uncollected until the choice's own claim
    // button is pressed, so leaving it early would lose neither.
    EXPECT_EQ(FirstIAPManager::GetCollectedItemCount(), 0);
    ASSERT_EQ(choice->_cardItems.size(), 3u);
    // The first card already counts as the choice although none is marked, so a claim without
    // picking still has a card to give.
    EXPECT_EQ(choice->CurrentChoice(), choice->_cardItems[0].Get());
    for (const auto& item : choice->_cardItems) EXPECT_FALSE(item->_choose->ActiveSelf());

    Tap(*choice->_cardItems[1]->_click);
    EXPECT_TRUE(choice->_cardItems[1]->_choose->ActiveSelf());
    const std::string chosen = choice->_cardItems[1]->Card()->ID;
    EXPECT_EQ(chosen, "46");
    // Picking only marks the card; the unlock comes with the claim below.
    EXPECT_FALSE(DataManager::Instance()->cardData->CheckCardUnlock(chosen));
    Tap(*choice->_claimBtn);
    EXPECT_TRUE(DataManager::Instance()->cardData->CheckCardUnlock(chosen));
    // One claim settles both days: the collected count goes from 0 to 2, and the allowance of two
    // is used up.
    EXPECT_EQ(FirstIAPManager::GetCollectedItemCount(), 2);
    EXPECT_EQ(FirstIAPManager::CollectNumber(), 0);
    // The card shows first; the gems wait for the next popup.
    ASSERT_TRUE(Popup()->IsShown());
    EXPECT_EQ(PopupTexts(), std::vector<std::string>{RewardItem::AmountText(RewardType::CardPackSamsara, 1)});
    EXPECT_EQ(GlobalManager::Instance()->Queue().WaitingCount(), 1u);
    // The choice is spent: it closed, and its claim cannot add another card.
    Step(5);
    EXPECT_FALSE(choice->gameObject().ActiveInHierarchy());
    EXPECT_EQ(FirstIAPManager::GetCollectedItemCount(), 2);
}

TEST_F(FirstIAPDialogTest, EqualRewardsClaimedTogetherShowOnePopupWithTheSum) {
    LoadHome();
    FirstIAPManager::OnBuyFirstIAP();
    // The day of purchase and the two after it make three open claims, one for each reward in the
    // list below.
    clock->AdvanceDays(2);
    FirstIAPConfig config;
    config.rewards = {std::make_shared<EGemReward>(300), std::make_shared<EGemReward>(200),
                      std::make_shared<EPackReward>(ECardRarity::Epic, 1)};
    // The dialog is fetched directly here, because its rewards must be replaced before the track
    // is drawn. UpdateUI then redraws it with the new list.
    FirstIAPDialog* track = Tolm::DialogManager::Get<FirstIAPDialog>();
    track->SetRewards(config);
    track->UpdateUI();
    Step(4);
    ASSERT_EQ(track->Claimable().size(), 3u);
    Tap(*track->_claimBtn);
    ASSERT_TRUE(Popup()->IsShown());
    // The two gem rewards become one line of 300 + 200 = 500, and the pack keeps its own line
    // because its type differs.
    EXPECT_EQ(PopupTexts(), (std::vector<std::string>{RewardItem::AmountText(RewardType::Gem, 500),
                                                      RewardItem::AmountText(RewardType::PackEpic, 1)}));
    EXPECT_TRUE(FirstIAPManager::HasBoughtAndCollectedAll());
    EXPECT_FLOAT_EQ(track->_progressSlider->Value(), 1.0f);
}

TEST_F(FirstIAPDialogTest, ALockedRewardTellsWhatItIsAndItsShopButtonLeavesForTheShop) {
    FirstIAPDialog* track = OpenFromHub();
    ASSERT_NE(track, nullptr);
    // This reward is still locked, so the tap opens its information instead of claiming.
    Tap(*track->PackItems[2]->_clickBtn);
    FirstIAPReardInfo* info = track->_rewardInfoPopup.Get();
    Step(4);
    ASSERT_TRUE(info->gameObject().ActiveInHierarchy());
    EXPECT_EQ(info->_title->GetText(), "PACK");
    EXPECT_EQ(info->_des->GetText(), FirstIAPReardInfo::kPackText);
    Tap(*info->_close);
    Step(4);
    EXPECT_FALSE(info->gameObject().ActiveInHierarchy());

    // The same information popup serves each reward, so its title has to change from the pack's to
    // the gem's when it opens again.
    Tap(*track->PackItems[0]->_clickBtn);
    Step(4);
    EXPECT_EQ(info->_title->GetText(), "GEM");
    Tap(*info->_shop);
    Step(4);
    EXPECT_TRUE(Shown<ShopDialog>());
    // The way to the shop closes the track and the hub, not just the information popup on top of
    // them.
    EXPECT_FALSE(Shown<FirstIAPDialog>());
    EXPECT_FALSE(Shown<HomeUI>());

    // The card reward shows its cards without a claim.
    Tap(*Registered<ShopDialog>()->_bottomControls->_btnBack);
    // `track` is used again below without being fetched, which relies on the dialog being kept and
    // reused when it opens a second time.
    Tap(*engine.FindObjectOfType<FirstIAPPromoBtn>()->_button);
    Step(4);
    Tap(*track->PackItems[1]->_clickBtn);
    EXPECT_TRUE(track->_chooseCardPopup->gameObject().ActiveInHierarchy());
    // Opened just for a look, the choice hides its claim button, so no card can be taken before
    // its day.
    EXPECT_FALSE(track->_chooseCardPopup->_claimBtn->gameObject().ActiveSelf());
}

TEST_F(FirstIAPDialogTest, TheCloseButtonSlidesTheTrackAwayAndTheHubButtonGoesWhenAllIsCollected) {
    FirstIAPDialog* track = OpenFromHub();
    ASSERT_NE(track, nullptr);
    Tap(*track->_closeBtn);
    Step(3);
    EXPECT_FALSE(Shown<FirstIAPDialog>());
    auto* promo = engine.FindObjectOfType<FirstIAPPromoBtn>();
    EXPECT_TRUE(promo->_visual->ActiveSelf());
    FirstIAPManager::OnBuyFirstIAP();
    // The finished state is written straight to storage while the hub is on screen and no dialog
    // tells the button, so the button has to notice it by itself during the steps below.
    platform::Prefs::SetInt(FirstIAPManager::kKeyCollected, 3);
    Step(11);
    EXPECT_FALSE(promo->_visual->ActiveSelf());
}

}  // namespace
