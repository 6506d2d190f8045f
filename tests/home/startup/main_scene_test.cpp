// The main scene's start: the stores and managers it creates, the first-screen rule, the
// counters, the country code, the frame rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/leaderboard/my_rank_data.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/opening/ingame_card_box_dialog.h"
#include "cards/progress/res_data.h"
#include "home/hub/first_screen.h"
#include "home/app/game_manager.h"
#include "home/hud/gem_ui.h"
#include "home/app/global_manager.h"
#include "home/hud/gold_ui.h"
#include "home/hub/home_ui.h"
#include "minigames/mini_game_dialog.h"
#include "home/main_scene_fixture.h"
#include "minigames/data_mini_game_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/prefs.h"
#include "platform/ui/button.h"
#include "platform/time.h"

namespace {

// The rows sit on both edges of the rule. Gold is checked first, so 5 gold goes home with 0 plays
// while 4 gold does not. At 4 gold the plays decide: 1 still gives the card box, 2 gives home.
TEST(FirstScreenTest, GoldAboveFourGoesHomeElseTheCardBoxUntilTwoMiniGames) {
    struct Case {
        int gold, played;
        FirstScreen screen;
    } const cases[] = {{10, 0, FirstScreen::Home}, {5, 0, FirstScreen::Home},   {4, 1, FirstScreen::CardBox},
                       {4, 2, FirstScreen::Home},  {0, 0, FirstScreen::CardBox}, {5, 7, FirstScreen::Home}};
    for (const Case& c : cases) {
        // The trace number packs both inputs of the failing row: 4 gold and 1 play read as 401, 10
        // gold and 0 plays as 1000.
        SCOPED_TRACE(c.gold * 100 + c.played);
        EXPECT_EQ(ChooseFirstScreen(c.gold, c.played, DataManager::LevelBackToMain), c.screen);
    }
}

class MainSceneTest : public MainSceneFixture {};

TEST_F(MainSceneTest, ANewPlayerStartsHomeWithTheCountersAndEveryStoreLoaded) {
    LoadMain();
    EXPECT_TRUE(Shown<HomeUI>());
    EXPECT_FALSE(Shown<IngameCardBoxDialog>());
    ASSERT_TRUE(Shown<GoldUI>());
    // The label shows ten times the stored gold: the low-gold test below stores 4 and reads "40".
    // By that factor "100" stands for 10 gold, which is above 4, so this player lands on the hub.
    EXPECT_EQ(Registered<GoldUI>()->goldText->GetText(), "100");
    ASSERT_TRUE(Shown<GemUI>());
    EXPECT_EQ(Registered<GemUI>()->gemText->GetText(), "0");

    // The stores hold the shipped tables, and the daily reset ran once.
    CardDataManager* cards = DataManager::Instance()->cardData;
    // Fatal on null, because the checks below read through this pointer.
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->dataCardStatsSO, game.Tables().cards.dataCardStatsSO);
    EXPECT_EQ(cards->SO_CardAbility, game.Tables().abilities);
    EXPECT_FALSE(cards->dataItemPack.empty());
    EXPECT_FALSE(cards->IconRarity.empty());
    // Only the number of levels is compared, so a level with wrong content would not fail here.
    EXPECT_EQ(DataMiniGameManager::Instance()->LvData_SortCard.levelDatas.size(),
              game.Tables().levels.sortCard.levelDatas.size());
    // The fixture's date is 15 March 2024, the day that the gift test below writes as 20240315.
    EXPECT_EQ(DataManager::Instance()->Day(), 15);
    EXPECT_NE(GlobalManager::Instance(), nullptr);
    EXPECT_EQ(platform::Time::TargetFrameRate(), 60);
    EXPECT_FALSE(GlobalManager::Instance()->Queue().IsOpen());  // the splash opens it
}

TEST_F(MainSceneTest, LittleGoldAndFewMiniGamesOpenTheCardBoxWithOnlyThePlayButton) {
    // Both values must be stored before LoadMain, since the first screen is chosen while the scene
    // starts. 4 gold is not above 4 and 1 play is below 2, so both ways to the hub are closed.
    ResData::SetGold(4);
    platform::Prefs::SetInt("CountPlayMiniGame", 1);
    LoadMain();
    ASSERT_TRUE(Shown<IngameCardBoxDialog>());
    EXPECT_FALSE(Shown<HomeUI>());
    IngameCardBoxDialog* box = Registered<IngameCardBoxDialog>();
    EXPECT_TRUE(box->_btnSelectMiniGame->gameObject().ActiveSelf());
    EXPECT_FALSE(box->_buttons[0]->ActiveSelf());
    // One play is too few for the bottom bar. The back-button test further down stores 2 plays and
    // finds the same bar active.
    EXPECT_FALSE(box->_bottomControls->ActiveSelf());
    EXPECT_TRUE(box->_fillCardBox->ActiveSelf());
    EXPECT_EQ(Registered<GoldUI>()->goldText->GetText(), "40");

    // Its play button opens the mini-game hub.
    TapOn(*box->_btnSelectMiniGame);
    EXPECT_TRUE(Shown<MiniGameDialog>());
    EXPECT_FALSE(Shown<IngameCardBoxDialog>());
}

