// TournamentServices: the outside services the tournament's screens reach, installed by start-up
// on this scene manager (so a fresh engine starts with none):
//
//   TournamentServices* services = TournamentServices::Instance();
//   services->shell = &homeShell;        // ITournamentShell: overlay, screens, gems, the hand
//   services->rewards = &rewardQueue;    // ITournamentRewardQueue: GlobalManager's queue
//   services->collection = &screens;     // ICollectionScreens: album and recruit screen
//   services->ads = &ads;                // IBattleAds: banners
//   services->analytics = &analytics;    // IBattleAnalytics (none: the kit's AnalyticsManager)
//
// A service not installed is done without: no overlay, always connected, no screen of the shell
// opens, no gems counted, no hand, no banner; a reward queued with no queue is dropped with an
// error line; no album or recruit screen exists. Main thread only.
#pragma once

#include "battle/seams/i_battle_analytics.h"
#include "framework/singleton_mono.h"

class IBattleAds;
class ICollectionScreens;
class ITournamentRewardQueue;
class ITournamentShell;

class TournamentServices : public Tolm::SingletonMono<TournamentServices> {
public:
    ITournamentShell* shell = nullptr;
    ITournamentRewardQueue* rewards = nullptr;
    ICollectionScreens* collection = nullptr;
    IBattleAds* ads = nullptr;
    IBattleAnalytics* analytics = nullptr;

    // The installed service, else its stand-in (see above).
    static ITournamentShell& Shell();
    static ITournamentRewardQueue& Rewards();
    static ICollectionScreens& Collection();
    static IBattleAds& Ads();
    static IBattleAnalytics& Analytics();
};
