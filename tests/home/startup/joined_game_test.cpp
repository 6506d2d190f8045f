// The whole game as the program starts it (WholeGameFixture): every seam the libraries declare
// holds the game's own object, and the paths between the screens lead where a player expects when
// pressed through the real input path.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "battle/seams/battle_shell_links.h"
#include "battle/screens/defeat_pvp_dialog.h"
#include "battle/board/game_battle_manager.h"
#include "battle/screens/victory_pvp_dialog.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/opening/card_manager.h"
#include "cards/store/card_store_dialog.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "home/hub/bottom_controls.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "home/shop/shop_dialog.h"
#include "home/startup/splash_manager.h"
#include "home/startup/game_seams.h"
#include "home/hub/tutorial_home_ui.h"
#include "home/hud/waiting_dialog.h"
#include "home/main_scene_fixture.h"
#include "home/whole_game_fixture.h"
#include "minigames/game_collection_manager.h"
#include "minigames/reward_mini_game_dialog.h"
#include "platform/services/ad_mediation_service.h"
#include "platform/ui/canvas_scaler.h"
#include "services/ads/abstract_banner.h"
#include "services/ads/ads_manager.h"
#include "services/ads/max_network_manager.h"
#include "services/core/vexlo_sdk.h"
#include "services/utils/sdk_screen_utils.h"
#include "support/ui_driver.h"

