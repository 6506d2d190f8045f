// Fakes of the services the mini-game spine reaches outside its library: the home shell, the ad
// facade, the tournament and analytics. Each records what it was asked; the shell's overlay closes
// over 0.6 s of real time like the long loading screen, and ads and interstitials answer as the
// test scripts them (at once, or held until the test releases them).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "minigames/i_mini_game_ads.h"
#include "minigames/i_mini_game_analytics.h"
#include "minigames/i_mini_game_shell.h"
#include "minigames/i_mini_game_tournament.h"
#include "platform/tween/tweens.h"

namespace minigames_test {

using Vexlo::Data::AdShowStatus;

// Stands in for four service interfaces and keeps what it is told in public fields, which a test
// reads directly. The hold flags and scripted outcomes are read at the moment of a request, so a
// test has to set them beforehand; clearing a flag later does not release answers already held. A
// held answer runs when the matching Finish method is called. Hiding the overlay is different: its
// answer comes from a delayed tween call, so the test must let time advance before it arrives.
class FakeShell : public IMiniGameShell {
public:
    static constexpr float kOverlayCloseSeconds = 0.6f;

    void ShowLoadingOverlay() override {
        overlayShown = true;
        ++overlayShows;
        log.push_back("overlay.show");
    }
    void HideLoadingOverlay(Callback onHidden) override {
        log.push_back("overlay.hide");
        // The overlay still counts as shown during the delay. The delayed call holds a bare
        // pointer to this shell, so the shell must outlive it.
        platform::Tweens::DelayedCall(kOverlayCloseSeconds, [this, onHidden] {
            // The flag and the log entry come before the callback, so code run from it already
            // sees the overlay gone, and if it shows the overlay again that state is not
            // overwritten.
            overlayShown = false;
            log.push_back("overlay.gone");
            if (onHidden) onHidden();
        }, /*ignoreTimeScale=*/true);
    }
    void ShowInterstitial(std::string_view placement, Callback onDone) override {
        // The placement is recorded at the request, so a held interstitial is already listed
        // before it finishes.
        interstitials.emplace_back(placement);
        if (holdInterstitials) {
            heldInterstitials.push_back(std::move(onDone));
        } else if (onDone) {
            onDone();
        }
    }
    // Ends every interstitial held so far.
    void FinishInterstitials() {
        // The held callbacks are moved out first because one of them may ask for another
        // interstitial. That would grow the list while it is being walked; this way the new one
        // waits for the next call.
        auto held = std::move(heldInterstitials);
        heldInterstitials.clear();
        for (auto& done : held)
            if (done) done();
    }
    void ShowNotiRewardAd(AdShowStatus status) override { rewardToasts.push_back(status); }
    void ShowGoldAdded(int32_t gold) override {
        goldShown += gold;
        ++goldShows;
    }
    void SetBackHome(bool value) override { backHome = value; }
    void SetCameraToMain() override { ++cameraToMain; }
    void PlayMainMusic() override { ++mainMusic; }
    // The two names let a test tell whether the other screens were to be hidden.
    void ShowHome(bool hideOthers) override { screens.push_back(hideOthers ? "home" : "home(over)"); }
    void ShowCardStore() override { screens.push_back("card_store"); }
    void ShowGiftBoxButton(bool show) override { giftBox = show; }
    void ClearTutorialProgress() override { ++tutorialCleared; }

    bool overlayShown = false;
    int overlayShows = 0;
    std::vector<std::string> log;
    bool holdInterstitials = false;
    std::vector<Callback> heldInterstitials;
    std::vector<std::string> interstitials;
    std::vector<AdShowStatus> rewardToasts;
    int64_t goldShown = 0;
    int goldShows = 0;
    // Empty until the first call, so a test can tell "not set yet" from "set to false".
    std::optional<bool> backHome;
    int cameraToMain = 0;
    int mainMusic = 0;
    std::vector<std::string> screens;
    std::optional<bool> giftBox;
    int tutorialCleared = 0;
};

class FakeAds : public IMiniGameAds {
public:
    struct Outcome {
        AdShowStatus status = AdShowStatus::ShowOk;
        bool earned = true;
    };

    void ShowBanner(std::string_view placement) override { banners.emplace_back(placement); }
    void HideBanner() override { ++bannerHides; }
    void ShowMRec(std::string_view placement) override {
        mrecs.emplace_back(placement);
        mrecShown = true;
    }
    void HideMRec() override { mrecShown = false; }
    // Answers with the next scripted outcome (earned ShowOk when none is left), or holds the
    // answer when holdRewarded.
    void ShowRewarded(std::string_view placement, RewardedDone onDone) override {
        rewarded.emplace_back(placement);
        Outcome outcome;
        // The outcome is taken at the request even if the answer is then held, so outcomes match
        // requests in order. With one scripted outcome and two held requests, the first gets it
        // and the second gets the default.
        if (!outcomes.empty()) {
            outcome = outcomes.front();
            outcomes.pop_front();
        }
        if (holdRewarded) {
            held.emplace_back(outcome, std::move(onDone));
        } else if (onDone) {
            onDone(outcome.status, outcome.earned);
        }
    }
    void FinishRewarded() {
        // Moved out before running, since a callback may request another rewarded ad, which would
        // then be held for the next call.
        auto pending = std::move(held);
        held.clear();
        for (auto& [outcome, done] : pending)
            if (done) done(outcome.status, outcome.earned);
    }

    std::vector<std::string> banners;
    int bannerHides = 0;
    std::vector<std::string> mrecs;
    bool mrecShown = false;
    std::vector<std::string> rewarded;
    std::deque<Outcome> outcomes;
    bool holdRewarded = false;
    std::vector<std::pair<Outcome, RewardedDone>> held;
};

class FakeTournament : public IMiniGameTournament {
public:
    WinReward PvpWinReward() override { return reward; }
    void ShowDeckBuilder() override { ++deckBuilderShows; }
    // A test may assign another reward before the game asks for it.
    WinReward reward{15, 2};
    int deckBuilderShows = 0;
};

class FakeAnalytics : public IMiniGameAnalytics {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> params;
    };
    void LogEvent(std::string_view eventName, const SdkParams& params) override {
        Event event{std::string(eventName), {}};
        // Values are kept as text, so tests compare strings even for numbers. If a name occurs
        // twice, the later value wins.
        for (const auto& [name, value] : params) event.params[name] = SdkParamText(value);
        events.push_back(std::move(event));
    }
    void SetProperty(std::string_view key, std::string_view value) override {
        properties[std::string(key)] = std::string(value);
    }
    // The first event of that name, or null.
    const Event* Find(const std::string& name) const {
        // The pointer refers into the events list, and logging another event may move that
        // storage, so use it before the game logs again.
        for (const Event& e : events)
            if (e.name == name) return &e;
        return nullptr;
    }
    // Every event of that name, in order.
    std::vector<Event> Named(const std::string& name) const {
        // These are copies, so unlike the pointer from Find they stay valid while more events
        // arrive.
        std::vector<Event> found;
        for (const Event& e : events)
            if (e.name == name) found.push_back(e);
        return found;
    }
    std::vector<Event> events;
    std::map<std::string, std::string> properties;
};

}  // namespace minigames_test
