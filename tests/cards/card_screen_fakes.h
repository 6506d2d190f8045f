// Fakes of the services the card screens reach outside their library: the home shell, the camera
// rig, the ad facade and analytics. Each records what it was asked; the shell's gem and gold
// counters change ResData as the real counters do, and rewarded ads answer as the test scripts
// them.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "cards/world/card_scene_layout.h"
#include "cards/screens/i_card_ads.h"
#include "cards/screens/i_card_analytics.h"
#include "cards/opening/i_card_camera.h"
#include "cards/screens/i_card_shell.h"
#include "cards/progress/res_data.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/transform.h"

namespace cards_test {

using Vexlo::Data::AdShowStatus;

// Splits its record in two: `screens` takes the calls that open a full screen, `log` takes
// waiting, model and tutorial calls. Order can be compared within one list but not between them.
// Nothing here resets the lists, so a test that looks at one action has to clear them or compare
// sizes.
class FakeShell final : public ICardShell {
public:
    void ShowWaiting(bool isLong) override {
        waiting = true;
        log.push_back(isLong ? "waiting.long" : "waiting.short");
    }
    // The flag and the log entry are set before `onHidden` runs, and it runs inside this call. A
    // callback that calls ShowWaiting therefore leaves `waiting` true, with its entry after
    // "waiting.hide".
    void HideWaiting(Callback onHidden) override {
        waiting = false;
        log.push_back("waiting.hide");
        if (onHidden) onHidden();
    }
    // "home(over)" marks a call with `hideOthers` false, so a test can tell the two ways of
    // opening home apart.
    void ShowHome(bool hideOthers) override { screens.push_back(hideOthers ? "home" : "home(over)"); }
    void ActiveModelMain(bool active) override { log.push_back(active ? "model.show" : "model.hide"); }
    void ActiveObjBlockAll(bool active) override { homeBlocked = active; }
    void CheckTutGetGold() override { log.push_back("tut.gold"); }
    // Latches: later calls leave it true, and a test that needs to see a second call must set it
    // back to false itself.
    void SetOnShowBottom() override { onShowBottom = true; }
    void ShowCurrencyBars(bool show) override { currencyBars = show; }
    // The list keeps the increment and ResData gets the new total at once. With 10 gems stored,
    // AddGem(5) records 5 and passes 15 to SetGem. No bounds are applied here, so a negative
    // amount lowers the total.
    void AddGem(int32_t gems) override {
        gemsAdded.push_back(gems);
        ResData::SetGem(ResData::Gem() + gems);
    }
    void AddGold(int32_t gold) override {
        goldAdded.push_back(gold);
        ResData::SetGold(ResData::Gold() + gold);
    }
    // Records the amount without touching ResData, so showing a gain and granting it can be
    // checked apart.
    void ShowGemAdded(int32_t gems) override { gemsShown.push_back(gems); }
    void ShowGiftBoxButton(bool show) override { giftBox = show; }
    void ShowRatingPopup() override { ++ratingPopups; }
    void ShowShop() override { screens.push_back("shop"); }
    void ShowMiniGameHub() override { screens.push_back("minigames"); }
    void StartFirstBattle() override { screens.push_back("first_battle"); }
    void ShowNotiRewardAd(AdShowStatus status) override { rewardToasts.push_back(status); }
    bool IsTutorialInProgress() const override { return tutorial; }
    bool IsBackHome() const override { return backHome; }
    void SetBackHome(bool value) override { backHome = value; }

