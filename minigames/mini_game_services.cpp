/*
 * Gives callers a usable reference for each service, whether or not start-up installed one. The
 * accessors read the pointer from the instance on each call, so a service installed later is used
 * from the next call on. Shell, ads and tournament fall back through InstalledOr to objects that
 * do nothing but answer; analytics fall back to the shared KitGameAnalytics.
 */
#include "minigames/mini_game_services.h"

#include "cards/screens/kit_game_analytics.h"
#include "minigames/i_mini_game_ads.h"
#include "minigames/i_mini_game_shell.h"
#include "minigames/i_mini_game_tournament.h"

namespace {

// Stand-ins for services start-up has not installed: every callback still runs, nothing shows.
class AbsentShell : public IMiniGameShell {
public:
    void ShowLoadingOverlay() override {}
    // The callback must still run, because callers continue from it: MiniGameNoDeal::Close opens
    // the hub there and would otherwise leave the player with no screen.
    void HideLoadingOverlay(Callback onHidden) override {
        if (onHidden) onHidden();
    }
    void ShowInterstitial(std::string_view, Callback onDone) override {
        if (onDone) onDone();
    }
    void ShowNotiRewardAd(Vexlo::Data::AdShowStatus) override {}
    void ShowGoldAdded(int32_t) override {}
    void SetBackHome(bool) override {}
    void SetCameraToMain() override {}
    void PlayMainMusic() override {}
    void ShowHome(bool) override {}
    void ShowCardStore() override {}
    void ShowGiftBoxButton(bool) override {}
    void ClearTutorialProgress() override {}
};

class AbsentAds : public IMiniGameAds {
public:
    void ShowBanner(std::string_view) override {}
    void HideBanner() override {}
    void ShowMRec(std::string_view) override {}
    void HideMRec() override {}
    // Answers before returning, so code after a ShowRewarded call may find its callback already
    // done.
    void ShowRewarded(std::string_view, RewardedDone onDone) override {
        if (onDone) onDone(Vexlo::Data::AdShowStatus::NoMediation, false);
    }
};

class AbsentTournament : public IMiniGameTournament {
public:
    WinReward PvpWinReward() override { return {}; }
    void ShowDeckBuilder() override {}
};

template <class T, class Absent>
T& InstalledOr(T* installed) {
    static Absent absent;
    return installed != nullptr ? *installed : absent;
}

}  // namespace

IMiniGameShell& MiniGameServices::Shell() { return InstalledOr<IMiniGameShell, AbsentShell>(Instance()->shell); }
IMiniGameAds& MiniGameServices::Ads() { return InstalledOr<IMiniGameAds, AbsentAds>(Instance()->ads); }
IMiniGameTournament& MiniGameServices::Tournament() {
    return InstalledOr<IMiniGameTournament, AbsentTournament>(Instance()->tournament);
}
IMiniGameAnalytics& MiniGameServices::Analytics() {
    IMiniGameAnalytics* installed = Instance()->analytics;
    return installed != nullptr ? *installed : KitGameAnalytics::Shared();
}
