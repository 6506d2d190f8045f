// Kill-and-restart helpers: a flow run in a forked child on an SQLite settings file, the child
// killed with SIGKILL (no destructor, no final commit) at a chosen frame, then the file reopened
// as the next start would.
//
//   platform::ScopedDataFolder folder;
//   for (int frame : KillFrames(40, 6, /*seed=*/3)) {
//       KillAfterFrames(folder.Path(), frame, [&] { TapPick(); }, [&] { Step(); });
//       auto store = OpenSettings(folder.Path());      // the restart's view of the disk
//   }
//
// In the child the SQLite store is bound for Prefs in place of the engine's own, and committed
// after every frame as the engine commits its store, so what survives is exactly what the game's
// own commits wrote. KilledAtCommit kills the child right after its n-th commit instead (each save
// and each frame's commit from the tap on), so every state the disk goes through is seen:
//
//   for (int n = 1; KilledAtCommit(folder, n, frames, tap, step); ++n) CheckInvariants();
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs.h"
#include "platform/settings_store.h"
#include "platform/sqlite_settings_store.h"

namespace kill_and_restart {

inline std::filesystem::path SettingsPath(const std::filesystem::path& folder) {
    return folder / platform::SqliteSettingsStore::kFileName;
}

inline std::unique_ptr<platform::SqliteSettingsStore> OpenSettings(const std::filesystem::path& folder) {
    return std::make_unique<platform::SqliteSettingsStore>(SettingsPath(folder));
}

// `count` distinct frames in 0..lastFrame drawn by `seed`, with 0 (the tap's own frame) and
// lastFrame (the window's end) always among them; sorted.
inline std::vector<int> KillFrames(int lastFrame, int count, unsigned seed) {
    std::vector<int> frames{0, lastFrame};
    std::mt19937 draw(seed);
    std::uniform_int_distribution<int> pick(1, std::max(1, lastFrame - 1));
    for (int tries = 0; static_cast<int>(frames.size()) < count && tries < 10 * count; ++tries) {
        const int f = pick(draw);
        if (std::find(frames.begin(), frames.end(), f) == frames.end()) frames.push_back(f);
    }
    std::sort(frames.begin(), frames.end());
    return frames;
}

// In a child: binds the settings file of `folder`, runs `start` (the tap, itself a frame that
// commits), then `frames` times `step` followed by the frame's commit, and kills itself. Returns
// once the child is gone.
inline void KillAfterFrames(const std::filesystem::path& folder, int frames, const std::function<void()>& start,
                            const std::function<void()>& step) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* store = OpenSettings(folder).release();  // never destroyed: a kill runs no destructor
        platform::Prefs::Bind(store);
        start();
        store->CommitPending();
        for (int f = 0; f < frames; ++f) {
            step();
            store->CommitPending();
        }
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
}

// A store over a fresh SQLite file that kills the process right after its n-th commit reached
// the file.
class KillAtCommitStore final : public platform::SettingsStore {
public:
    KillAtCommitStore(const std::filesystem::path& folder, int killAt) : file_(SettingsPath(folder)), killAt_(killAt) {}

protected:
    platform::Status Persist(const ChangeSet& changes, CommitKind kind) override {
        if (changes.clearAll) file_.DeleteAll();
        for (const auto& [key, value] : changes.changes) {
            if (!value) {
                file_.DeleteKey(key);
            } else if (const int* i = std::get_if<int>(&*value)) {
                file_.SetInt(key, *i);
            } else if (const float* f = std::get_if<float>(&*value)) {
                file_.SetFloat(key, *f);
            } else {
                file_.SetString(key, std::get<std::string>(*value));
            }
        }
        if (kind == CommitKind::Save) {
            file_.Save();
        } else {
            file_.CommitPending();
        }
        if (++commits_ == killAt_) kill(getpid(), SIGKILL);
        return platform::Status::Ok();
    }

private:
    platform::SqliteSettingsStore file_;
    int killAt_;
    int commits_ = 0;
};

// In a child on a fresh settings file of `folder`: `start` (the tap), then up to `frames` times
// `step`, each followed by the frame's commit; killed right after the n-th commit. False when the
// flow made fewer commits (the child then ends on its own after the last frame).
inline bool KilledAtCommit(const std::filesystem::path& folder, int n, int frames, const std::function<void()>& start,
                           const std::function<void()>& step) {
    const pid_t child = fork();
    EXPECT_GE(child, 0);
    if (child < 0) return false;
    if (child == 0) {
        auto* store = new KillAtCommitStore(folder, n);  // never destroyed: a kill runs no destructor
        platform::Prefs::Bind(store);
        start();
        store->CommitPending();
        for (int f = 0; f < frames; ++f) {
            step();
            store->CommitPending();
        }
        std::_Exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed";
    return false;
}

// Runs `run` in a child that is then killed (for a flow that drives its own frames and store).
inline void RunAndKill(const std::function<void()>& run) {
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

}  // namespace kill_and_restart
