// BattleShellLinks: the services of the home shell and the services kit that the battle manager
// and the tournament's screens reach, each through a narrow interface declared in battle/. The
// scene's start-up sets them on GameBattleManager::shell; a missing one is done without (no
// overlay, no ads, no counters or screens; analytics go to the kit's AnalyticsManager; the
// interstitial counts as skipped).
#pragma once

#include "battle/seams/i_battle_analytics.h"

class IBattleAds;
class IBattleBackToStoreTutorial;
class IBattleCamera;
class IBattleExitScreens;
class IBattleHud;
class IBattleInterstitials;
class IBattleLoadingOverlay;
class IBattleRewardCounters;
class ICameraShake;
class ITutPvpCounter;

struct BattleShellLinks {
    IBattleLoadingOverlay* overlay = nullptr;      // WaitingDialog
    IBattleAds* ads = nullptr;                     // AdsManager
    IBattleAnalytics* analytics = nullptr;         // none: KitGameAnalytics
    IBattleRewardCounters* counters = nullptr;     // GoldUI, GemUI, TicketUI
    IBattleExitScreens* screens = nullptr;         // MiniGameDialog, HomeUI, CardStoreDialog
    IBattleInterstitials* interstitials = nullptr; // GlobalManager
    IBattleBackToStoreTutorial* backToStore = nullptr;  // TutBackToStore
    IBattleCamera* camera = nullptr;               // CameraManager::Cam: battle and main poses
    ICameraShake* shake = nullptr;                 // CameraManager::Cam: the hit shake
    ITutPvpCounter* tutPvp = nullptr;              // DataMiniGameManager::TutPvp
    IBattleHud* hud = nullptr;                     // none: the live IngamePVPDialog
};
