// The splash sequence on simulated time: its stages and bar shares with advertising and remote
// configuration answering at once, late and never; the age gate with and without its medium
// rectangle; the splash ad; the logged duration; and the reward queue held closed until the end.
#include "home/startup/splash_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/progress/data_manager.h"
#include "home/app/global_manager.h"
#include "platform/anim/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"

namespace {

using _Game::Scripts::Manager::SplashManager;
using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdUnitType;

// Answers from its public fields, which a test sets at the moment it wants a service to respond,
// and writes the requests it gets to calls as text, so that a test can compare their order.
class FakeSplashAds final : public ISplashAds {
public:
    // Three answers are possible: empty while advertising has not replied, false after a failed
    // start, true after a good one. The first stage waits only on the empty one.
    std::optional<bool> IsInitialized() const override { return initialized; }
    void SetCanShowBackOpenAd(bool canShow) override { backOpenAd.push_back(canShow); }
    bool HasMRec(const std::string& name) const override { return name == mrecUnit; }
    void UpdateAdViewMRec(const std::string& name, const Vexlo::Data::AdViewOptions& options) override {
        calls.push_back("place " + name);
        placed = options;
    }
    void LoadMRec(const std::string& name) override { calls.push_back("load mrec " + name); }
    void ShowMRec(const std::string& placement, const std::string& name) override {
        calls.push_back("show mrec " + placement + " " + name);
    }
    void HideMRec(const std::string& name) override { calls.push_back("hide mrec " + name); }
    void ResetAdViewMRec(const std::string& name) override { calls.push_back("reset mrec " + name); }
    SplashAd IsShowSplashAd() override { return splashAd; }
    // Reports whether the unit exists but leaves splashReady alone. An ad can therefore be
    // accepted for loading and still not become ready, which is the case that runs into both
    // waits.
    bool LoadSplashAd(AdUnitType, const std::string& name) override {
        calls.push_back("load splash " + name);
        return splashUnitExists;
    }
    bool IsSplashAdReady() const override { return splashReady; }
    void PreloadAdsManually() override { calls.push_back("preload"); }
    // An ad that is not ready is refused and leaves no entry in calls. Otherwise the callback is
    // kept and not run, so the ad stays open until the test calls splashDone.
    bool ShowSplashAd(const std::string& placement, const std::string& name,
                      std::function<void(AdShowStatus)> onDone) override {
        if (!splashReady) return false;
        calls.push_back("show splash " + placement + " " + name);
        splashDone = std::move(onDone);
        return true;
    }

    std::optional<bool> initialized;
    std::string mrecUnit;
    SplashAd splashAd;
    bool splashUnitExists = false;
    bool splashReady = false;
    std::function<void(AdShowStatus)> splashDone;
    Vexlo::Data::AdViewOptions placed;
    std::vector<bool> backOpenAd;
    std::vector<std::string> calls;
};

class FakeSplashKit final : public ISplashKit {
public:
    std::optional<bool> RemoteConfigInitialized() const override { return remote; }
    bool AgeConsentActiveRemotely() const override { return ageGateRemote; }
    bool AgeConsentSubmitted() const override { return ageGateAnswered; }
    std::string SplashMRecAdName() const override { return "mrec_splash"; }
    // Only this one path can be created, so a test that wants the gate has to give the splash the
    // same path.
    bool CreateAgeGate(const std::string& path) override {
        if (path != "Popup/PopupAgeConsent") return false;
        if (calls) calls->push_back("create gate");
        return true;
    }
    // Keeps the callback; calling dismiss stands for the player's answer.
    void ShowAgeGate(std::function<void()> onDismissed) override {
        if (calls) calls->push_back("show gate");
        gateShown = true;
        dismiss = std::move(onDismissed);
    }
    void HideAgeGate() override { gateShown = false; }
    void PreloadPrefabResources() override { ++overlays; }
    void LogEvent(std::string_view name, std::string_view param, int value) override {
        events.push_back(std::string(name) + " " + std::string(param) + "=" + std::to_string(value));
    }

    std::optional<bool> remote;
    bool ageGateRemote = false;
    bool ageGateAnswered = false;
    bool gateShown = false;
    std::function<void()> dismiss;
    // Null until a test points it at the list of the ads fake. From then on both fakes write to
    // one list, and the order between popup and medium rectangle can be checked.
    std::vector<std::string>* calls = nullptr;  // shared with the ads, in call order
    int overlays = 0;
    std::vector<std::string> events;
};

class SplashManagerTest : public ::testing::Test {
protected:
    // Ten frames make one second, so a 3 s wait is about 30 frames and a 15 s wait 150.
    static constexpr double kFrame = 0.1;

