/*
 * Looks up a service slot on the TournamentServices instance at each call, so a pointer installed
 * or cleared later counts from the next call. Four slots fall back to the inert classes below,
 * analytics to the kit's shared object, so callers get a reference and need not test the slot for
 * null.
 */
#include "battle/tournament/tournament_services.h"

#include "battle/seams/i_battle_ads.h"
#include "battle/seams/i_collection_screens.h"
#include "battle/seams/i_tournament_reward_queue.h"
#include "battle/seams/i_tournament_shell.h"
#include "cards/screens/kit_game_analytics.h"
#include "platform/log.h"

namespace {

class AbsentShell : public ITournamentShell {
public:
    void ShowWaiting() override {}
    void HideWaiting() override {}
    bool IsConnected() override { return true; }
    void ShowNoInternet() override {}
    void ShowGiftBoxButton() override {}
    void ShowMiniGameHub() override {}
    void ShowHome(bool) override {}
    void ShowHandPVPTutorial() override {}
    void AddGem(int32_t, float) override {}
    // False reports that no tutorial began; the callback is neither kept nor run.
    bool StartModifyTutorial(platform::Transform&, Callback) override { return false; }
};

class AbsentRewards : public ITournamentRewardQueue {
public:
    void ShowAndSaveRewardClaimPopup(RewardPointKind kind, int32_t quantity, const std::string&, float) override {
        // The kind is logged as its number: value 2 with quantity 5 ends in "kind 2 x5".
        platform::Log::Error("TournamentServices: no reward queue installed; dropped a reward of kind " +
                             std::to_string(static_cast<int32_t>(kind)) + " x" + std::to_string(quantity));
    }
};

class AbsentCollection : public ICollectionScreens {
public:
    bool AlbumExists() override { return false; }
    bool AlbumActive() override { return false; }
    bool RecruitActive() override { return false; }
};

class AbsentAds : public IBattleAds {
public:
    void ShowBanner(std::string_view) override {}
    void HideBanner() override {}
    void ShowMRec(std::string_view) override {}
    void HideMRec() override {}
    void ShowRewarded(std::string_view, RewardedDone done, bool) override {
        // Answers before ShowRewarded returns, so a caller waiting for the result is not left
        // hanging; an empty callback is skipped.
        if (done) done(Vexlo::Data::AdShowStatus::NoMediation, false);
    }
};

template <class T, class Absent>
T& InstalledOr(T* installed) {
    static Absent absent;
    return installed != nullptr ? *installed : absent;
}

}  // namespace

ITournamentShell& TournamentServices::Shell() { return InstalledOr<ITournamentShell, AbsentShell>(Instance()->shell); }
ITournamentRewardQueue& TournamentServices::Rewards() {
    return InstalledOr<ITournamentRewardQueue, AbsentRewards>(Instance()->rewards);
}
ICollectionScreens& TournamentServices::Collection() {
    return InstalledOr<ICollectionScreens, AbsentCollection>(Instance()->collection);
}
IBattleAds& TournamentServices::Ads() { return InstalledOr<IBattleAds, AbsentAds>(Instance()->ads); }
IBattleAnalytics& TournamentServices::Analytics() {
    IBattleAnalytics* installed = Instance()->analytics;
    return installed != nullptr ? *installed : KitGameAnalytics::Shared();
}
