// The shelf screen, the album and its unlock panel through their real layouts, pressed through
// the event system: sections by final rarity with their counts, a collection holding an id twice,
// the daily caps across a new date, the watch-ads and gem unlocks and their price table.
#include "cards/album/show_card_dialog.h"

#include <gtest/gtest.h>

#include "cards/card_screen_fixture.h"
#include "cards/album/empty_card.h"
#include "cards/album/group_card.h"
#include "cards/album/item_card_infor.h"
#include "cards/album/album_card_infor_ui.h"
#include "cards/progress/res_data.h"
#include "cards/album/row_pref.h"
#include "cards/room/shelfs_dialog.h"
#include "cards/album/tab_ctrl.h"
#include "cards/album/watch_ads_panel.h"

namespace {

using cards_test::AdShowStatus;

class AlbumTest : public CardScreenFixture {
protected:
    ShowCardDialog* OpenAlbum() {
        ShelfsDialog* shelf = Tolm::DialogManager::Show<ShelfsDialog>(true);
        Step();
        ui.Tap(shelf->buyOpenlistCardCollection->gameObject());
        ShowCardDialog* album = cards_internal_album();
        EXPECT_TRUE(album && RunUntil([album] { return !album->Filling(); }, 5.0));
        Step();
        return album;
    }
    ShowCardDialog* cards_internal_album() const {
        for (const auto& d : manager->Dialogs) {
            if (auto* album = dynamic_cast<ShowCardDialog*>(d.Get()); album && album->gameObject().ActiveInHierarchy())
                return album;
        }
        return nullptr;
    }
    // The cell showing card `j` (from 0) of section `rarity`.
    ItemCardInfor* Cell(ShowCardDialog* album, int rarity, int j) {
        GroupCard* group = album->cardGroup[static_cast<std::size_t>(rarity)].Get();
        RowPref* row = group->content->GetChild(static_cast<std::size_t>(j / 3)).GetComponent<RowPref>();
        return row->itemCard[static_cast<std::size_t>(j % 3)].Get();
    }
    std::string Count(ShowCardDialog* album, int rarity) {
        GroupCard* g = album->cardGroup[static_cast<std::size_t>(rarity)].Get();
        return g->countCard->GetText() + g->totalCard->GetText();
    }
    void Own(const char* id) { ASSERT_TRUE(cards->AddCardUnlock(cards->GetCardDataByID(id))); }
    // Taps the section's tab (unless it is lit) and waits for the scroll.
    void ShowSection(ShowCardDialog* album, int rarity) {
        if (album->tabCtrl->currId == rarity) return;
        ui.Tap(album->tabCtrl->buttonTabs[static_cast<std::size_t>(rarity)]->gameObject());
        Run(0.6);
    }
    // Taps a missing card of a section, then the gem unlock.
    void UnlockWithGems(ShowCardDialog* album, int rarity, int j) {
        ShowSection(album, rarity);
        ui.Tap(Cell(album, rarity, j)->emptyCard->gameObject());
        ASSERT_TRUE(album->watchAdsPanel->gameObject().ActiveSelf());
        ui.Tap(album->watchAdsPanel->_btnGetGem->gameObject());
    }
};

TEST_F(AlbumTest, SectionsGroupTheShownCollectionByFinalRarityWithTheirCounts) {
    Own("1");
    Own("2");
    Own("16");
    ShowCardDialog* album = OpenAlbum();
    EXPECT_EQ(Count(album, 0), "2/3");
    EXPECT_EQ(Count(album, 1), "0/3");
    EXPECT_EQ(Count(album, 5), "1/3");
    EXPECT_TRUE(Cell(album, 0, 0)->itemCard->gameObject().ActiveSelf());
    EXPECT_FALSE(Cell(album, 0, 2)->itemCard && Cell(album, 0, 2)->itemCard->gameObject().ActiveSelf());
    EXPECT_TRUE(Cell(album, 0, 2)->emptyCard->gameObject().ActiveSelf());
    EXPECT_EQ(Cell(album, 0, 1)->txtIndexCard->GetText(), "02");
    EXPECT_EQ(album->_txtCollection->GetText(), "Collection 01");
    EXPECT_TRUE(album->nextBtn->gameObject().ActiveSelf());
    EXPECT_FALSE(album->prevBtn->gameObject().ActiveSelf());
    EXPECT_FALSE(room->gameObject().ActiveSelf()) << "the room is put away while the album shows";
    // A section of 3 cards: one row, content 252 + 30 high; the row sits 20 below its top.
    GroupCard* common = album->cardGroup[0].Get();
    EXPECT_EQ(common->content->SizeDelta().y, 252 + 30);
    EXPECT_EQ(static_cast<platform::ui::RectTransform&>(common->content->GetChild(0)).AnchoredPosition().y, -20);
}

// Regression: a collection with two records of one id (allowed by the collection rule) made the
// album's lookup by id fail.
TEST_F(AlbumTest, TwoCollectionRecordsOfOneIdShowTheFirstAndCountTheIdOnce) {
    Own("1");
    auto second = cards->GetCardDataByID("1")->Clone();
    second->Star = 3;
    cards->ListCardsUnlock.push_back(second);
    ShowCardDialog* album = OpenAlbum();
    EXPECT_EQ(Count(album, 0), "1/3");
    AlbumCardInforUI* tile = Cell(album, 0, 0)->itemCard.Get();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->CardData(), cards->ListCardsUnlock[0]);
}

