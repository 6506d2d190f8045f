// FakeGameAds: the home features' ads facade (IGameAds) as the tests script it, installed the way
// start-up installs the real one (GlobalManager::ads). It records every call; a rewarded ad ends at
// once with the next scripted answer (none left: `status` and `earned`), or, with `holdAnswers`,
// waits until AnswerHeld; an interstitial waits for the test to call `interstitialDone`.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "home/app/i_game_ads.h"

class FakeGameAds final : public IGameAds {
public:
    struct Answer {
        Vexlo::Data::AdShowStatus status = Vexlo::Data::AdShowStatus::ShowOk;
        bool earned = true;
    };

    void ShowBanner(std::string_view placement) override {
        banners.emplace_back(placement);
        calls.push_back("ShowBanner " + std::string(placement));
    }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ShowMRec(std::string_view placement) override {
        mrec = std::string(placement);
        calls.push_back("ShowMRec " + mrec);
    }
    void HideMRec() override {
        mrec.clear();
        calls.push_back("HideMRec");
    }
    void ShowRewarded(std::string_view placement, bool isUseInterBackup, RewardedDone onDone) override {
        rewarded.emplace_back(placement);
        interBackup.push_back(isUseInterBackup);
        calls.push_back("ShowRewarded " + std::string(placement) + (isUseInterBackup ? " backup" : ""));
        if (holdAnswers) {  // the ad on screen: ended by AnswerHeld
            held.push_back(std::move(onDone));
            return;
        }
        Answer answer = answers.empty() ? Answer{status, earned} : answers.front();
        if (!answers.empty()) answers.pop_front();
        if (onDone) onDone(answer.status, answer.earned);
    }
    // Ends the held rewarded requests, oldest first.
    void AnswerHeld(Answer answer) {
        std::vector<RewardedDone> due = std::move(held);
        held.clear();
        for (RewardedDone& done : due)
            if (done) done(answer.status, answer.earned);
    }
    void ShowInterstitial(const std::string& placement, std::function<void()> onAdStartCallShow, float delay,
                          std::function<void(Vexlo::Data::AdShowStatus)> onDone) override {
        interstitials.push_back(placement);
        delays.push_back(delay);
        interstitialStart = std::move(onAdStartCallShow);
        interstitialDone = std::move(onDone);
    }
    float GetBannerHeightInPx() const override { return bannerPx; }
    void UpdateAdRemoveStatus() override { ++removeStatusUpdates; }

    // Rewarded answers.
    Vexlo::Data::AdShowStatus status = Vexlo::Data::AdShowStatus::ShowOk;
    bool earned = true;
    std::deque<Answer> answers;
    bool holdAnswers = false;
    std::vector<RewardedDone> held;
    // What was asked.
    std::vector<std::string> calls, banners, rewarded, interstitials;
    std::vector<bool> interBackup;
    std::vector<float> delays;
    std::string mrec;  // the medium rectangle on screen, empty when none
    std::function<void()> interstitialStart;
    std::function<void(Vexlo::Data::AdShowStatus)> interstitialDone;
    float bannerPx = 160.0f;
    int removeStatusUpdates = 0;
};