namespace {

// A field added to these structs is a new seam: list it in InstalledSeams and in kExpected below.
static_assert(sizeof(BattleShellLinks) == 11 * sizeof(void*), "a new battle seam: list it");
// The size counts pointers, so an added or removed one stops the build, while one exchanged for
// another of the same size goes unnoticed here.
static_assert(sizeof(VexloSDK::Wiring) == 5 * sizeof(void*), "a new kit seam: list it");

// Drives the whole game frame by frame. A test calls Boot first, since that starts the game, then
// acts through taps or the managers and steps until the screen it waits for is shown.
class JoinedGameTest : public WholeGameFixture {
protected:
    // The splash played to its end, its ads closed: the hub as the player first sees it.
    HomeUI* Boot() {
        game.Start(engine);
        // Waits for three things at once: no splash object left, no ad on screen and the hub
        // active. The limit of 900 frames turns a stuck start into a failed test instead of an
        // endless one.
        for (int frame = 0; frame < 900; ++frame) {
            Step();
            const bool splashGone = platform::FindObjectsOfType<_Game::Scripts::Manager::SplashManager>().empty();
            if (splashGone && !mediation->CurrentShownAd() && Shown<HomeUI>()) break;
        }
        Step(50);  // the preload fills the full-screen units
        // Null means the hub is not active, so callers assert on the result before using it.
        return Shown<HomeUI>() ? Registered<HomeUI>() : nullptr;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    // Adding 0.5 before the cut to int rounds to the nearest frame, so a quotient of 31.99 gives
    // 32 frames, not 31.
    void StepFor(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
    template <class T>
    T* Registered() const {
        return Tolm::DialogManager::Find<T>();
    }
    template <class T>
    bool Shown() const {
        // A dialog can be registered and yet hidden, so being found is not enough: its object and
        // all the parents above it must be active.
        T* dialog = Registered<T>();
        return dialog && dialog->gameObject().ActiveInHierarchy();
    }
    void Tap(const platform::Component& target) { UiDriver(engine, kFrame).Tap(target.gameObject()); }

    // A tournament battle running from the hub, with a collection large enough for a deck.
    void StartBattle() {
        DataManager* data = DataManager::Instance();
        const auto& catalogue = data->cardData->dataCardStatsSO->DataStatsBase;
        // Unlocks the first six cards of the catalogue, or all of them if it holds fewer.
        for (std::size_t i = 0; i < 6 && i < catalogue.size(); ++i) data->cardData->AddCardUnlock(catalogue[i]);
        GameBattleManager::Live()->StartTournamentBattle();
        // The battle object may not exist right after the call, so frames are stepped until it
        // does, at most 100.
        for (int i = 0; i < 100 && !GameBattleManager::Live()->gameBattle; ++i) Step();
        // A fatal assertion returns from the function it stands in, which is why this helper has
        // to return void.
        ASSERT_TRUE(GameBattleManager::Live()->IsBattleRunning());
    }

};

// Gives a type's name without its namespaces, so that "_Game::Scripts::Manager::SplashManager"
// becomes "SplashManager" and the expected table can hold bare class names.
std::string ShortName(const std::type_info& type) {
    int status = 0;
    // With no buffer passed in, the call allocates the text with malloc, so it must be released
    // with free, and only after the copy into name. On failure the result is null, which free
    // accepts, and the mangled name is used instead.
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : type.name();
    std::free(text);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Compares the table and the installed seams in both directions: each listed seam must be known
// and hold the expected type, and each expected name must be listed.
TEST_F(JoinedGameTest, EverySeamTheLibrariesDeclareHoldsTheGamesOwnImplementation) {
    // The game's one implementation of each seam; a fake, a placeholder or nothing fails by name.
    const std::map<std::string, std::string> kExpected = {
        {"VexloSDK::Wiring.adsManager", "AdsManager"},
        {"VexloSDK::Wiring.googleUmpManager", "GoogleUmpManager"},
        {"VexloSDK::Wiring.remoteConfigManager", "RemoteConfigManager"},
        {"VexloSDK::Wiring.facebookManager", "FacebookManager"},
        {"VexloSDK::Wiring.tiktokManager", "TiktokManager"},
        {"DataManager::battleStartUp", "BattleStartUp"},
        {"GlobalManager::_rewardDialog", "RewardDialog"},
        {"GlobalManager::purchases", "NoPaymentPurchaseService"},  // this build has no store
        {"GlobalManager::ads", "KitAds"},
        {"RewardDialog::packPresenter", "CardManager"},
        {"PromoServices::firstPurchase", "FirstIAPTrack"},
        {"CardScreenServices::shell", "CardShell"},
        {"CardScreenServices::camera", "CameraController"},
        {"CardScreenServices::ads", "KitCardAds"},
        {"CardScreenServices::analytics", "KitCardAnalytics"},
        {"GameBattleManager::shell.overlay", "BattleShell"},
        {"GameBattleManager::shell.ads", "KitAds"},
        {"GameBattleManager::shell.counters", "BattleShell"},
        {"GameBattleManager::shell.screens", "BattleShell"},
        {"GameBattleManager::shell.interstitials", "BattleShell"},
        {"GameBattleManager::shell.backToStore", "BattleShell"},
        {"GameBattleManager::shell.camera", "CameraController"},
        {"GameBattleManager::shell.shake", "CameraController"},
        {"GameBattleManager::shell.tutPvp", "BattleShell"},
        {"TournamentServices::shell", "TournamentShell"},
        {"TournamentServices::rewards", "TournamentShell"},
        {"TournamentServices::collection", "TournamentShell"},
        {"TournamentServices::ads", "KitAds"},
        {"TournamentServices::analytics", "KitGameAnalytics"},
        {"MiniGameServices::shell", "HomeShell"},
        {"MiniGameServices::ads", "KitAds"},
        {"MiniGameServices::tournament", "TournamentShell"},
        {"MiniGameServices::analytics", "KitGameAnalytics"},
        {"MiniGameServices::backHomeHand", "TutBackToStore"},
    };
    ASSERT_NE(Boot(), nullptr) << "the hub never showed";
    std::map<std::string, std::string> seen;
    for (const GameSeam& seam : InstalledSeams()) {
        // Stops at an unknown name, because the lookup with at() below would throw for it.
        ASSERT_TRUE(kExpected.count(seam.name)) << seam.name << " is a seam this test does not know";
        // An empty seam becomes the word "nothing", which matches no expected type, so the failure
        // message tells an empty seam from a wrong one.
        seen[seam.name] = seam.installed ? ShortName(*seam.installed) : "nothing";
        EXPECT_EQ(seen[seam.name], kExpected.at(seam.name)) << seam.name;
    }
    // The loop above sees only what InstalledSeams lists. This one catches a seam that was dropped
    // from that list but is still expected.
    for (const auto& [name, type] : kExpected) EXPECT_TRUE(seen.count(name)) << name << " is not listed";
}

TEST_F(JoinedGameTest, VictoryGoldX3WithACompletedAdPaysThreeTimesTheGoldAndClaimOpensTheCardStore) {
    ASSERT_NE(Boot(), nullptr);
    DataManager::Instance()->SetCountPlayPVP(4);  // past the first battles' hand
    StartBattle();
    const int32_t goldBefore = ResData::Gold();  // the result stores its gold when it shows
    GameBattleManager::Live()->WinBattle();
    Step();
    auto* victory = Registered<VictoryPVPDialog>();
    ASSERT_TRUE(victory && Shown<VictoryPVPDialog>());
    StepFor(3.2);  // the buttons' reveal
    ASSERT_TRUE(AdsManager::GetShownMRecAreaInPx().has_value()) << "the victory's medium rectangle is on screen";
    // The reward before the ad is kept as the base for the checks below. It must be above zero, or
    // three times the gold would equal the gold and prove nothing.
    const int32_t single = victory->_rewards.Gold;
    ASSERT_GT(single, 0);

    Tap(*victory->_btnX2Reward);
    // Ends at the first change of the gold or after 100 frames. The exact factor is checked
    // afterwards, so a doubled reward would leave the loop but fail the test.
    for (int i = 0; i < 100 && victory->_rewards.Gold == single; ++i) Step();  // the ad plays to its reward
    EXPECT_EQ(victory->_rewards.Gold, 3 * single) << "the rewarded ad never paid";
    // The reward can arrive while the ad is still up, so the ad has to close before Claim is
    // tapped.
    for (int i = 0; i < 50 && mediation->CurrentShownAd(); ++i) Step();

    Tap(*victory->_btnClaimReward);
    for (int i = 0; i < 100 && !Shown<CardStoreDialog>(); ++i) Step();  // the paced interstitial first
    // The total is three times the reward, not the first payment plus three more. With 100 gold
    // before and a reward of 20, the player must end with 160, not 180.
    EXPECT_EQ(ResData::Gold(), goldBefore + 3 * single);
    EXPECT_TRUE(Shown<CardStoreDialog>());
    EXPECT_FALSE(Shown<HomeUI>());
}

// The way out of a lost battle: the same boot, battle count and reveal time as for the victory,
// but the store button is tapped directly, with no rewarded ad between.
TEST_F(JoinedGameTest, DefeatsCardStoreButtonShowsTheCardStore) {
    ASSERT_NE(Boot(), nullptr);
    DataManager::Instance()->SetCountPlayPVP(4);
    StartBattle();
    GameBattleManager::Live()->LoseBattle();
    Step();
    auto* defeat = Registered<DefeatPVPDialog>();
    ASSERT_TRUE(defeat && Shown<DefeatPVPDialog>());
    StepFor(3.2);
    ASSERT_TRUE(AdsManager::GetShownMRecAreaInPx().has_value()) << "the defeat's medium rectangle is on screen";
    Tap(*defeat->_btnStore);
    for (int i = 0; i < 100 && !Shown<CardStoreDialog>(); ++i) Step();
    EXPECT_TRUE(Shown<CardStoreDialog>());
    EXPECT_FALSE(Shown<HomeUI>());
}

// The count of battles played is left as the boot gives it, unlike in the two tests above, so the
// victory still counts as an early one and the guiding hand appears.
TEST_F(JoinedGameTest, TheFirstBattlesVictoryHandsTheWayBackToTheCardStore) {
    ASSERT_NE(Boot(), nullptr);
    StartBattle();
    const int32_t goldBefore = ResData::Gold();  // the result stores its gold when it shows
    GameBattleManager::Live()->WinBattle();
    StepFor(3.3);
    auto* hand = engine.FindObjectOfType<TutBackToStore>();
    ASSERT_NE(hand, nullptr) << "no back-to-store hand over the first victory";
    ASSERT_TRUE(hand->btnStore && hand->btnStore->gameObject().ActiveInHierarchy());
    // Only the way to the store is offered: the hand's home button must stay inactive.
    EXPECT_FALSE(hand->btnHome->gameObject().ActiveInHierarchy());
    StepFor(0.6);  // faded in
    Tap(*hand->btnStore);
    Step(5);
    EXPECT_TRUE(Shown<CardStoreDialog>());
    EXPECT_FALSE(Shown<VictoryPVPDialog>());
    EXPECT_GT(ResData::Gold(), goldBefore) << "the victory paid";
    // The hand must be gone once it has been used, not left over the store.
    EXPECT_EQ(engine.FindObjectOfType<TutBackToStore>(), nullptr);
}

// The win dialog is opened directly through the manager, without playing a mini game, so only the
// path from its Claim button to the store is tested.
TEST_F(JoinedGameTest, AMiniGameWinsClaimShowsTheCardStore) {
    ASSERT_NE(Boot(), nullptr);
    GameCollectionManager::Instance()->ShowWinDialog(30, 3);
    auto* win = Registered<RewardMiniGameDialog>();
    ASSERT_TRUE(win && Shown<RewardMiniGameDialog>());
    StepFor(2.5);  // the reward panel, then Claim
    ASSERT_TRUE(win->_btnClaim->gameObject().ActiveInHierarchy());
    Tap(*win->_btnClaim);
    for (int i = 0; i < 100 && !Shown<CardStoreDialog>(); ++i) Step();
    EXPECT_TRUE(Shown<CardStoreDialog>());
    EXPECT_FALSE(Shown<RewardMiniGameDialog>());
}

// Leaves the shop for the hub and checks what the shop or a pack opening could leave behind: the
// banner, a shrunken scale, the canvas scaler's match value and the blurred background.
TEST_F(JoinedGameTest, TheHubAfterTheShopHidesItsBannerAndIsDrawnFullSize) {
    HomeUI* home = Boot();
    ASSERT_NE(home, nullptr);
    Tap(*home->_btnShop);
    Step(20);
    auto* shop = Registered<ShopDialog>();
    ASSERT_TRUE(shop && Shown<ShopDialog>());
    // The pointer is kept across the change of screens, so the same banner is seen showing in the
    // shop and hidden over the hub.
    AbstractBanner* banner = AdsManager::GetBannerByName();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->IsShowing) << "the shop asks for its banner";
    // Turns the blur on by hand. Without this the last check would pass even if nothing on the way
    // back switched the blur off.
    if (CardManager* cards = CardManager::Find()) cards->ActiveBgBlur(true);  // as a pack opening leaves it

    Tap(*shop->_bottomControls->_btnBack);
    Step(5);
    ASSERT_TRUE(Shown<HomeUI>());
    EXPECT_FALSE(banner->IsShowing) << "the shop's banner request is still in force over the hub";
    // The scale is read from the hub's parent, since a shrunken parent shrinks the hub while the
    // hub's own scale stays 1.
    EXPECT_FLOAT_EQ(home->transform().Parent()->LocalScale().x, 1.0f) << "the hub is drawn shrunk";
    auto* scaler = Tolm::DialogManager::Instance()->gameObject().GetComponent<platform::ui::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->matchWidthOrHeight, SdkScreenUtils::IsTablet() ? 1.0f : 0.0f);
    CardManager* cards = CardManager::Find();
    ASSERT_NE(cards, nullptr);
    // Passes when there is no blur object as well as when it is inactive.
    EXPECT_FALSE(cards->blurBg && cards->blurBg->ActiveSelf()) << "the blur stays on behind the hub";
}

}  // namespace

#include "home/quests/daily_quest_dialog.h"
#include "home/quests/event_quest_notify.h"
#include "home/quests/noel_quest_dialog.h"

namespace {

class QuestBadgeTest : public MainSceneFixture {};

// Lets each badge's countdown run out on the hub. The next quest set must start by itself, with no
// quest dialog created and the hub still shown.
TEST_F(QuestBadgeTest, ACountdownReachingZeroStartsTheNextSetAndOpensNoBoard) {
    LoadMain();
    ASSERT_TRUE(Shown<HomeUI>());
    // Both badges are held as their common base, each with the event key under which its sets are
    // counted, so one loop covers both.
    const std::pair<EventQuestNotify*, std::string_view> badges[] = {
        {engine.FindObjectOfType<DailyQuestNotify>(), Const::Event::Daily},
        {engine.FindObjectOfType<NoelQuestNotify>(), Const::Event::Noel}};
    for (const auto& [badge, event] : badges) {
        ASSERT_NE(badge, nullptr);
        SCOPED_TRACE(badge->gameObject().Name());
        // Each quest set kind counts its own sets.
        const int32_t questDay = DataManager::Instance()->QuestDay(event);
        // Two seconds left on the hub.
        badge->SetTargetTime(engine.Clock().LocalNow().AddSeconds(2));
        // Has to come after SetTargetTime: the remaining seconds are expected to follow the new
        // target, which the assertion below confirms with 2.
        badge->InitNotify();
        ASSERT_EQ(badge->_remainingSeconds, 2);
        // The steps must carry the clock past the two seconds, yet use up less than five seconds
        // of the next set for the remaining-time check below to hold.
        Step(35);
        // Find must return null, which is stricter than hidden: even a board that was made and
        // closed again but stayed registered would fail.
        EXPECT_EQ(Tolm::DialogManager::Find<DailyQuestDialog>(), nullptr) << "a board was made";
        EXPECT_EQ(Tolm::DialogManager::Find<NoelQuestDialog>(), nullptr) << "a board was made";
        EXPECT_TRUE(Shown<HomeUI>());
        // Exactly one more: the same number would mean that no set started, and two more that the
        // end of the countdown was handled twice.
        EXPECT_EQ(DataManager::Instance()->QuestDay(event), questDay + 1) << "no next set";
        // The badge counts down to the set after: a whole set's time less the seconds stepped.
        EXPECT_GT(badge->_remainingSeconds, badge->_hour - 5);
        // The target must have moved into the future, or the new countdown would already be over.
        EXPECT_GT(badge->TargetTime(), engine.Clock().LocalNow());
    }
}

}  // namespace

#if CARDGAME_DEVELOPER
#include "home/app/ads_break_dialog.h"
#include "home/promo/box_special.h"
#include "home/promo/gem_sale.h"
#include "home/promo/remove_ad_discount.h"
#include "home/promo/starter_pack.h"
#include "home/promo/vip_pack.h"
#include "home/settings/test_game.h"
#include "platform/ui/dropdown.h"

namespace {

class DeveloperPanelTest : public MainSceneFixture {
protected:
    // What the panel's promotion entry opened: the name of the one promotion shown, or "".
    std::string Opened() const {
        // The first match wins, so if two promotions were shown at once only the earlier one in
        // this order would be reported.
        if (Shown<StarterPack>()) return "StarterPack";
        if (Shown<VipPack>()) return "VipPack";
        if (Shown<RemoveAdDiscount>()) return "RemoveAdDiscount";
        if (Shown<BoxSpecial>()) return "BoxSpecial";
        if (Shown<GemSale>()) return "GemSale";
        if (Shown<AdsBreakDialog>()) return "AdsBreakDialog";
        return "";
    }
};

// Picks each index in the cheat panel's list and presses its button. The indices 2, 4 and 7 have
// no promotion, so the expected name there is empty.
TEST_F(DeveloperPanelTest, ThePromotionEntryOpensThePromotionOfEachIndexAndNothingForTheGaps) {
    const std::pair<int, const char*> cases[] = {{0, "StarterPack"}, {1, "VipPack"},  {2, ""},
                                                 {3, "RemoveAdDiscount"}, {4, ""}, {5, "BoxSpecial"},
                                                 {6, "GemSale"},     {7, ""},         {8, "AdsBreakDialog"}};
    for (const auto& [index, expected] : cases) {
        SCOPED_TRACE(index);
        // The scene is loaded anew for each index, so that a promotion opened by one case cannot
        // answer for the next. Otherwise the VipPack of index 1 could still be on screen when
        // index 2 expects nothing.
        engine.Scenes().LoadScene(GameStartUp::kMainScene);
        Step(3);
        auto* cheats = engine.FindObjectOfType<TestGame>();
        ASSERT_NE(cheats, nullptr);
        TapOn(*cheats->btnCheat);
        ASSERT_TRUE(cheats->cheatDialog->ActiveSelf());
        // The value is set directly instead of through the opened list; the tap on the button then
        // acts on it.
        cheats->dropdown->SetValue(index);
        TapOn(*cheats->btnShowPromoPack);
        EXPECT_EQ(Opened(), expected);
        // The panel closes after the press for the gaps too, not only when a promotion opens.
        EXPECT_FALSE(cheats->cheatDialog->ActiveSelf());
    }
}

}  // namespace
#endif
