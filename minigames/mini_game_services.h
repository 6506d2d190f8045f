// MiniGameServices: the outside services the mini-game loader, screens and hub reach, installed by
// start-up on this scene manager (so a fresh engine starts with none):
//
//   MiniGameServices* services = MiniGameServices::Instance();
//   services->shell = &homeShell;          // IMiniGameShell, the home shell
//   services->ads = &adsFacade;            // IMiniGameAds, the kit's ad facade
//   services->tournament = &tournament;    // IMiniGameTournament, the battle subsystem
//   services->backHomeHand = handTemplate; // the home shell's back-home hand (TutBackToStore)
//
//   MiniGameServices::Shell().ShowInterstitial("minigame_victory", onDone);
//
// A service not installed is done without, so a mini-game still plays from end to end: the
// overlay and the interstitial call back at once, no gold counter or screen of the shell shows,
// a rewarded ad ends in NoMediation (not earned), no banner shows, the preview reward is 0 and the
// deck builder stays shut; analytics go to the kit's AnalyticsManager. Main thread only.
#pragma once

#include "framework/singleton_mono.h"
#include "framework/tutorial/tutorial.h"
#include "minigames/i_mini_game_analytics.h"
#include "platform/object.h"

class IMiniGameAds;
class IMiniGameShell;
class IMiniGameTournament;

class MiniGameServices : public Tolm::SingletonMono<MiniGameServices> {
public:
    IMiniGameShell* shell = nullptr;
    IMiniGameAds* ads = nullptr;
    IMiniGameTournament* tournament = nullptr;
    IMiniGameAnalytics* analytics = nullptr;
    // Template of the hand the win dialog shows on the way home, when its own is not set; none:
    // no hand.
    platform::Ref<Tutorial> backHomeHand;

    // The installed service, else its stand-in (see above).
    static IMiniGameShell& Shell();
    static IMiniGameAds& Ads();
    static IMiniGameTournament& Tournament();
    static IMiniGameAnalytics& Analytics();
};