TEST_F(MainSceneTest, TheCountryCodeIsStoredOnceFromTheDevicesRegion) {
    // The expected code is the region at the end of the culture name, in lower case. "zh-Hans-CN"
    // gives "cn", past the script in the middle. A lone language, an empty name, or a name that
    // ends in a script such as "Latn" has no region and falls back to "us".
    struct Case {
        const char* culture;
        const char* code;
    } const cases[] = {{"en-GB", "gb"}, {"zh-Hans-CN", "cn"}, {"en", "us"}, {"", "us"}, {"sr-Latn", "us"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture);
        EXPECT_EQ(GameManager::CountryCodeOf(c.culture), c.code);
    }
    // The region must be set before LoadMain, because the scene's start is what reads and stores
    // it.
    platform::DeviceInfo::SetCultureName("fr-FR");
    LoadMain();
    EXPECT_EQ(MyRankData::countryCode(), "fr");
    platform::DeviceInfo::SetCultureName("de-DE");
    // Awake is called by hand on the live manager, which repeats its start without loading the
    // scene again. The device now reports Germany, so a result of "de" would mean the stored code
    // had been overwritten.
    GameManager::Instance()->Awake();  // a later start keeps the stored code
    EXPECT_EQ(MyRankData::countryCode(), "fr");
}

}  // namespace

namespace {

TEST_F(MainSceneTest, TheCardBoxsBackButtonReturnsHome) {
    auto* audio = &platform::AudioSystem::Current().UseBackend(std::make_unique<platform::RecordingAudioBackend>());
    auto clicks = [audio] {
        const auto started = audio->StartedClips();
        return std::count(started.begin(), started.end(), std::string("ui_click"));
    };
    platform::Prefs::SetInt("CountPlayMiniGame", 2);  // the bottom bar shows from two plays
    LoadMain();
    ASSERT_TRUE(Shown<HomeUI>());
    // A mini-game result or a reward opens the card box over the hub.
    Tolm::DialogManager::Show<IngameCardBoxDialog>(true);
    // The dialog gets one frame before its state and the hub's are read.
    Step(1);
    ASSERT_TRUE(Shown<IngameCardBoxDialog>());
    EXPECT_FALSE(Shown<HomeUI>());
    IngameCardBoxDialog* box = Registered<IngameCardBoxDialog>();
    ASSERT_TRUE(box->_bottomControls->ActiveSelf());
    TapOn(*box->_btnBack.Get());
    (void)clicks;
    // The three checks together mean a full return: the hub is back, the card box is gone and the
    // gem counter is still on screen.
    EXPECT_TRUE(Shown<HomeUI>());
    EXPECT_FALSE(Shown<IngameCardBoxDialog>());
    EXPECT_TRUE(Shown<GemUI>());
}

}  // namespace

namespace {

TEST_F(MainSceneTest, TheHubsGiftBadgeCountsDownInTheRealScene) {
    // One gift taken today at the fixture's 9:00: the next is 5 minutes away.
    platform::Prefs::SetInt("day_save_gift_box", 20240315);
    platform::Prefs::SetInt("count_watch_ads", 1);
    // The time is stored as seconds since midnight, so 9:00 is 32400. All three values are written
    // before LoadMain so that the hub finds them when it starts.
    platform::Prefs::SetInt("time_adsReward", 9 * 3600);
    LoadMain();
    // The frames move the clock off the exact start. With the full 5 minutes left the text would
    // begin with "00:05"; once some time has passed it begins with "00:04".
    Step(120);
    HomeUI* home = Registered<HomeUI>();
    ASSERT_TRUE(home);
    ASSERT_FALSE(home->_timeNotifies.empty());
    TimeNotify* gift = home->_timeNotifies[0].Get();
    EXPECT_TRUE(gift->countdownText->gameObject().ActiveInHierarchy());
    // Only the hours and minutes are compared, so the exact second reached after 120 frames does
    // not matter.
    EXPECT_EQ(gift->countdownText->GetText().substr(0, 5), "00:04") << gift->countdownText->GetText();
    // While the countdown runs the gift button must not take a tap.
    EXPECT_FALSE(home->_btnGiftBox->Interactable());
}

}  // namespace

namespace {

TEST_F(MainSceneTest, TheHubsMiniGameButtonOpensTheMiniGameHub) {
    LoadMain();
    HomeUI* home = Registered<HomeUI>();
    ASSERT_TRUE(home && Shown<HomeUI>());
    TapOn(*home->_btnSelectMode);
    EXPECT_TRUE(Shown<MiniGameDialog>());
    EXPECT_FALSE(Shown<HomeUI>());
}

}  // namespace

