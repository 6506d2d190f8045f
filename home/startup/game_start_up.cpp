/*
 * Registers builders for three scenes and for the dialog templates, then assembles the splash and
 * main scenes when the engine loads them. Install stores lambdas that capture this, Start loads
 * the splash, and the builders run later, once on the splash and again on each return to the main
 * scene. The tables moved in at construction feed the templates, stores and managers, while the
 * shells and ad adapters are handed out by address, so this object must stay in place while scenes
 * use it. The choice between real and no ads is read as things are built, so it has to be made
 * before the first scene loads.
 */
#include "home/startup/game_start_up.h"

#include "battle/screens/battle_screen_templates.h"
#include "battle/board/battle_templates.h"
#include "battle/board/game_battle_data.h"
#include "battle/board/game_battle_manager.h"
#include "battle/tournament/tournament_screen_templates.h"
#include "battle/tournament/tournament_services.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/opening/card_manager.h"
#include "cards/world/card_templates.h"
#include "cards/room/fill_card_ctrl.h"
#include "cards/screens/card_screen_services.h"
#include "cards/layouts/card_layouts.h"
#include "cards/progress/data_manager.h"
#include "cards/opening/ingame_card_box_dialog.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/tween/tweener.h"
#include "home/hud/banner_room.h"
#include "home/hub/cache_start.h"
#include "home/app/game_manager.h"
#include "home/combo/combo_manager.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "home/promo/promo_layouts.h"
#include "home/connectivity/check_internet_connection.h"
#include "home/daily_login/daily_login_layout.h"
#include "home/app/daily_notification.h"
#include "home/hub/camera_controller.h"
#include "home/gacha/gacha_layout.h"
#include "home/layouts/camera_rig_layout.h"
#include "home/layouts/home_popups_layout.h"
#include "home/layouts/home_ui_layout.h"
#include "home/layouts/hud_layouts.h"
#include "home/layouts/player_infor_layout.h"
#include "home/layouts/reward_dialog_layout.h"
#include "home/layouts/shop_layout.h"
#include "home/layouts/splash_layout.h"
#include "home/layouts/test_game_layout.h"
#include "home/layouts/tut_back_to_store_layout.h"
#include "home/layouts/ui_canvas.h"
#include "home/promo/promo_services.h"
#include "home/quests/quest_layouts.h"
#include "home/shop/shop_dialog.h"
#include "home/gift_box/gift_box_layout.h"
#include "home/spin/spin_dialog_layout.h"
#include "home/startup/game_sounds.h"
#include "home/hud/waiting_dialog.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/game_collection_manager.h"
#include "minigames/mini_game_services.h"
#include "minigames/mini_game_templates.h"
#include "minigames/tile_match/tile_match_scene.h"
#include "platform/audio/audio_channel.h"
#include "platform/game_object.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/appsflyer_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/tiktok_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/ads/ads_kit.h"
#include "services/ads/max_network_manager.h"
#include "services/consent/google_ump_manager.h"
#include "services/core/vexlo_sdk.h"
#include "services/widgets/kit_ad_layouts.h"
#include "services/core/main_thread_executor.h"
#include "services/data/data_sdk_manager.h"
#include "services/remote/remote_config_manager.h"

namespace {

using platform::GameObject;

// How long an unattended run's full-screen ad stays before it closes.
constexpr double kUnattendedAdSeconds = 3.0;
// Draw order of the main scene's canvases: screens and HUD, then the reward popup above them.
constexpr int kScreensSortingOrder = 0;
constexpr int kPopupSortingOrder = 50;

// A layer of screens over the whole canvas but the banner's strip.
platform::ui::RectTransform* Layer(platform::Transform* parent, const char* name) {
    auto* rect = platform::ui::RectTransform::Create(name, parent);
    // Anchors at the parent's two corners with a zero size delta give a rect exactly the parent's
    // size: under a 1080 by 1920 canvas the layer is 1080 by 1920. Keeping the banner's strip free
    // is then left to BannerRoom, which is pointed at this same rect.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->gameObject().AddComponent<BannerRoom>()->layer = rect;
    return rect;
}

}  // namespace

// The tables are taken over by move. Later lambdas and raw pointers refer into tables_, so its
// contents must not be replaced once Install has run.
GameStartUp::GameStartUp(ShippedTables tables) : tables_(std::move(tables)) {}