TEST_F(AlbumTest, UnlockingWithGemsTurnsTheCellIntoATileAndCountsTowardTheDailyCap) {
    ResData::SetGem(1000);
    ShowCardDialog* album = OpenAlbum();
    UnlockWithGems(album, 0, 0);
    EXPECT_EQ(ResData::Gem(), 850);
    EXPECT_TRUE(cards->CheckCardUnlock("1"));
    EXPECT_TRUE(Cell(album, 0, 0)->itemCard->gameObject().ActiveSelf());
    EXPECT_FALSE(album->watchAdsPanel->gameObject().ActiveSelf());
    EXPECT_EQ(ShowCardDialog::CountUnlockCommon(), 1);
    UnlockWithGems(album, 0, 1);
    UnlockWithGems(album, 1, 0);  // Rare counts with the lower rarities
    EXPECT_EQ(ShowCardDialog::CountUnlockCommon(), 3);
    EXPECT_EQ(ResData::Gem(), 1000 - 150 - 150 - 300);

    // The cap is reached: the next card's panel offers gems only.
    ShowSection(album, 0);
    ui.Tap(Cell(album, 0, 2)->emptyCard->gameObject());
    EXPECT_FALSE(album->watchAdsPanel->_adsGroup->ActiveSelf());
    EXPECT_TRUE(album->watchAdsPanel->_btnGetGem->gameObject().ActiveInHierarchy());

    // Not enough gems: a toast, nothing changes.
    ResData::SetGem(10);
    ui.Tap(album->watchAdsPanel->_btnGetGem->gameObject());
    EXPECT_EQ(Toast(), WatchAdsPanel::kNotEnoughGems);
    EXPECT_FALSE(cards->CheckCardUnlock("3"));
}

TEST_F(AlbumTest, TheDailyCapsStartAgainOnlyWhenTheAlbumIsMadeOnALaterDate) {
    ShowCardDialog::SetDaySaveUnlockCard(20240315);
    ShowCardDialog::SetCountUnlockCommon(3);
    ShowCardDialog::SetCountUnlockEpic(2);
    ShowCardDialog::SetCountUnlockLegend(1);
    ShowCardDialog* album = OpenAlbum();  // made today: the counts are today's
    EXPECT_EQ(ShowCardDialog::DaySaveUnlockCard(), 20240315);
    for (int rarity : {0, 3, 4}) EXPECT_TRUE(album->CheckLimitCard(rarity)) << rarity;
    EXPECT_FALSE(album->CheckLimitCard(5));

    clock->SetLocalNow(platform::DateTime(2024, 3, 16, 0, 30, 0));  // past midnight, same run
    album->Hide();
    album = OpenAlbum();
    EXPECT_TRUE(album->CheckLimitCard(0)) << "a run past midnight keeps the counts";

    // The next run makes the album afresh.
    platform::Destroy(&album->gameObject());
    Step();
    album = OpenAlbum();
    EXPECT_EQ(ShowCardDialog::CountUnlockCommon(), 0);
    EXPECT_EQ(ShowCardDialog::CountUnlockEpic(), 0);
    EXPECT_EQ(ShowCardDialog::CountUnlockLegend(), 0);
    EXPECT_EQ(ShowCardDialog::DaySaveUnlockCard(), 20240316);
    EXPECT_FALSE(album->CheckLimitCard(0));
}

