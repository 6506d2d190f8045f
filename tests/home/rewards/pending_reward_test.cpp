// A reward whose sender already stored "claimed" survives the game being killed before its popup
// granted it, and is granted exactly once over the following starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "cards/progress/res_data.h"
#include "home/rewards/pending_reward_store.h"
#include "platform/prefs.h"
#include "platform/scoped_data_folder.h"
#include "platform/sqlite_settings_store.h"
#include "home/reward_fixture.h"
#include "support/kill_and_restart.h"

namespace {

using T = RewardType;

std::unique_ptr<platform::SettingsStore> StoreIn(const std::filesystem::path& folder) {
    return kill_and_restart::OpenSettings(folder);
}

using kill_and_restart::RunAndKill;

TEST(PendingRewardTest, KillAndRestartGrantsARewardExactlyOnce) {
    struct Case {
        const char* label;
        int framesBeforeKill;  // after queueing, with the popup 2 s on screen in 0.1 s frames
        int goldAfterKill;     // what the killed run left stored
    };
    const Case cases[] = {
        {"killed while the popup shows: granted at the next start", 5, 10},
        {"killed after the grant: nothing left to grant", 30, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        platform::ScopedDataFolder folder;
        RunAndKill([&] {
            RewardScene scene(StoreIn(folder.Path()));
            platform::Prefs::SetInt("daily_login_claimed_day", 3);  // the sender stores "claimed" first
            GlobalManager::ShowAndSaveRewardClaimPopup({{T::Gold, 40}}, "Day 3");
            GlobalManager::SetCanShowRewardPurchase(true);
            scene.Step(c.framesBeforeKill);
        });
        {
            RewardScene restarted(StoreIn(folder.Path()));
            EXPECT_EQ(platform::Prefs::GetInt("daily_login_claimed_day", 0), 3);
            EXPECT_EQ(ResData::Gold(), c.goldAfterKill);
            GlobalManager::SetCanShowRewardPurchase(true);
            EXPECT_EQ(restarted.dialog->IsShown(), c.goldAfterKill == 10);
            restarted.Step(30);
            EXPECT_EQ(ResData::Gold(), 50);
        }
        RewardScene third(StoreIn(folder.Path()));
        GlobalManager::SetCanShowRewardPurchase(true);
        third.Step(30);
        EXPECT_EQ(ResData::Gold(), 50);
        EXPECT_FALSE(platform::Prefs::HasKey(PendingRewardStore::kKey));
    }
}

TEST(PendingRewardTest, QuestProgressOfARestoredEntryIsCountedOnce) {
    platform::ScopedDataFolder folder;
    RunAndKill([&] {
        RewardScene scene(StoreIn(folder.Path()));
        GlobalManager::ShowAndSaveRewardClaimPopup({{T::PackCommon, 2}});
        GlobalManager::SetCanShowRewardPurchase(true);
        scene.Step(3);
    });
    RewardScene restarted(StoreIn(folder.Path()));
    restarted.presenter.autoFinish = true;
    EXPECT_EQ(restarted.TaskZero("daily_"), 2);
    GlobalManager::SetCanShowRewardPurchase(true);
    restarted.Step(30);
    EXPECT_EQ(restarted.TaskZero("daily_"), 2);
    ASSERT_EQ(restarted.presenter.calls.size(), 1u);
    EXPECT_EQ(restarted.presenter.calls[0].packs.size(), 2u);
}

// A grant pays several currencies, each saved at once: killed after any commit from the queueing to
// the grant, the restart finds the whole bundle owed or the whole bundle paid, never a part.
TEST(PendingRewardTest, AKillAfterAnyCommitOfAGrantLeavesTheWholeBundleOwedOrPaid) {
    RewardScene scene;  // the child binds its own settings file in place of this scene's store
    GlobalManager::SetCanShowRewardPurchase(true);
    int paid = 0;
    for (int commit = 1;; ++commit) {
        SCOPED_TRACE(commit);
        platform::ScopedDataFolder folder;
        auto queue = [] { GlobalManager::ShowAndSaveRewardClaimPopup({{T::Gem, 7}, {T::Gold, 40}, {T::SpinTicket, 2}}); };
        if (!kill_and_restart::KilledAtCommit(folder.Path(), commit, 30, queue, [&] { scene.Step(); })) break;
        auto restarted = StoreIn(folder.Path());
        platform::ScopedPrefsBinding bind(*restarted);
        const bool owed = !PendingRewardStore().Load().empty();
        EXPECT_EQ(ResData::Gem(), owed ? 0 : 7);
        EXPECT_EQ(ResData::Gold(), owed ? 10 : 50);
        EXPECT_EQ(ResData::Ticket(), owed ? 1 : 3);
        paid += owed ? 0 : 1;
    }
    EXPECT_GT(paid, 0) << "the flow reached its grant";
}

}  // namespace
