// GameStartUp: the game's two scenes and everything they are made of, over the shipped tables.
//
//   platform::Result<ShippedTables> tables = ShippedTables::Load(platform::AssetRoot::Path());
//   GameStartUp game(std::move(*tables));
//   game.Install(engine);   // the dialog templates, scene 0 "Splash" and scene 1 "Main"
//   game.Start(engine);     // loads the splash; it loads the main scene itself
//
// Splash scene: the services kit's objects (kept across loads) and the splash sequence.
// Main scene, created in this order (each object's creation step runs before any start step; the
// stores and GlobalManager are kept across loads and made on the first load only: the tile-match
// puzzle's own scene, TileMatchScene::kName, returns by loading the main scene again):
//   1. the persistent stores: the card catalogue service (catalogue, pack tables, abilities,
//      shelf layout, picture tables), the player progress store (it runs the daily reset) and the
//      mini-game progress store (level tables); ResData needs no object;
//   2. the audio service, the framework's tween engine, the camera rig (the main camera), the
//      pack opening (the reward popup's pack presenter) and the collection room;
//   3. the UI canvas with the dialog manager, and the popup canvas with the reward popup;
//   4. GlobalManager (reward queue, pacing, offers; kept across loads);
//   5. GameManager, HUDManager, TutorialManager, RewardManager and TargetFPS; GameManager's start
//      opens the first screen; then InstallSeams fills every seam the libraries declare, in one
//      place (GameSeams, home/startup/game_seams.h, reads them back).
// The splash scene also places the kit's ads (the facade, its network adapters and widgets), the
// social advertising and second attribution sinks, and its start-up object, which starts
// consent, analytics, remote configuration, ads and the two sinks in order.
// The home shell, the mini-games and the battle reach the facade through KitAds; UseNoAds
// (before Install) gives them NoAds (the battle and the mini-games none) instead, for runs that
// want no advertising at all.
// The shells and adapters the seams point at live here, as long as the game runs; this object
// must outlive the engine's scenes.
#pragma once

#include "home/app/kit_ads.h"
#include "home/app/no_ads.h"
#include "home/app/no_payment_purchase_service.h"
#include "home/first_purchase/first_iap_track.h"
#include "battle/board/battle_start_up.h"
#include "home/startup/battle_shell.h"
#include "home/startup/tournament_shell.h"
#include "home/startup/card_shell.h"
#include "home/startup/home_shell.h"
#include "home/startup/kit_splash_services.h"
#include "home/startup/shipped_tables.h"
#include "platform/engine.h"

class CameraController;
class GameBattleManager;
class GlobalManager;
class TournamentServices;

class GameStartUp {
public:
    static constexpr const char* kSplashScene = "Splash";
    static constexpr const char* kMainScene = "Main";

    explicit GameStartUp(ShippedTables tables);

    void Install(platform::Engine& engine);
    void Start(platform::Engine& engine);
    // For runs stepped on a fixed frame as fast as they go (--frames, --seconds, screenshots):
    // at the end of every frame, waits until the outside services' stand-ins have answered what
    // they were asked, so their answers land on the same frame every run and the splash's waits,
    // counted in game time, do not run out before a worker thread was scheduled. Full-screen ads
    // close by themselves after a few seconds, as no player is there to close them.
    static void SettleServicesEachFrame(platform::Engine& engine);

    // The home shell's and the mini-games' ads: KitAds unless UseNoAds was called.
    void UseNoAds() { useNoAds_ = true; }
    IGameAds& Ads();
    HomeShell& Shell() { return shell_; }
    const ShippedTables& Tables() const { return tables_; }

private:
    void RegisterTemplates(platform::Engine& engine);
    void BuildSplashScene();
    void BuildMainScene();
    // The main scene's objects that hold seams (made, not yet awake).
    struct SeamHolders {
        GlobalManager& global;
        CameraController& rig;
        GameBattleManager& battles;
        TournamentServices& tournament;
        platform::Transform& hands;  // where the hands' hidden templates wait
    };
    // Every seam of the libraries the main scene fills, in one place (GameSeams reads them back).
    void InstallSeams(const SeamHolders& at);
    // The battle's ads: none under UseNoAds.
    IBattleAds* BattleAds();

    ShippedTables tables_;
    ISplashAds& SplashAds();
    IMRecAds& MRecAds();

    KitAds kitAds_;
    NoAds noAds_;
    bool useNoAds_ = false;
    NoPaymentPurchaseService purchases_;
    FirstIAPTrack firstPurchaseTrack_;
    KitSplashServices kit_;
    HomeShell shell_;
    BattleShell battleShell_;
    TournamentShell tournamentShell_;
    CardShell cardShell_;
    BattleStartUp battleStartUp_;
};