// Builds no scene yet, it only records how. The templates go in first because the splash builder
// asks the template registry whether the age gate's popup exists.
void GameStartUp::Install(platform::Engine& engine) {
    RegisterTemplates(engine);
    engine.Scenes().Register(kSplashScene, [this](platform::Scene&) { BuildSplashScene(); });
    engine.Scenes().Register(kMainScene, [this](platform::Scene&) { BuildMainScene(); });
    // The puzzle is given the main scene's name as the place to go back to, which is why
    // BuildMainScene has to cope with being run more than once.
    engine.Scenes().Register(TileMatchScene::kName, [this](platform::Scene&) { TileMatchScene::Build(tables_.tileMatch, kMainScene); });
}

// Needs Install first, since the splash's name is known to the engine only through that
// registration.
void GameStartUp::Start(platform::Engine& engine) { engine.Scenes().LoadScene(kSplashScene); }

void GameStartUp::SettleServicesEachFrame(platform::Engine& engine) {
    // Nobody taps an unattended run's house ads: the full-screen ones close by themselves.
    using Format = platform::AdMediationService::Format;
    platform::AdMediationService& mediation = MaxNetworkManager::Service();
    platform::AdMediationService::ShowScript closes;
    closes.closeAfterSeconds = kUnattendedAdSeconds;
    mediation.SetShowScript(Format::Interstitial, closes);
    mediation.SetShowScript(Format::OpenAd, closes);
    // The reward falls due at 3.0 - 1.0 = 2.0 seconds, one second before the ad closes at 3.0, so
    // a rewarded ad has paid out by the time it goes away. Shortening kUnattendedAdSeconds to 1.0
    // or less would leave no positive time for the reward.
    closes.rewardAfterSeconds = kUnattendedAdSeconds - 1.0;
    mediation.SetShowScript(Format::Rewarded, closes);
    // The hook blocks the end of the frame on each service in turn. It captures nothing and
    // fetches the services anew each frame, so it holds no reference to a GameStartUp or to a
    // scene.
    engine.AddFrameHook(platform::FramePhase::EndOfFrame, 0, [] {
        FirebaseManager::Service().WaitIdle();
        RemoteConfigManager::Service().WaitIdle();
        GoogleUmpManager::Service().WaitIdle();
        MaxNetworkManager::Service().WaitIdle();
    });
}

// The two ad classes have different types, so one branch is cast to the interface and the other
// converts to it. The flag is read at each call, but callers keep the address they got: calling
// UseNoAds after a scene is built does not change the links already made.
IGameAds& GameStartUp::Ads() { return useNoAds_ ? static_cast<IGameAds&>(noAds_) : kitAds_; }
ISplashAds& GameStartUp::SplashAds() { return useNoAds_ ? static_cast<ISplashAds&>(noAds_) : kitAds_; }
IMRecAds& GameStartUp::MRecAds() { return useNoAds_ ? static_cast<IMRecAds&>(noAds_) : kitAds_; }

