// A headless scene for the tournament's screens: the battle scene of headless_battle (shipped
// tables, battle and screen templates, dialog manager, toast) plus the tournament's templates and
// fakes of the home shell, the reward queue, the collection screens, the ads and analytics. The
// player owns `collectionSize` catalogue cards of rising strength; taps go through the event
// system (UiDriver).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/seams/i_battle_ads.h"
#include "battle/seams/i_battle_analytics.h"
#include "battle/seams/i_collection_screens.h"
#include "battle/seams/i_tournament_reward_queue.h"
#include "battle/seams/i_tournament_shell.h"
#include "battle/tournament/tournament_screen_templates.h"
#include "battle/tournament/tournament_services.h"
#include "support/headless_battle.h"
#include "support/ui_driver.h"

namespace tournament_test {

// Stands in for the home shell by counting calls instead of showing screens. A test reads the
// counters afterwards, and sets `connected` to false beforehand to play out a lost connection.
class FakeShell final : public ITournamentShell {
public:
    // The names do not all match the calls: `handHidden` goes up in ShowHandPVPTutorial. Since the
    // counters are not reset within a test, compare with an earlier reading when several steps
    // share one shell.
    int waitingShown = 0, waitingHidden = 0, noInternet = 0, giftBox = 0, hub = 0, homes = 0, handHidden = 0;
    int tutorials = 0;
    bool connected = true;
    std::vector<int32_t> gems;
    Callback tutorialTap;
    void ShowWaiting() override { ++waitingShown; }
    void HideWaiting() override { ++waitingHidden; }
    bool IsConnected() override { return connected; }
    void ShowNoInternet() override { ++noInternet; }
    void ShowGiftBoxButton() override { ++giftBox; }
    void ShowMiniGameHub() override { ++hub; }
    void ShowHome(bool) override { ++homes; }
    void ShowHandPVPTutorial() override { ++handHidden; }
    void AddGem(int32_t gem, float) override { gems.push_back(gem); }
    // The callback is kept, not run, so the test decides when the tutorial tap happens by calling
    // `tutorialTap`. A later call replaces the earlier callback, and the answer is true every
    // time.
    bool StartModifyTutorial(platform::Transform&, Callback onTap) override {
        ++tutorials;
        tutorialTap = std::move(onTap);
        return true;
    }
};

// Keeps the kind and quantity of each reward in call order; the text and the float are dropped, so
// tests cannot check them here.
class FakeQueue final : public ITournamentRewardQueue {
public:
    std::vector<std::pair<RewardPointKind, int32_t>> entries;
    void ShowAndSaveRewardClaimPopup(RewardPointKind kind, int32_t quantity, const std::string&, float) override {
        entries.emplace_back(kind, quantity);
    }
};

// Answers from plain flags that start out false; a test sets them before the code under test asks.
class FakeCollection final : public ICollectionScreens {
public:
    bool albumExists = false, albumActive = false, recruitActive = false;
    bool AlbumExists() override { return albumExists; }
    bool AlbumActive() override { return albumActive; }
    bool RecruitActive() override { return recruitActive; }
};

class FakeAds final : public IBattleAds {
public:
    // A history of the banners requested, not of what is on screen: HideBanner removes nothing, so
    // back() is the latest placement asked for.
    std::vector<std::string> banners;
    void ShowBanner(std::string_view placement) override { banners.emplace_back(placement); }
    void HideBanner() override {}
    void ShowMRec(std::string_view) override {}
    void HideMRec() override {}
    // Answers at once, inside the call, with no ad and no reward, so the caller's callback runs
    // before ShowRewarded returns. An empty callback is skipped because calling it would throw.
    void ShowRewarded(std::string_view, RewardedDone done, bool) override {
        if (done) done(Vexlo::Data::AdShowStatus::NoMediation, false);
    }
};

class RecordingAnalytics final : public IBattleAnalytics {
public:
    std::vector<std::string> lines;  // "event ui_name" or "event"
    // Flattens an event to one searchable line: pvp_fight_screen_click with ui_name "modify"
    // becomes "pvp_fight_screen_click modify". Other parameters are left out, and an event without
    // ui_name is just its name.
    void LogEvent(std::string_view eventName, const SdkParams& params) override {
        std::string line(eventName);
        for (const auto& [name, value] : params)
            if (name == "ui_name") line += " " + SdkParamText(value);
        lines.push_back(line);
    }
    void SetProperty(std::string_view, std::string_view) override {}
};

// Base for the tournament screen tests. The constructor wires the fakes into the services, Own and
// SaveDeck prepare the player's cards, Run moves time, and the fakes then hold what the screens
// asked for.
class TournamentFixture : public ::testing::Test {
protected:
    using CardPtr = std::shared_ptr<CardDataSO>;

    // The members are built before this body runs, so the fakes exist when their addresses are
    // handed out. Templates and services are set here so that they are in place before a test
    // shows its first dialog.
    explicit TournamentFixture(uint32_t seed = 5) : scene(engine, seed), ui(scene.engine) {
        TournamentScreenTemplates::Register(scene.engine.Templates());
        TournamentServices* services = TournamentServices::Instance();
        services->shell = &shell;
        services->rewards = &queue;
        services->collection = &collection;
        services->ads = &ads;
        services->analytics = &analytics;
    }

    // `count` catalogue cards of the given rarity as the collection (copies).
    void Own(int32_t rarity, size_t count) {
        // Takes matches in catalogue order and adds to what is already owned. If the catalogue has
        // too few, fewer are added without an error. The zero test also keeps the unsigned `count`
        // from wrapping round.
        for (const CardPtr& card : scene.Catalogue()) {
            if (card->Rarity != rarity || count == 0) continue;
            scene.cards->ListCardsUnlock.push_back(card->Clone());
            --count;
        }
    }
    // A deck of the first `count` owned cards, saved.
    void SaveDeck(size_t count) {
        // `count` must not exceed the number of owned cards, as the range is not checked. The deck
        // vector holds the same card objects as the collection, not clones.
        std::vector<CardPtr> deck(scene.cards->ListCardsUnlock.begin(),
                                  scene.cards->ListCardsUnlock.begin() + static_cast<std::ptrdiff_t>(count));
        scene.cards->SaveListCardUseOnBattleMode(deck);
    }
    // Steps whole frames, so the time run is rounded up: with a frame of 0.02 s, Run(0.05) would
    // take three steps and reach 0.06 s. Zero steps nothing.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += headless_battle::Scene::kFrame) scene.engine.Step(headless_battle::Scene::kFrame);
    }
    // Compares whole lines, so an event logged with a ui_name is not found by the event name
    // alone.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(analytics.lines.begin(), analytics.lines.end(), line));
    }

    platform::Engine engine;  // before the scene, which is built in it
    headless_battle::Scene scene;
    UiDriver ui;
    FakeShell shell;
    FakeQueue queue;
    FakeCollection collection;
    FakeAds ads;
    RecordingAnalytics analytics;
};

}  // namespace tournament_test
