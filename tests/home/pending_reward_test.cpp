// A reward whose sender already stored "claimed" survives the game being killed before its popup
// granted it, and is granted exactly once over the following starts.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "cards/res_data.h"
#include "home/pending_reward_store.h"
#include "platform/prefs.h"
#include "platform/scoped_data_folder.h"
#include "platform/sqlite_settings_store.h"
#include "reward_fixture.h"

namespace {

using T = RewardType;

std::unique_ptr<platform::SettingsStore> StoreIn(const std::filesystem::path& folder) {
    return std::make_unique<platform::SqliteSettingsStore>(folder / platform::SqliteSettingsStore::kFileName);
}

// Runs `run` in a child process that is then killed (no destructor, no final commit).
void RunAndKill(const std::function<void()>& run) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        run();
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
}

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

}  // namespace