    SplashManagerTest() {
        // Splash must be registered first, since StartSplash loads scene 0. The fakes are attached
        // as the component is created, before the first step runs its Start.
        engine.Scenes().Register("Splash", [this](platform::Scene&) {
            splash = platform::GameObject::Create("SplashManager")->AddComponent<SplashManager>();
            splash->ads = &ads;
            splash->kit = &kit;
        });
        engine.Scenes().Register("Main", [this](platform::Scene&) {
            ++mainLoads;
            platform::GameObject::Create("DataManager")->AddComponent<DataManager>();
            platform::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        });
    }

    void StartSplash() { engine.Scenes().LoadScene(0); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    // Steps until the sequence reaches `stage` (at most `limit` frames); the frames it took.
    int StepUntilStage(int stage, int limit = 400) {
        int frames = 0;
        // The order of the tests matters: Alive must come before Stage, because the splash
        // destroys itself at the end and the raw pointer is not cleared. If the stage is not
        // reached, the limit is returned, which the callers' frame checks reject.
        while (splash && Alive() && splash->Stage() < stage && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    // Asks the engine and not the pointer, which would still look valid after the object is gone.
    bool Alive() const { return !engine.FindObjectsOfType<SplashManager>(true).empty(); }

    platform::Engine engine;
    FakeSplashAds ads;
    FakeSplashKit kit;
    SplashManager* splash = nullptr;
    int mainLoads = 0;
};

TEST_F(SplashManagerTest, ServicesAnsweringAtOnceEndTheFirstStageOnItsFirstFrame) {
    ads.initialized = false;  // a failed start counts as finished
    kit.remote = true;
    StartSplash();
    Step();  // Start ran: the services stage ended at once
    EXPECT_EQ(ads.backOpenAd, (std::vector<bool>{false}));
    // The services stage is worth 0.3 of the bar and the age gate's wait the next 0.05, which
    // gives the 0.35 below.
    EXPECT_FLOAT_EQ(splash->Progress(), 0.3f);
    Step();
    // No age gate: the bar jumps by its share without a wait.
    EXPECT_FLOAT_EQ(splash->Progress(), 0.35f);
}

TEST(SplashServicesStageTest, WaitsForTheLaterAnswerOrFifteenSecondsAtMost) {
    constexpr double kFrame = 0.1;
    // A frame number of 0 answers before the loop's first step, a positive one just before that
    // step. With remoteFrame 40 the answer arrives ahead of step 40, the stage ends in that step,
    // and frames is 40, or 4 s.
    struct Case {
        const char* label;
        int adsFrame, remoteFrame;  // when each answers; -1: never
        int expectSeconds;
    } const cases[] = {{"remote configuration answers after 4 s", 0, 40, 4},
                       {"advertising answers after 6 s", 60, 10, 6},
                       {"advertising never answers: 15 s", -1, 0, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        platform::Engine engine;  // a new run for each case
        FakeSplashAds ads;
        FakeSplashKit kit;
        SplashManager* s = platform::GameObject::Create("SplashManager")->AddComponent<SplashManager>();
        s->ads = &ads;
        s->kit = &kit;
        engine.Step(kFrame);  // Start: the first check
        int frames = 0;
        float barAfterTwoSeconds = 0.0f;
        // The stage is over once the bar has its full share of 0.3. The limit ends the loop if
        // that does not happen.
        while (s->Progress() < 0.3f && frames < 400) {
            // A failed start is used as the answer here, since it ends the wait just as a good one
            // does.
            if (frames + 1 == c.adsFrame || c.adsFrame == 0) ads.initialized = false;
            if (frames + 1 == c.remoteFrame || c.remoteFrame == 0) kit.remote = true;
            engine.Step(kFrame);
            ++frames;
            if (frames == 20) barAfterTwoSeconds = s->Progress();
        }
        EXPECT_EQ(frames, c.expectSeconds * 10);
        // After 20 frames 2 of the 15 seconds are gone, so the bar stands at 2/15 of 0.3, which is
        // 0.04. All three cases are still waiting then, so one value fits them all.
        EXPECT_NEAR(barAfterTwoSeconds, 2.0f / 15.0f * 0.3f, 1e-4f);  // the bar follows the wait
        EXPECT_FALSE(ads.calls.size() > 0 && ads.calls[0] == "load mrec mrec_splash");
    }
}

TEST_F(SplashManagerTest, AgeGateWithoutItsMediumRectangleSkipsTheWaitButStillShows) {
    ads.initialized = true;
    kit.remote = true;
    kit.ageGateRemote = true;
    StartSplash();
    // Set between the load and the first step: the component does not exist earlier, and the
    // sequence begins with the step.
    splash->_popupAgeConsentPath = "Popup/PopupAgeConsent";
    Step(2);
    EXPECT_FLOAT_EQ(splash->Progress(), 0.35f);  // no unit: no 3 s wait
    kit.calls = &ads.calls;
    // Stage 7 is the age gate's. One more frame lets it put up the popup.
    StepUntilStage(7);
    Step();
    EXPECT_TRUE(kit.gateShown);
    // The popup is made, the medium rectangle goes up, then the popup over it.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"preload", "create gate", "show mrec splash_ad mrec_splash", "show gate"}));
    // Three seconds without an answer must not move the sequence on: this stage has no time limit
    // within that span.
    Step(30);
    EXPECT_EQ(splash->Stage(), 7);  // until the player answers
    // The answer has to take down both parts, the popup and the medium rectangle behind it.
    kit.dismiss();
    Step(2);
    EXPECT_FALSE(kit.gateShown);
    EXPECT_EQ(ads.calls.back(), "reset mrec mrec_splash");
}

TEST_F(SplashManagerTest, AgeGateMediumRectangleIsPlacedLoadedOnceAndWaitedForThreeSeconds) {
    ads.initialized = false;
    ads.mrecUnit = "mrec_splash";
    kit.remote = true;
    kit.ageGateRemote = true;
    StartSplash();
    splash->_popupAgeConsentPath = "Popup/PopupAgeConsent";
    Step(2);
    // With advertising down the rectangle is placed but not loaded; the load has to wait until
    // advertising is up.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"place mrec_splash"}));
    EXPECT_EQ(ads.placed, Vexlo::Data::AdViewOptions(Vexlo::Data::AdUnitPosition::Bottom, 0, -30, false));
    Step(10);
    ads.initialized = true;  // advertising started meanwhile: the load is asked for once
    const int frames = StepUntilStage(4);
    // The wait is 3 s, or 30 frames. Ten were spent above, which leaves about 20, so advertising
    // starting in the middle does not begin the wait anew.
    EXPECT_NEAR(frames, 20, 2);
    // The wait spans many frames after advertising is up, and the request must not be repeated on
    // each of them.
    EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "load mrec mrec_splash"), 1);
}

TEST_F(SplashManagerTest, AnAnsweredAgeGatePlacesLoadsAndShowsNothing) {
    ads.initialized = true;
    ads.mrecUnit = "mrec_splash";
    kit.remote = true;
    kit.ageGateRemote = true;
    kit.ageGateAnswered = true;
    StartSplash();
    splash->_popupAgeConsentPath = "Popup/PopupAgeConsent";
    Step(2);
    EXPECT_FLOAT_EQ(splash->Progress(), 0.35f);
    StepUntilStage(9);
    EXPECT_FALSE(kit.gateShown);
    // The run goes on to stage 9 before this check, so it covers both the placing and loading
    // early on and the showing at stage 7. The preload is the one request left.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"preload"}));
}

TEST_F(SplashManagerTest, MainSceneLoadsAsynchronouslyThenTheBarFillsOnRealTime) {
    ads.initialized = true;
    kit.remote = true;
    StartSplash();
    StepUntilStage(4);
    // The priority is raised only for the load: High as stage 4 begins, Normal again by stage 5.
    EXPECT_EQ(engine.Scenes().BackgroundLoadingPriority(), platform::LoadPriority::High);
    StepUntilStage(5);
    EXPECT_EQ(mainLoads, 1);
    EXPECT_TRUE(Alive());  // the splash outlives the load
    EXPECT_EQ(kit.overlays, 1);
    EXPECT_EQ(engine.Scenes().BackgroundLoadingPriority(), platform::LoadPriority::Normal);
    EXPECT_NEAR(splash->Progress(), 0.85f, 1e-4f);
    // With the time scale at 0 a fill on scaled time would stand still and run into the frame
    // limit. It is set only now so that the earlier stages run normally.
    engine.Time().SetTimeScale(0);  // the fill runs on real time
    const int frames = StepUntilStage(6);
    // The fill takes 3 s, which is 30 frames, plus one to change stage.
    EXPECT_NEAR(frames, 31, 1);
    EXPECT_NEAR(splash->Progress(), 1.0f, 1e-4f);  // with no splash ad due, its share at once
}

TEST_F(SplashManagerTest, ADueSplashAdThatNeverLoadsCostsBothFiveSecondWaits) {
    ads.initialized = true;
    kit.remote = true;
    ads.splashAd = {true, AdUnitType::Interstitial, "inter_splash"};
    ads.splashUnitExists = true;
    StartSplash();
    StepUntilStage(6);
    // Five seconds are 50 frames, and one more changes the stage. The two waits are separate, so
    // an ad that does not load holds the player for about 10 s in all.
    EXPECT_NEAR(StepUntilStage(7), 51, 2);  // the load stage waits its 5 s
    EXPECT_NEAR(StepUntilStage(9), 51, 2);  // and nothing ready to show: the full 5 s
    EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "load splash inter_splash"), 1);
}

TEST_F(SplashManagerTest, ADueSplashAdWithAdvertisingDownTakesNoUnitButStillWaitsToShow) {
    ads.initialized = false;
    kit.remote = true;
    ads.splashAd = {true, AdUnitType::OpenAd, "open_splash"};
    StartSplash();
    StepUntilStage(6);
    // No load can be asked for while advertising is down, so the load stage ends at once. The show
    // stage does not look at that and still runs its 5 s.
    EXPECT_LE(StepUntilStage(7), 2);
    EXPECT_NEAR(StepUntilStage(9), 51, 2);
    EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "load splash open_splash"), 0);
}