TEST_F(AlbumTest, AClockMovedBackKeepsTheDaysCapsUsed) {
    ShowCardDialog::SetDaySaveUnlockCard(20240316);  // stored under a clock a day ahead
    ShowCardDialog::SetCountUnlockCommon(3);
    OpenAlbum();
    EXPECT_EQ(ShowCardDialog::CountUnlockCommon(), 3);
    EXPECT_EQ(ShowCardDialog::DaySaveUnlockCard(), 20240315) << "the later day counts as today";
}

TEST_F(AlbumTest, TheGemPriceFallsWithTheAdsWatchedAndNeverGoesBelowZero) {
    struct Case {
        int rarity, watched, price;
    } const cases[] = {{0, 0, 150}, {1, 0, 300}, {2, 0, 450}, {3, 0, 600}, {3, 1, 300}, {4, 0, 750},
                       {4, 1, 500}, {4, 2, 250}, {0, 5, 0},   {4, 9, 0},   {5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rarity " << c.rarity << " watched " << c.watched);
        EXPECT_EQ(WatchAdsPanel::GemPrice(c.rarity, WatchAdsPanel::GetRequire(c.rarity), c.watched), c.price);
    }
    const int needed[] = {1, 1, 1, 2, 3, 0};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(WatchAdsPanel::GetRequire(r), needed[r]);
}

TEST_F(AlbumTest, WatchingTheAdsNeededUnlocksTheCard) {
    ShowCardDialog* album = OpenAlbum();
    // An Epic card needs two ads: the first shows 1/2 and halves the price.
    ShowSection(album, 3);
    ui.Tap(Cell(album, 3, 0)->emptyCard->gameObject());
    WatchAdsPanel* panel = album->watchAdsPanel.Get();
    ASSERT_TRUE(panel->gameObject().ActiveSelf());
    EXPECT_EQ(panel->_txtGemRequire->GetText(), "600");
    ads.answers.push_back({AdShowStatus::ShowOk, true});
    ui.Tap(panel->_btnGetAds->gameObject());
    Step();
    EXPECT_EQ(panel->statusAdsTxt->GetText(), "1/2");
    EXPECT_EQ(panel->_txtGemRequire->GetText(), "300");
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    EXPECT_EQ(Cell(album, 3, 0)->emptyCard->statusTxt->GetText(), "1/2");
    // An ad that is not completed grants nothing.
    ads.answers.push_back({AdShowStatus::ShowOk, false});
    ui.Tap(panel->_btnGetAds->gameObject());
    Step();
    EXPECT_EQ(WatchAdsPanel::GetCountWatchAdsUnlock("10"), 1);
    EXPECT_EQ(shell.rewardToasts.size(), 1u);
    ads.answers.push_back({AdShowStatus::ShowOk, true});
    ui.Tap(panel->_btnGetAds->gameObject());
    Step();
    EXPECT_TRUE(cards->CheckCardUnlock("10"));
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    EXPECT_EQ(ShowCardDialog::CountUnlockEpic(), 1);
}

TEST_F(AlbumTest, TheAdButtonIgnoresTapsWhileItsAdIsOpen) {
    ShowCardDialog* album = OpenAlbum();
    ShowSection(album, 3);  // an Epic card: two ads
    ui.Tap(Cell(album, 3, 0)->emptyCard->gameObject());
    WatchAdsPanel* panel = album->watchAdsPanel.Get();
    ads.holdAnswers = true;
    ui.Tap(panel->_btnGetAds->gameObject());
    ui.Tap(panel->_btnGetAds->gameObject());  // while the ad is on screen
    EXPECT_EQ(ads.rewarded.size(), 1u);
    ads.AnswerHeld({AdShowStatus::ShowOk, true});
    Step();
    EXPECT_EQ(WatchAdsPanel::GetCountWatchAdsUnlock("10"), 1);
    EXPECT_EQ(panel->statusAdsTxt->GetText(), "1/2");
    // Answered: the button asks again.
    ui.Tap(panel->_btnGetAds->gameObject());
    EXPECT_EQ(ads.rewarded.size(), 2u);
    ads.AnswerHeld({AdShowStatus::AdNotAvailable, false});
    ui.Tap(panel->_btnGetAds->gameObject());
    EXPECT_EQ(ads.rewarded.size(), 3u) << "a failed request is over too";
}

// Regression: the unlock fired only at exactly the ads needed, so a card whose stored count was
// already past it (counts survive runs) could never be unlocked by ads.
TEST_F(AlbumTest, ACountAlreadyPastTheAdsNeededStillUnlocksOnTheNextAd) {
    WatchAdsPanel::SetCountWatchAdsUnlock("1", 4);
    ShowCardDialog* album = OpenAlbum();
    ui.Tap(Cell(album, 0, 0)->emptyCard->gameObject());
    EXPECT_EQ(album->watchAdsPanel->_txtGemRequire->GetText(), "0");
    ads.answers.push_back({AdShowStatus::ShowOk, true});
    ui.Tap(album->watchAdsPanel->_btnGetAds->gameObject());
    Step();
    EXPECT_TRUE(cards->CheckCardUnlock("1"));
}

TEST_F(AlbumTest, AStoredAdCountFarOutOfRangeIsReadWithinItsRange) {
    struct Case {
        int32_t stored;
        const char* price;   // of the Legendary card "13", which needs three ads
        const char* status;
    } const cases[] = {{2000000003, "0", "3/3"}, {2147483647, "0", "3/3"}, {-2000000000, "750", "0/3"}, {-1, "750", "0/3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WatchAdsPanel::SetCountWatchAdsUnlock("13", c.stored);
        ShowCardDialog* album = OpenAlbum();
        ShowSection(album, 4);
        ui.Tap(Cell(album, 4, 0)->emptyCard->gameObject());
        WatchAdsPanel* panel = album->watchAdsPanel.Get();
        ASSERT_TRUE(panel->gameObject().ActiveSelf());
        EXPECT_EQ(panel->_txtGemRequire->GetText(), c.price);
        EXPECT_EQ(panel->statusAdsTxt->GetText(), c.status);
        ui.Tap(panel->_btnClose->gameObject());
    }
    // The next ad counts on from the clamped number and unlocks the card.
    WatchAdsPanel::SetCountWatchAdsUnlock("13", 2147483647);
    ShowCardDialog* album = OpenAlbum();
    ShowSection(album, 4);
    ui.Tap(Cell(album, 4, 0)->emptyCard->gameObject());
    ads.answers.push_back({AdShowStatus::ShowOk, true});
    ui.Tap(album->watchAdsPanel->_btnGetAds->gameObject());
    Step();
    EXPECT_TRUE(cards->CheckCardUnlock("13"));
    EXPECT_EQ(WatchAdsPanel::GetCountWatchAdsUnlock("13"), WatchAdsPanel::kMostAdsNeeded);
}

TEST_F(AlbumTest, ACollectionNotYetReachedShowsMissingCardsThatCannotBeTapped) {
    catalogue->DataStatsBase.push_back(MakeCard("40", 0, 2));
    ShowCardDialog* album = OpenAlbum();
    ui.Tap(album->nextBtn->gameObject());
    ASSERT_TRUE(RunUntil([album] { return !album->Filling(); }, 5.0));
    EXPECT_EQ(album->_txtCollection->GetText(), "Collection 02");
    EXPECT_TRUE(album->prevBtn->gameObject().ActiveSelf());
    EmptyCard* empty = Cell(album, 0, 0)->emptyCard.Get();
    EXPECT_EQ(empty->_cardData->ID, "40");
    EXPECT_FALSE(empty->clickBtn->Enabled());
    EXPECT_FALSE(empty->PlusObject->ActiveSelf());
    ui.Tap(empty->gameObject());
    EXPECT_FALSE(album->watchAdsPanel->gameObject().ActiveSelf());
}

TEST_F(AlbumTest, TappingAnOwnedTileShowsItsDetail) {
    Own("13");
    ShowCardDialog* album = OpenAlbum();
    ShowSection(album, 4);
    EXPECT_EQ(analytics.Named("collection_screen_click").back().Param("ui_name"), "tab_4");
    ui.Tap(Cell(album, 4, 0)->itemCard->gameObject());
    EXPECT_TRUE(album->cardInfoPanel->ActiveSelf());
    EXPECT_EQ(album->cardInfoDetail->Shown()->ID, "13");
    EXPECT_TRUE(album->cardInfoDetail->fx2) << "a Legendary card's border glows";
    EXPECT_EQ(analytics.Named("collection_screen_click").back().Param("ui_name"), "card_legendary_13");
}

}  // namespace