#include "battle/tournament/modify_card_dialog.h"
#include "home/hub/tutorial_home_ui.h"

namespace {

TEST_F(MainSceneTest, TheHubsTournamentButtonOpensTheDeckBuilderOnceItsGatesAreMet) {
    platform::Prefs::SetInt("CountPlayMiniGame", 2);
    LoadMain();
    DataManager* data = platform::Engine::Current().FindObjectOfType<DataManager>();
    ASSERT_TRUE(data && data->cardData);
    const auto& catalogue = data->cardData->dataCardStatsSO->DataStatsBase;
    // The cards are unlocked after LoadMain, through the live manager that the hub uses. The
    // second bound keeps the index valid if the catalogue holds fewer than six cards.
    for (std::size_t i = 0; i < 6 && i < catalogue.size(); ++i) data->cardData->AddCardUnlock(catalogue[i]);
    HomeUI* home = Registered<HomeUI>();
    ASSERT_TRUE(home);
    TapOn(*home->_btnPvp);
    Step(30);
    EXPECT_TRUE(Shown<ModifyCardDialog>());
    EXPECT_FALSE(Shown<HomeUI>());
    // The first visit's hand: one highlighted button; its tap takes the hand away.
    auto* hand = platform::Engine::Current().FindObjectOfType<TutModify>();
    ASSERT_NE(hand, nullptr);
    Step(40);
    TapOn(*hand->btnModify);
    Step(2);
    // The object is searched for again instead of read through hand, which may no longer be valid
    // after the tap.
    EXPECT_EQ(platform::Engine::Current().FindObjectOfType<TutModify>(), nullptr);
}

}  // namespace

#include "cards/opening/card_pack.h"
#include "home/hud/waiting_dialog.h"
#include "cards/store/card_store_dialog.h"
#include "cards/store/item_pack_shop_ui.h"
#include "cards/opening/promo_card.h"
#include "cards/store/shop_item_pack_ui.h"

namespace {

TEST_F(MainSceneTest, APackBoughtInTheCardStoreOpensInTheMainScenesPackOpening) {
    platform::Prefs::SetInt("CountPlayMiniGame", 3);
    ResData::SetGold(500);
    LoadMain();
    HomeUI* home = Registered<HomeUI>();
    ASSERT_TRUE(home && Shown<HomeUI>());
    TapOn(*home->_btnCollect);
    auto* store = Registered<CardStoreDialog>();
    // The loop ends as soon as the waiting dialog closes. The limit of 200 frames keeps a dialog
    // that stays open from hanging the test; the assertion after it then judges whether the store
    // is up.
    for (int i = 0; i < 200 && Shown<WaitingDialog>(); ++i) Step();  // the store's show sequence
    ASSERT_TRUE(store && Shown<CardStoreDialog>());
    // The counters draw over the store, which was made after them.
    GoldUI* gold = Registered<GoldUI>();
    ASSERT_TRUE(gold && Shown<GoldUI>());
    // Sibling indices give the drawing order under one parent, where a higher index is drawn later
    // and so on top.
    EXPECT_GT(gold->transform().GetSiblingIndex(), store->transform().GetSiblingIndex());

    ShopItemPackUI* shelf = store->GetShopItemPackUI();
    // Checks the row's length and the entry itself before index 1 is used below.
    ASSERT_TRUE(shelf && shelf->rows[0].size() > 1 && shelf->rows[0][1]);
    TapOn(*shelf->rows[0][1]->buyButton);  // the first Common pack, for gold
    Step(20);
    // The price is read from the shelf's own entry, so a change in the shipped price does not
    // break the test.
    EXPECT_EQ(ResData::Gold(), 500 - shelf->rows[0][1]->price);
    EXPECT_TRUE(Shown<IngameCardBoxDialog>());
    ASSERT_NE(engine.FindObjectOfType<CardPack>(), nullptr);

    // Torn by a drag down the screen, it deals its four cards.
    platform::InputState& input = platform::Input::State();
    input.SetMousePosition({540, 960});
    input.PressMouseButton(0);
    Step();
    // The drag is spread over 12 frames so that the pack sees movement and not one jump. Each step
    // is about 33 pixels: y is 860 after step 3 and 560 after step 12, which is 400 below the
    // start.
    for (int i = 1; i <= 12; ++i) {
        input.SetMousePosition({540, 960 - 400.0f * static_cast<float>(i) / 12});
        Step();
    }
    // The button is released only after the last move, and the 30 frames that follow leave time
    // for the cards to be dealt.
    input.ReleaseMouseButton(0);
    Step(30);
    EXPECT_EQ(engine.FindObjectsOfType<PromoCard>().size(), 4u);
}

}  // namespace