TEST_F(SplashManagerTest, AReadySplashAdShowsAndReleasesTheSequenceWhenItEnds) {
    ads.initialized = true;
    kit.remote = true;
    ads.splashAd = {true, AdUnitType::OpenAd, "open_splash"};
    ads.splashUnitExists = true;
    ads.splashReady = true;
    StartSplash();
    StepUntilStage(8);
    Step();
    // Fatal when empty, since calling an empty std::function below would throw.
    ASSERT_TRUE(ads.splashDone);
    EXPECT_EQ(ads.calls.back(), "show splash splash_loading open_splash");
    Step(10);
    // A second passes with the ad open and the stage holds. Only the ad's own callback lets the
    // sequence go on.
    EXPECT_EQ(splash->Stage(), 8);
    ads.splashDone(AdShowStatus::ShowOk);
    EXPECT_LE(StepUntilStage(9), 2);
}

TEST_F(SplashManagerTest, TheEndLogsWholeSecondsAndOpensTheRewardQueueOnlyThen) {
    ads.initialized = true;
    StartSplash();
    Step(40);  // remote configuration answers after 4 s
    kit.remote = true;
    // Stage 5 comes after the main scene has loaded, so GlobalManager is there to take the reward.
    StepUntilStage(5);
    // A reward queued during the splash waits.
    GlobalManager::ShowRewardClaimPopup({{RewardType::Gem, 1}}, "", {}, "Early");
    EXPECT_EQ(GlobalManager::Instance()->Queue().WaitingCount(), 1u);
    auto* animation = splash->gameObject().AddComponent<platform::Animation>();
    // The clip lasts 0.5 s and is registered under the name that the splash plays at its end.
    animation->AddClip(std::make_shared<platform::AnimationClip>("Loaded", 0.5f), "Loaded");
    splash->LoadSceneAnim = animation;
    StepUntilStage(6);
    // Not yet playing at stage 6, although the bar has finished its fill; the clip belongs to the
    // end of the whole sequence.
    EXPECT_FALSE(animation->IsPlaying("Loaded"));
    StepUntilStage(9);
    EXPECT_TRUE(animation->IsPlaying("Loaded")) << "played as loading ends";
    ASSERT_EQ(kit.events.size(), 1u);
    // 4 s + the load + 3 s fill + a few frames: 7.x seconds, logged as 7.
    EXPECT_EQ(kit.events[0], "splash_loading_end duration=7");
    // The log entry is already written, but the queue stays closed while the splash object is
    // still there.
    EXPECT_FALSE(GlobalManager::Instance()->Queue().IsOpen());
    // The splash stays for about a second after reaching stage 9: it is present after 8 more
    // frames and gone after 11. The splash pointer must not be used past that point.
    Step(8);
    EXPECT_TRUE(Alive());
    Step(3);
    EXPECT_FALSE(Alive());
    // The back-open ad is switched off once at the start and on again once at the end, with
    // nothing in between.
    EXPECT_EQ(ads.backOpenAd, (std::vector<bool>{false, true}));
    EXPECT_TRUE(GlobalManager::Instance()->Queue().IsOpen());
}

TEST_F(SplashManagerTest, TheLoadingLabelCyclesItsDots) {
    ads.initialized = true;
    kit.remote = true;
    StartSplash();
    std::vector<int> dots;
    for (int i = 0; i < 16; ++i) {
        Step();
        dots.push_back(splash->Dots());
    }
    EXPECT_EQ(*std::max_element(dots.begin(), dots.end()), 3);
    // Index 15 is the sixteenth frame, just past the restart. Together with the maximum of 3
    // above, this shows that the count climbs to three and then drops back.
    EXPECT_LT(dots[15], 3);  // started over after 1.5 s
}

}  // namespace