// Stores a builder under each path. The builders pass a null parent, so what they return hangs
// under nothing until it is placed. Those that capture this read the tables or the ad choice when
// they run, not when they are registered.
void GameStartUp::RegisterTemplates(platform::Engine& engine) {
    platform::Templates& templates = engine.Templates();
    MiniGameTemplates::Register(templates);
    // A raw pointer into the shared ability table; tables_ keeps the owner, so it stays valid as
    // long as this object does.
    BattleTemplates::Register(templates, tables_.abilities.get());
    BattleScreenTemplates::Register(templates);
    TournamentScreenTemplates::Register(templates);
    // The kit's age gate, ad break and light loading overlay.
    RegisterKitAdTemplates(templates);
    // The daily login badge is added before the hub is returned, so a hub made from this template
    // comes with its badge.
    templates.Register("Dialog/HomeUI", [this] {
        HomeUI* hub = HomeLayouts::BuildHomeUI(nullptr);
        DailyLoginLayouts::AddHubBadge(*hub, tables_.dailyLogin);
        return &hub->gameObject();
    });
    templates.Register("Dialog/DailyLoginDialog",
                       [this] { return &DailyLoginLayouts::BuildDailyLoginDialog(nullptr, tables_.dailyLogin)->gameObject(); });
    templates.Register("Dialog/SettingPanel", [] { return &HomeLayouts::BuildSettingPanel(nullptr)->gameObject(); });
    templates.Register("Dialog/RatingPopup", [] { return &HomeLayouts::BuildRatingPopup(nullptr)->gameObject(); });
    templates.Register("Dialog/NoInternetDialog", [] { return &HomeLayouts::BuildNoInternetDialog(nullptr)->gameObject(); });
    templates.Register("Dialog/InfoUserDialog", [] { return &HomeLayouts::BuildInfoUserDialog(nullptr)->gameObject(); });
    templates.Register("Dialog/GiftBoxPanel", [] { return &GiftBoxLayouts::BuildGiftBoxPanel(nullptr)->gameObject(); });
    templates.Register("Dialog/GiftBoxBtnCtrl", [] { return &GiftBoxLayouts::BuildGiftBoxBtnCtrl(nullptr)->gameObject(); });
    templates.Register("Dialog/SpinDialog", [this] { return &SpinLayouts::BuildSpinDialog(nullptr, *tables_.spin)->gameObject(); });
    templates.Register("Dialog/PlayerInforDialog", [] { return &HomeLayouts::BuildPlayerInforDialog(nullptr)->gameObject(); });
    GachaLayouts::Register(templates);
    QuestLayouts::Register(templates);
    PromoLayouts::Register(templates);
    CardLayouts::RegisterDialogs(templates);
    HomeLayouts::RegisterShopDialogs(templates);
    CardTemplates::Register(templates);
    templates.Register("Dialog/GoldUI", [] { return HomeLayouts::BuildGoldUI(); });
    templates.Register("Dialog/GemUI", [] { return HomeLayouts::BuildGemUI(); });
    templates.Register("Dialog/TicketUI", [] { return HomeLayouts::BuildTicketUI(); });
    // The ads are picked inside the builder, so the flag's value when the dialog is made decides.
    // The link relies on BuildWaitingDialog putting a WaitingDialog on the root object itself, not
    // on a child.
    templates.Register("Dialog/WaitingDialog", [this] {
        platform::GameObject* root = HomeLayouts::BuildWaitingDialog();
        root->GetComponent<WaitingDialog>()->mrecAds = &MRecAds();
        return root;
    });
    templates.Register("Dialog/AdsBreakDialog", [] { return HomeLayouts::BuildAdsBreakDialog(); });
    // The path comes from DialogManager's own constant, so the registered name and the one it
    // declares cannot drift apart.
    templates.Register(std::string(Tolm::DialogManager::kNotificationPath),
                       [] { return HomeLayouts::BuildNotificationDialog(); });
}

// The order follows the constructor arguments: analytics takes the Firebase and AppsFlyer
// components and remote configuration takes Firebase, so those two come first. VexloSDK comes last
// because it receives the filled Wiring.
void GameStartUp::BuildSplashScene() {
    // The services kit, kept across loads by its managers.
    GameObject* kit = GameObject::Create("ServicesKit");
    kit->AddComponent<MainThreadExecutor>();
    kit->AddComponent<DataSdkManager>(tables_.kitSettings);
    auto* firebase = kit->AddComponent<FirebaseManager>();
    auto* appsflyer = kit->AddComponent<AppsflyerManager>();
    kit->AddComponent<AnalyticsManager>(firebase, appsflyer);
    auto* remote = kit->AddComponent<RemoteConfigManager>(firebase, tables_.remoteDefaults);
    VexloSDK::Wiring sdk;
    sdk.googleUmpManager = kit->AddComponent<GoogleUmpManager>();
    sdk.remoteConfigManager = remote;
    // Under UseNoAds the kit's ads objects are not placed at all, and adsManager keeps the value
    // Wiring gives it by default.
    if (!useNoAds_) sdk.adsManager = PlaceAdsKit(*kit).ads;
    sdk.facebookManager = kit->AddComponent<FacebookManager>();
    sdk.tiktokManager = kit->AddComponent<TiktokManager>();
    kit->AddComponent<VexloSDK>(sdk);

    _Game::Scripts::Manager::SplashManager* splash = HomeLayouts::BuildSplash();
    // The splash borrows both interfaces from members of this object, so it owns neither and they
    // outlast its scene.
    splash->ads = &SplashAds();
    splash->kit = &kit_;
    // The age gate only where its popup's template exists.
    splash->_popupAgeConsentPath =
        platform::Engine::Current().Templates().Has(kPopupAgeConsentPath) ? kPopupAgeConsentPath : "";
}

