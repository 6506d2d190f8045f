// Reward buttons pressed twice through the event system, in one frame (two fingers) and on
// consecutive frames, with the rewarded ad held on screen meanwhile and its answer arriving twice:
// what reaches the data folder is what one press with one answer stores, and one ad is asked for.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "home/daily_feature_fixture.h"
#include "home/gift_box/gift_box_panel.h"
#include "home/hud/time_notify.h"
#include "home/spin/spin_dialog.h"
#include "platform/prefs.h"
#include "platform/scoped_data_folder.h"
#include "support/kill_and_restart.h"

namespace {

class SecondTapTest : public DailyFeatureFixture {
protected:
    enum class Press { Once, TwiceInOneFrame, TwiceOnNextFrames };

    struct Button {
        const char* name;
        // Brings the screen to the button and returns it.
        std::function<platform::ui::Button*()> open;
        // Frames the payment and its popup need after the answer.
        int settleFrames;
    };

    // Every stored key with its value, as a restart reads the data folder.
    static std::map<std::string, std::string> Stored(const std::filesystem::path& folder) {
        auto store = kill_and_restart::OpenSettings(folder);
        std::map<std::string, std::string> values;
        for (const std::string& key : store->Keys()) {
            values[key] = std::to_string(store->GetInt(key)) + "|" + std::to_string(store->GetFloat(key)) + "|" +
                          store->GetString(key);
        }
        return values;
    }

    // Writes what the player has now (the test's store) into the folder's settings file.
    static void CopyStoredInto(const std::filesystem::path& folder) {
        const platform::SettingsStore& from = *platform::Prefs::Bound();
        auto to = kill_and_restart::OpenSettings(folder);
        constexpr const char* kNoText = "\x01none";
        for (const std::string& key : from.Keys()) {
            if (from.GetString(key, kNoText) != kNoText) {
                to->SetString(key, from.GetString(key));
            } else if (from.GetInt(key, INT_MIN) != INT_MIN || from.GetInt(key, INT_MAX) != INT_MAX) {
                to->SetInt(key, from.GetInt(key));
            } else {
                to->SetFloat(key, from.GetFloat(key));
            }
        }
        to->Save();
    }

    // In a child on a data folder holding the player's data: the press, each held ad answered (twice for a double
    // press), the frames to settle; what the folder holds after.
    std::map<std::string, std::string> PressInChild(platform::ui::Button& button, Press press, int settleFrames,
                                                    std::size_t* adsAsked) {
        platform::ScopedDataFolder folder;
        CopyStoredInto(folder.Path());
        auto start = [&] {
            ads.holdAnswers = true;
            switch (press) {
                case Press::Once: ui.Tap(button.gameObject()); break;
                case Press::TwiceInOneFrame: ui.TapTwiceInOneFrame(button.gameObject()); break;
                case Press::TwiceOnNextFrames: ui.TapTwice(button.gameObject()); break;
            }
            // How many ads were asked for, kept where the parent can read it.
            platform::Prefs::SetInt("test_ads_asked", static_cast<int>(ads.held.size()));
            std::vector<IGameAds::RewardedDone> due = ads.held;
            ads.held.clear();
            for (IGameAds::RewardedDone& done : due) {
                done(Vexlo::Data::AdShowStatus::ShowOk, true);
                if (press != Press::Once) done(Vexlo::Data::AdShowStatus::ShowOk, true);  // a repeated answer
            }
        };
        kill_and_restart::KillAfterFrames(folder.Path(), settleFrames, start, [&] { Step(); });
        std::map<std::string, std::string> stored = Stored(folder.Path());
        *adsAsked = static_cast<std::size_t>(kill_and_restart::OpenSettings(folder.Path())->GetInt("test_ads_asked"));
        stored.erase("test_ads_asked");
        return stored;
    }
};

TEST_F(SecondTapTest, ARewardButtonPressedTwicePaysAndStoresWhatOnePressDoes) {
    const std::vector<Button> buttons = {
        {"spin wheel: spin for an ad",
         [this] {
             // The free spin is used and its countdown has an hour to go.
             data->SetCountSpinAvaiable(0);
             platform::Prefs::SetString(TimeNotify::TargetKey(ENotifyType::Spin),
                                        Clock().LocalNow().AddSeconds(3600).ToString("G"));
             SpinDialog* wheel = Tolm::DialogManager::Show<SpinDialog>();
             Run(0.8);
             return wheel->btnSpinAds.Get();
         },
         8 * 60},
        {"gift box: claim all for an ad",
         [this] {
             Tolm::DialogManager::Hide<SpinDialog>();
             GiftBoxPanel* panel = Tolm::DialogManager::Show<GiftBoxPanel>();
             Step();
             ui.Tap(panel->boxItems[1]->clickBtn->gameObject());
             Run(3.8);
             return panel->m_ClaimAllBtn.Get();
         },
         2 * 60},
    };
    for (const Button& row : buttons) {
        SCOPED_TRACE(row.name);
        platform::ui::Button* button = row.open();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(Active(button)) << "the button is on screen";
        std::size_t asked = 0;
        const std::map<std::string, std::string> once = PressInChild(*button, Press::Once, row.settleFrames, &asked);
        EXPECT_EQ(asked, 1u);
        for (Press press : {Press::TwiceInOneFrame, Press::TwiceOnNextFrames}) {
            SCOPED_TRACE(press == Press::TwiceInOneFrame ? "twice in one frame" : "twice on consecutive frames");
            EXPECT_EQ(PressInChild(*button, press, row.settleFrames, &asked), once);
            EXPECT_EQ(asked, 1u) << "a second tap while the ad plays asks for no second ad";
        }
    }
}

}  // namespace
