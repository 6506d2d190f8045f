// The card box screen through its layout: the play button by the number of plays and clear of the
// fanned cards, the first play, the rating prompt after fill-all, and its show and hide events.
#include "cards/opening/ingame_card_box_dialog.h"

#include <gtest/gtest.h>

#include "cards/card_screen_fixture.h"
#include "platform/services/screen_metrics.h"

namespace {

class CardBoxTest : public CardScreenFixture {
protected:
    // Steps one frame after showing, so callers read the box after that frame has run.
    IngameCardBoxDialog* Show() {
        IngameCardBoxDialog* box = Tolm::DialogManager::Show<IngameCardBoxDialog>(true);
        Step();
        return box;
    }
    // Entry 1 of _buttons is the play button and entry 0 the store button. The tests rely on that
    // order, and the cast holds because the button sits in a UI layout.
    static platform::ui::RectTransform& Play(IngameCardBoxDialog* box) {
        return static_cast<platform::ui::RectTransform&>(box->_buttons[1]->transform());
    }
};

TEST_F(CardBoxTest, ThePlayButtonFollowsTheNumberOfMiniGamePlays) {
    struct Case {
        int plays;
        bool storeShown, barShown;
        platform::Vector2 at;
        float scale;
        const char* label;
        const char* opens;
    } const cases[] = {
        {0, false, false, {0, 227}, 1.3f, "BATTLE", "first_battle"},
        {1, false, false, {0, 227}, 1.3f, "BATTLE", "minigames"},
        {2, true, true, {122.5f, 227}, 1.0f, "Play Game", "minigames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plays);
        // The count has to be set before Show, because the box picks its layout from it when
        // shown. The tap at the end of each pass hides the box, so the next pass shows it afresh.
        data->SetCountPlayMiniGame(c.plays);
        IngameCardBoxDialog* box = Show();
        EXPECT_EQ(box->_buttons[0]->ActiveSelf(), c.storeShown);
        EXPECT_EQ(box->_bottomControls->ActiveSelf(), c.barShown);
        EXPECT_EQ(Play(box).AnchoredPosition(), c.at);
        EXPECT_EQ(Play(box).LocalScale().x, c.scale);
        EXPECT_EQ(box->txtGame->GetText(), c.label);
        ui.Tap(box->_btnSelectMiniGame->gameObject());
        EXPECT_EQ(shell.screens.back(), c.opens);
        EXPECT_FALSE(box->gameObject().ActiveSelf());
    }
    // The last row sets 2 and its tap leaves it at 2, so taps after the first play do not raise
    // the count.
    EXPECT_EQ(data->CountPlayMiniGame(), 2) << "only the very first tap counts a play";
    EXPECT_EQ(analytics.Named("card_open_screen_click").back().Param("ui_name"), "minigame");
}

TEST_F(CardBoxTest, TheWaysOnLieBelowTheFannedCardsAlsoWhileABannerShrinksTheScreens) {
    // A banner's room scales the screens about the middle and lifts them by half the banner's
    // height; the fan, in the world, stays. The phone banner: 50 dp.
    const float height = static_cast<float>(platform::ScreenMetrics::Height());
    // A dp is one pixel at 160 dots per inch, so at 320 dpi the banner takes 50 x 320 / 160 = 100
    // pixels.
    const float banner = 50 * platform::ScreenMetrics::Dpi() / 160;
    const float scale = (height - banner) / height;
    // With a height of 1920 and a banner of 100, y = 0 becomes 960 - 910 + 50 = 100 and y = 1920
    // stays 1920: the screen's foot lands on the banner's top edge. A button at y = 300 rises to
    // about 384, closer to the fan, which does not move.
    auto lifted = [&](float y) { return height / 2 + (y - height / 2) * scale + banner / 2; };
    auto top = [](const platform::Component& c) {
        return static_cast<const platform::ui::RectTransform&>(c.transform()).GetWorldCorners()[1].y;
    };
    // No plays gives the layout with the play button alone; three plays adds the store button,
    // which must clear the fan too.
    for (int plays : {0, 3}) {
        SCOPED_TRACE(plays);
        data->SetCountPlayMiniGame(plays);
        opening->SpawnPacksCard(std::vector<ECardRarity>{ECardRarity::Common}, {});
        TearPack();
        SwipeAll();
        ASSERT_TRUE(RunUntil([this] { return CardBox()->_btnFillAllCard->gameObject().ActiveInHierarchy(); }, 3.0));
        Step(30);  // the fan settles
        // Starts at the screen's top so that the first label corner replaces it; the loop keeps
        // the lowest corner found.
        float fanFoot = height;
        int cardsSeen = 0;
        for (const auto& card : opening->listCardPromoOpenByPack) {
            if (!card || !card->labelPanel || !card->labelPanel->gameObject().ActiveInHierarchy()) continue;
            for (const auto& corner : card->labelPanel->GetWorldCorners()) fanFoot = std::min(fanFoot, corner.y);
            ++cardsSeen;
        }
        // Without this count, labels that were hidden or missing would be skipped, fanFoot would
        // stay high and the comparisons below would pass without testing anything.
        ASSERT_EQ(cardsSeen, 4);
        IngameCardBoxDialog* box = CardBox();
        float buttonsTop = top(*box->_btnSelectMiniGame);
        if (box->_btnBuyBack->gameObject().ActiveInHierarchy()) buttonsTop = std::max(buttonsTop, top(*box->_btnBuyBack));
        EXPECT_LT(buttonsTop, fanFoot);
        EXPECT_LT(lifted(buttonsTop), fanFoot) << "with the banner";
        // Finishes this pack and gives the fill time to end, so the next pass does not start its
        // request on top of an open one.
        ui.Tap(box->_btnFillAllCard->gameObject());
        Run(2.5);
    }
}

TEST_F(CardBoxTest, TheShowEventCarriesThePackIdAndTheHideEventItsDuration) {
    IngameCardBoxDialog* box = Show();
    ASSERT_FALSE(analytics.Named("card_open_screen_show").empty());
    // No pack was opened before the box was shown, so the id is sent as an empty value and not
    // left out.
    EXPECT_EQ(analytics.Named("card_open_screen_show").back().Param("pack_id"), "");
    // The duration comes from the clock and not from the frames run: moving the clock to 42
    // seconds past nine is enough to report 42.
    clock->SetLocalNow(platform::DateTime(2024, 3, 15, 9, 0, 42));
    box->Hide();
    EXPECT_EQ(analytics.Named("card_open_screen_hide").back().Param("time_duration"), "42");
    EXPECT_FALSE(room->IsActiveRoom());
}

TEST_F(CardBoxTest, TheArmedRatingPromptShowsOnceAfterTheNextFillAll) {
    // An index of 1 arms the prompt. Showing it moves the index on to 2, which is what disarms it.
    data->SetIndexItemBought(1);
    opening->SpawnPacksCard(std::vector<ECardRarity>{ECardRarity::Common}, {});
    TearPack();
    SwipeAll();
    ASSERT_TRUE(RunUntil([this] { return CardBox()->_btnFillAllCard->gameObject().ActiveInHierarchy(); }, 3.0));
    ui.Tap(CardBox()->_btnFillAllCard->gameObject());
    // The prompt is delayed: it is still absent 1.4 seconds after the tap and there by 1.6, so
    // these two runs bracket the delay.
    Run(1.4);
    EXPECT_EQ(shell.ratingPopups, 0);
    Run(0.2);
    EXPECT_EQ(shell.ratingPopups, 1);
    EXPECT_EQ(data->IndexItemBought(), 2);
    EXPECT_EQ(camera.tweenToMain, 1);
}

TEST_F(CardBoxTest, TheCardStoreButtonGoesToTheStoreAndHomeGoesHome) {
    // The store button is hidden below two plays, so the count must be raised before the box is
    // shown.
    data->SetCountPlayMiniGame(3);
    IngameCardBoxDialog* box = Show();
    // Cleared first, so that the check below can only be met by the tap.
    shell.backHome = false;
    ui.Tap(box->_btnBuyBack->gameObject());
    EXPECT_TRUE(shell.backHome);
    EXPECT_TRUE(shell.currencyBars);
    bool storeShown = false;
    for (const auto& d : manager->Dialogs) {
        if (auto* store = dynamic_cast<CardStoreDialog*>(d.Get())) storeShown = store->gameObject().ActiveSelf();
    }
    EXPECT_TRUE(storeShown);
    // The store has taken the screen, so the box is shown again before its home button is tried.
    box = Show();
    ui.Tap(box->_btnBack->gameObject());
    EXPECT_EQ(shell.screens.back(), "home");
}

TEST_F(CardBoxTest, TheWaysOffTheScreenWaitUntilThePackIsOpened) {
    data->SetCountPlayMiniGame(3);
    // Taken before the request, so a screen opened by the pack itself would also show up in the
    // comparison after the tap.
    const std::size_t screensBefore = shell.screens.size();
    opening->SpawnPacksCard(std::vector<ECardRarity>{ECardRarity::Common}, {});
    TearPack();
    IngameCardBoxDialog* box = CardBox();
    ASSERT_NE(box, nullptr);
    // The list holds the addresses of the box's members, so the loop reads the buttons in place
    // without copying them.
    for (auto* button : {&box->_btnBuyBack, &box->_btnSelectMiniGame, &box->_btnBack}) {
        EXPECT_FALSE((*button)->Interactable()) << (*button)->gameObject().Name();
    }
    ui.Tap(box->_btnBack->gameObject());  // a press on a waiting button goes nowhere
    EXPECT_EQ(shell.screens.size(), screensBefore);
    EXPECT_TRUE(box->gameObject().ActiveSelf());

    // Swiping alone does not end the request; the cards must also be filled in before the opening
    // stops being busy and the buttons respond again.
    SwipeAll();
    FillAll();
    EXPECT_FALSE(opening->IsBusy());
    for (auto* button : {&box->_btnBuyBack, &box->_btnSelectMiniGame, &box->_btnBack}) {
        EXPECT_TRUE((*button)->Interactable()) << (*button)->gameObject().Name();
    }
    ui.Tap(box->_btnBack->gameObject());
    EXPECT_EQ(shell.screens.back(), "home");
}

}  // namespace