// Called at the end of each main-scene build, when the five holders exist. Services reached
// through Instance() may still point at an earlier scene's rig or hand template, so the
// assignments are repeated in full to move them to the new scene's objects.
void GameStartUp::InstallSeams(const SeamHolders& at) {
    // The app-level manager: the store and the ads facade.
    at.global.purchases = &purchases_;
    at.global.ads = &Ads();
    // The offer popups reach the first-purchase track and the shop.
    PromoServices::Instance()->firstPurchase = &firstPurchaseTrack_;
    PromoServices::Instance()->openShop = [] {
        // The hub is looked up when the shop is opened rather than captured, so the function stays
        // usable after a reload. With no hub present the shop is simply shown.
        if (auto* hub = platform::Engine::Current().FindObjectOfType<HomeUI>()) hub->Hide();
        Tolm::DialogManager::Show<ShopDialog>();
    };
    // The card screens.
    CardScreenServices* cards = CardScreenServices::Instance();
    cards->shell = &cardShell_;
    cards->camera = &at.rig;
    // The battle and the tournament's screens (their analytics and HUD are the kit's and the live
    // battle screen's, found where they are needed).
    BattleShellLinks battleLinks = battleShell_.Links();
    // Links supplies what the battle shell can fill itself; the camera, shake and ads are added to
    // this local before it is assigned, so the battle manager receives one complete set. The rig
    // serves two roles here, as camera and as shake.
    battleLinks.camera = &at.rig;
    battleLinks.shake = &at.rig;
    battleLinks.ads = BattleAds();
    at.battles.shell = battleLinks;
    // One shell object fills three roles of the tournament, and the mini-games below get the same
    // object, so these users share whatever state it keeps.
    at.tournament.shell = &tournamentShell_;
    at.tournament.rewards = &tournamentShell_;
    at.tournament.collection = &tournamentShell_;
    at.tournament.ads = BattleAds();
    // The mini-games; their hub, screens and loader are scene singletons made on first use.
    MiniGameServices* miniGames = MiniGameServices::Instance();
    miniGames->shell = &shell_;
    miniGames->tournament = &tournamentShell_;
    // Without ads the pointer is left alone instead of being given the NoAds object.
    if (!useNoAds_) miniGames->ads = &kitAds_;
    // The win dialog's back-home hand: a hidden template it copies.
    miniGames->backHomeHand = HomeLayouts::BuildTutBackToStore(&at.hands);
}

// Null stands for no ads here, whereas Ads() hands out a NoAds object that can be called. The
// battle and the tournament get the same answer.
IBattleAds* GameStartUp::BattleAds() { return useNoAds_ ? nullptr : &kitAds_; }