    bool waiting = false;
    bool homeBlocked = false;
    bool onShowBottom = false;
    bool currencyBars = false;
    bool giftBox = false;
    bool tutorial = false;
    // Starts true, unlike the other flags: a test begins as if the player is already home.
    bool backHome = true;
    int ratingPopups = 0;
    std::vector<int32_t> gemsAdded, goldAdded, gemsShown;
    std::vector<std::string> screens, log;
    std::vector<AdShowStatus> rewardToasts;
};

// The rig: the main camera put at its main pose; packs at the scene's anchor.
class FakeCamera final : public ICardCamera {
public:
    // Both moves put the camera in place within the call, so no frames need to pass. Separate
    // counters still tell a cut from a tween.
    void SetCameraToMain() override {
        ++toMain;
        Place();
    }
    void TweenCameraToMain() override {
        ++tweenToMain;
        Place();
    }
    // Without a main camera the pose is dropped silently, while the counters of the two moves
    // above still rise.
    void SetCameraLocalPositionOrigin(platform::Vector3 position, platform::Vector3 rotation) override {
        if (platform::Camera* camera = platform::Camera::Main()) {
            camera->transform().SetPosition(position);
            camera->transform().SetEulerAngles(rotation);
        }
    }
    // Null here and in CamUI: this rig offers neither a spawn point nor a UI camera, so callers
    // must cope without them.
    platform::Transform* PointSpawnCardPack() override { return nullptr; }
    platform::Camera* CamUI() override { return nullptr; }

    int toMain = 0, tweenToMain = 0;

private:
    void Place() {
        SetCameraLocalPositionOrigin(CardSceneLayout::kCameraMainPosition, CardSceneLayout::kCameraMainRotation);
    }
};

// Answers a rewarded request in one of two ways: at once, from the front of `answers`, or later,
// when `holdAnswers` keeps the callback until AnswerHeld.
class FakeAds final : public ICardAds {
public:
    // The defaults describe a watched ad, so pushing `{}` on `answers` scripts a success. An empty
    // queue means the opposite, a failed request.
    struct Answer {
        AdShowStatus status = AdShowStatus::ShowOk;
        bool earned = true;
    };
    void ShowBanner(std::string_view placement) override { banners.emplace_back(placement); }
    // `rewarded` and `interBackup` grow together in both modes, so the same index in each
    // describes the same request.
    void ShowRewarded(std::string_view placement, bool isUseInterBackup, RewardedDone onDone) override {
        rewarded.emplace_back(placement);
        interBackup.push_back(isUseInterBackup);
        // Tested before the queue is read, so a held request uses up no scripted answer.
        if (holdAnswers) {  // the ad on screen: answered by AnswerHeld
            held.push_back(std::move(onDone));
            return;
        }
        Answer answer = answers.empty() ? Answer{AdShowStatus::NoMediation, false} : answers.front();
        // Popped before the callback runs, so a request made from inside the callback gets the
        // next scripted answer and not this one again.
        if (!answers.empty()) answers.pop_front();
        if (onDone) onDone(answer.status, answer.earned);
    }
    bool IsRemoveReward() const override { return removeReward; }
    // Ends the held requests, oldest first, with `answer`.
    void AnswerHeld(Answer answer) {
        // The list is emptied before any callback runs. A callback that asks for another ad while
        // `holdAnswers` is on then adds to a fresh `held`, without disturbing the loop, and that
        // request waits for the next AnswerHeld.
        std::vector<RewardedDone> due = std::move(held);
        held.clear();
        for (RewardedDone& done : due)
            if (done) done(answer.status, answer.earned);
    }

    bool holdAnswers = false;
    std::vector<RewardedDone> held;
    std::deque<Answer> answers;
    bool removeReward = false;
    std::vector<std::string> banners, rewarded;
    std::vector<bool> interBackup;
};

class FakeAnalytics final : public ICardAnalytics {
public:
    struct Event {
        std::string name;
        SdkParams params;
        std::string Param(const std::string& key) const {
            for (const auto& [k, v] : params) {
                if (k == key) return SdkParamText(v);
            }
            return "<none>";
        }
    };
    void LogEvent(std::string_view eventName, const SdkParams& params) override {
        // The name is copied out of the view, whose characters may be gone once the caller
        // returns.
        events.push_back({std::string(eventName), params});
    }
    // The events of that name, in order.
    std::vector<Event> Named(const std::string& name) const {
        std::vector<Event> out;
        for (const Event& e : events) {
            if (e.name == name) out.push_back(e);
        }
        return out;
    }
    std::vector<Event> events;
};

}  // namespace cards_test
