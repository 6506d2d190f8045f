// Fakes of the home shell and kit services the battle manager and its screens reach
// (battle_shell_links.h), each recording what it hears in one shared list, and a fixture that
// puts them on a headless battle scene.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/seams/i_battle_ads.h"
#include "battle/seams/i_battle_back_to_store_tutorial.h"
#include "battle/seams/i_battle_exit_screens.h"
#include "battle/seams/i_battle_interstitials.h"
#include "battle/seams/i_battle_loading_overlay.h"
#include "battle/seams/i_battle_reward_counters.h"
#include "support/headless_battle.h"

namespace battle_shell_test {

// One list for all the services, so the order of calls across different fakes can be checked as
// well.
struct Heard {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
    // Matches the whole text including arguments, so "gold 5" is not found in "gold 50".
    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class FakeOverlay final : public IBattleLoadingOverlay {
public:
    explicit FakeOverlay(Heard& h) : heard(h) {}
    void ShowLongLoading() override { heard.Add("overlay show"); }
    void HideLoading(std::function<void()> onHidden) override {
        heard.Add("overlay hide");
        // Runs before HideLoading returns, so whatever the callback records follows "overlay
        // hide". An empty callback is skipped.
        if (onHidden) onHidden();
    }
    Heard& heard;
};

class FakeAds final : public IBattleAds {
public:
    explicit FakeAds(Heard& h) : heard(h) {}
    void ShowBanner(std::string_view p) override { heard.Add("banner " + std::string(p)); }
    void HideBanner() override { heard.Add("hide banner"); }
    void ShowMRec(std::string_view p) override { heard.Add("mrec " + std::string(p)); }
    void HideMRec() override { heard.Add("hide mrec"); }
    void ShowRewarded(std::string_view p, RewardedDone done, bool backup) override {
        // Recorded when the ad is requested, whether it is answered now or held.
        heard.Add("rewarded " + std::string(p) + (backup ? " with backup" : ""));
        if (holdRewarded) {
            held.push_back(std::move(done));
        } else {
            done(rewardedStatus, rewardedEarned);
        }
    }
    // Answers the ads held so far (with holdRewarded) as scripted.
    void FinishRewarded() {
        // Takes the list away before calling anything. A callback may request another ad, which
        // then lands in `held` and not in the vector being looped over, and if holdRewarded is
        // still set it waits for the next FinishRewarded().
        auto pending = std::move(held);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        held.clear();
        for (auto& done : pending) done(rewardedStatus, rewardedEarned);
    }
    // Read when the answer is given, not when the ad is requested, so a test can change the
    // outcome while an ad is held.
    Vexlo::Data::AdShowStatus rewardedStatus = Vexlo::Data::AdShowStatus::ShowOk;
    bool rewardedEarned = true;
    bool holdRewarded = false;
    std::vector<RewardedDone> held;
    Heard& heard;
};

class FakeCounters final : public IBattleRewardCounters {
public:
    explicit FakeCounters(Heard& h) : heard(h) {}
    // Keeps a running total and one entry per call: adding 50 and then 30 leaves `gold` at 80 with
    // the entries "gold 50" and "gold 30".
    void AddGold(int32_t g) override { gold += g; heard.Add("gold " + std::to_string(g)); }
    void AddGem(int32_t g) override { gems += g; heard.Add("gem " + std::to_string(g)); }
    void AddTicket(int32_t t) override { tickets += t; heard.Add("ticket " + std::to_string(t)); }
    int32_t gold = 0, gems = 0, tickets = 0;
    Heard& heard;
};

class FakeScreens final : public IBattleExitScreens {
public:
    explicit FakeScreens(Heard& h) : heard(h) {}
    // Records the number of the enum value, so inserting a value before others changes the texts
    // tests expect.
    void ShowScreen(EBattleExit t) override { heard.Add("screen " + std::to_string(static_cast<int>(t))); }
    void ShowTutSpin() override { heard.Add("spin tutorial"); }
    Heard& heard;
};

class FakeInterstitials final : public IBattleInterstitials {
public:
    explicit FakeInterstitials(Heard& h) : heard(h) {}
    void ShowInterstitial(std::string_view p, std::function<void()> onDone) override {
        heard.Add("interstitial " + std::string(p));
        // The interstitial counts as finished at once, so the follow-up runs inside the call.
        if (onDone) onDone();
    }
    void ShowNotiRewardAd(Vexlo::Data::AdShowStatus s) override {
        heard.Add("reward toast " + std::to_string(static_cast<int>(s)));
    }
    Heard& heard;
};

class FakeBackToStore final : public IBattleBackToStoreTutorial {
public:
    explicit FakeBackToStore(Heard& h) : heard(h) {}
    // Unlike the overlay and the interstitials, the callback is only stored. A test plays the tap
    // by calling `cb`, and a second Start replaces it. The target transform is ignored.
    void Start(platform::Transform*, ETutorial kind, std::function<void()> callback) override {
        heard.Add("hand " + std::to_string(static_cast<int>(kind)));
        cb = std::move(callback);
    }
    std::function<void()> cb;
    Heard& heard;
};

// A headless battle scene with every shell service faked.
class ShellFixture : public ::testing::Test {
protected:
    // The same seed goes to the engine options and the scene, which keeps runs repeatable.
    ShellFixture() : engine_(headless_battle::Scene::Options(7)), scene_(engine_, 7) {
        // A reference to the manager's own links, so the assignments below take effect there.
        BattleShellLinks& shell = scene_.manager->shell;
        shell.overlay = &overlay_;
        shell.ads = &ads_;
        shell.counters = &counters_;
        shell.screens = &screens_;
        shell.interstitials = &interstitials_;
        shell.backToStore = &hand_;
    }
    // The fakes go before the engine's objects that hold them.
    ~ShellFixture() override {
        // Members are destroyed after this body, the fakes before the scene and engine, so the
        // links are cleared while the fakes still exist. The Ref covers a manager that is already
        // destroyed.
        if (platform::Ref<GameBattleManager> manager(scene_.manager); manager) manager->shell = BattleShellLinks{};
    }

    std::vector<headless_battle::CardPtr> Deck(int32_t rarity, size_t size) {
        std::vector<headless_battle::CardPtr> deck;
        for (const auto& card : scene_.Catalogue()) {
            // Takes matching cards in catalogue order and may return fewer than `size`. Cloning
            // lets a test change its deck without touching the catalogue.
            if (card->Rarity == rarity && deck.size() < size) deck.push_back(card->Clone());
        }
        return deck;
    }
    // A press and release over a UI button through the event system.
    void Press(platform::ui::Button* button) {
        // On null this leaves only the helper: the failure is recorded, but the calling test goes
        // on.
        ASSERT_NE(button, nullptr);
        scene_.PressButton(*button);
    }

    platform::Engine engine_;
    headless_battle::Scene scene_;
    // Declared before the fakes, because each of them binds a reference to it.
    Heard heard_;
    FakeOverlay overlay_{heard_};
    FakeAds ads_{heard_};
    FakeCounters counters_{heard_};
    FakeScreens screens_{heard_};
    FakeInterstitials interstitials_{heard_};
    FakeBackToStore hand_{heard_};
};

}  // namespace battle_shell_test