// Runs on the first load and on each return from the puzzle. Apart from the stores and
// GlobalManager, which are guarded by lookups, the scene's objects are made anew, so anything
// long-lived must have its links to them renewed here.
void GameStartUp::BuildMainScene() {
    // 1. The persistent stores, kept across loads: made on the first load only (the tile-match
    // puzzle's scene returns by loading this scene again).
    if (!DataManager::Find()) {
        // The four stores sit on this one object and are made together, so finding DataManager is
        // enough to know that the others exist too. A store added here later shares that guard.
        GameObject* stores = GameObject::Create("GameData");
        auto* cards = stores->AddComponent<CardDataManager>();
        // The tables are assigned before the two Load calls below, so neither can meet an unset
        // one.
        cards->dataCardStatsSO = tables_.cards.dataCardStatsSO;
        cards->rateUnlockCardSoExcel = tables_.cards.rateUnlockCardSoExcel;
        cards->SO_CardAbility = tables_.abilities;
        cards->LoadDataItemPackShop();
        cards->LoadSpriteTables();
        auto* progress = stores->AddComponent<DataManager>();
        progress->cardData = cards;
        // The raw pointers here and for the quests borrow from tables_, which must therefore
        // outlive the stores, even across scene loads.
        progress->soSpinData = tables_.spin.get();
        auto* battleData = stores->AddComponent<GameBattleData>();
        battleData->configGameBattleSO = tables_.battleRows;
        // Progress reaches the catalogue and the battle data through plain links, set in this same
        // build step so that they are in place before any start step runs.
        progress->gameBattleData = battleData;
        progress->battleStartUp = &battleStartUp_;
        progress->soDailyQuest = tables_.dailyQuests.get();
        progress->soNoelQuest = tables_.noelQuests.get();
        auto* miniGames = stores->AddComponent<DataMiniGameManager>();
        miniGames->LvData_MemCard = tables_.levels.memCard;
        miniGames->LvData_CombineCard = tables_.levels.combineCard;
        miniGames->LvData_SortCard = tables_.levels.sortCard;
        // The game's own unlock list (indexed by EMiniGame): the combine game is open from the first
        // start, so a new player who opens the hub always has a game to play; the runner after three
        // plays.
        miniGames->MiniGameUnlock = {3, 7, 9, 0};
    }

    // 2. Audio, the framework's tweens, the camera rig, the pack opening and the collection room.
    GameObject* audioObject = GameObject::Create("AudioManager");
    auto* audio = audioObject->AddComponent<AudioManager>();
    audio->curMusic = GameObject::Create("Music")->AddComponent<platform::AudioChannel>();
    audio->curVFX = GameObject::Create("Effects")->AddComponent<platform::AudioChannel>();
    // Both channels become children of the audio object, so they belong to it in the hierarchy
    // instead of standing as loose roots.
    audio->curMusic->transform().SetParent(&audioObject->transform());
    audio->curVFX->transform().SetParent(&audioObject->transform());
    GameSounds::Install(*audio);
    GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();
    CameraController* rig = HomeLayouts::BuildCameraRig();
    // The runner switches the main camera off while its own camera shows the track.
    GameCollectionManager::Instance()->cameraMain = &rig->_camera->gameObject();
    // Kept in a local because the reward popup in step 3 needs it as its pack presenter; this is
    // why the pack opening is built before the canvases.
    CardManager* opening = CardTemplates::BuildCardManager();
    CardTemplates::BuildCollectionRoom();

    // 3. The canvases.
    HomeLayouts::CanvasView screens = HomeLayouts::MakeCanvas("Canvas", kScreensSortingOrder);
    auto* dialogs = screens.root->gameObject().AddComponent<Tolm::DialogManager>();
    dialogs->canvas = screens.root;
    dialogs->canvasUI = screens.canvas;
    // Both layers hang from the same root and share its sorting order of 0. Each gets its own
    // BannerRoom through Layer.
    dialogs->parrentAllDialog = Layer(screens.root, "Dialogs");
    dialogs->parrentPromoPopup = Layer(screens.root, "Popups");
    HomeLayouts::CanvasView popups = HomeLayouts::MakeCanvas("PopupCanvas", kPopupSortingOrder);
    // The reward popup is parented to its own canvas and not to a dialog layer, since the sorting
    // order is given per canvas: 50 here against 0 for the screens.
    RewardDialog* rewardDialog = HomeLayouts::BuildRewardDialog(popups.root);
    rewardDialog->packPresenter = opening;
    // Passing true hides the other dialogs as the card box opens.
    rewardDialog->showCardBoxScreen = [] { Tolm::DialogManager::Show<IngameCardBoxDialog>(true); };

    // 4. The app-level manager.
    // Kept across loads too: a later main scene links its own popup to it.
    GlobalManager* global = GlobalManager::Instance();
    // The lookup finds nothing on the first load and the kept manager afterwards. The two
    // assignments that follow run in both cases, because the reward popup of the previous scene is
    // gone by then.
    if (!global) global = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    global->_rewardDialog = rewardDialog;
    global->offers = tables_.offers;
    // The daily combo of the day, and the packs of a taken combo offer.
    auto* combos = GameObject::Create("ComboManager")->AddComponent<ComboManager>();
    combos->comboItems = tables_.combos;
    // GlobalManager outlives this scene's ComboManager, so the function holds a Ref instead of the
    // raw pointer. Once the combo manager is destroyed the Ref tests false and the answer is no
    // packs, not a call into a dead object.
    global->combos = [combos = platform::Ref<ComboManager>(combos)](EPackId id) {
        return combos ? combos->PacksOf(id) : std::nullopt;
    };

    // 5. The small app managers; GameManager's start opens the first screen.
    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<GameManager>();
    // The HUD needs the dialog manager from step 3, so this block cannot move above the canvases.
    managers->AddComponent<HUDManager>()->Dialog = dialogs;
    managers->AddComponent<TutorialManager>();
    managers->AddComponent<RewardManager>();
    managers->AddComponent<TargetFPS>();
    managers->AddComponent<CheckInternetConnection>();
    auto* battles = managers->AddComponent<GameBattleManager>();
    auto* tournament = managers->AddComponent<TournamentServices>();
    managers->AddComponent<DailyNotification>();
    // The braces fill SeamHolders in its declared order: global, rig, battles, tournament, hands.
    // The popup canvas's root is where the hidden hand template waits. The call comes after the
    // components are added and before their start steps, so those find their seams filled.
    InstallSeams({*global, *rig, *battles, *tournament, *popups.root});
#if CARDGAME_DEVELOPER
    // Built only when the macro is defined to a nonzero value; an undefined one counts as 0 and
    // drops the call.
    HomeLayouts::BuildTestGame(popups.root);
#endif
}
