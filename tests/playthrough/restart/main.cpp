// playthrough_restart: the playthrough in a child process on one data folder, killed with SIGKILL
// at seeded frames and restarted on the same folder each time. Each restart must start and play
// without error up to its own kill (a failing child exits early, which counts as a failure).
// After each kill:
// - settings.db passes `PRAGMA integrity_check`;
// - nothing earned is lost: for each currency the stored total ever earned (balance + spent) and
//   the total spent are not below what the last completed frame before the kill held (the
//   child's progress file), nor is the collection's size. Totals rather than balances, so a
//   spend in the killed frame (already committed) is no false alarm;
// - a grant-on-close reward that was stored as pending when a child started (one is put in the
//   folder before about half of the runs, as a run that stopped before its popup would leave it)
//   is granted exactly once: while the database still holds it, the child must not have granted
//   it in a completed frame (a restart would grant it again); once the database has forgotten it,
//   the child's frame that forgot it added exactly its gold (or, forgotten in the killed frame,
//   the database holds at least that gold more than the last completed frame); once forgotten it
//   never comes back. The last run on the folder must grant whatever is still pending.
// Every third kill is aimed at a reward window (a gift picked, the wheel turning, a mini-game's or
// a battle's result on screen, a pack opening: the child's progress file names those open in
// each frame): past its seeded frame the kill waits for a frame inside one, up to 600 frames.
//
//   playthrough_restart --playthrough build/asan/tests/playthrough --data-dir /tmp/k --seed 3 --kills 20

#include <CLI/CLI.hpp>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/catalogue/card_data_manager.h"
#include "home/rewards/pending_reward_store.h"
#include "home/rewards/reward_bundle.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/seeded_random.h"
#include "platform/sqlite_settings_store.h"

namespace {

pid_t Launch(const std::vector<std::string>& arguments) {
    const pid_t child = fork();
    if (child != 0) return child;
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

std::optional<nlohmann::json> ReadProgress(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::string IntegrityCheck(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            result = text ? text : "null";
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return result;
}

// What the folder's database holds, read the way the game reads it.
struct Stored {
    std::map<std::string, int> values;  // as the progress file names them
    // The stored grant-on-close rewards: id -> gold. An id is unique only among the stored
    // rewards (a new one takes the next above them), so the test tells its own rewards apart by
    // their gold, which differs for each.
    std::map<std::int64_t, int> pendingRewards;
    int Earned(const std::string& currency) const { return values.at(currency) + values.at(currency + "_spent"); }
    bool Pending(std::int64_t id, int gold) const {
        const auto found = pendingRewards.find(id);
        return found != pendingRewards.end() && found->second == gold;
    }
};

// An engine on the folder's database, so the stored reward list is read and written by the
// game's own code (its stored shape is the game's business).
std::unique_ptr<platform::Engine> EngineOn(const std::filesystem::path& settingsFile) {
    platform::Engine::Options options;
    options.settings = std::make_unique<platform::SqliteSettingsStore>(settingsFile);
    return std::make_unique<platform::Engine>(std::move(options));
}

Stored ReadStored(const std::filesystem::path& settingsFile) {
    const auto engine = EngineOn(settingsFile);
    Stored stored;
    stored.values = {{"gold", platform::Prefs::GetInt("Gold", 10)},
                     {"gem", platform::Prefs::GetInt("Gem", 0)},
                     {"ticket", platform::Prefs::GetInt("Ticket", 1)},
                     {"gold_spent", platform::Prefs::GetInt("GoldConsumed", 0)},
                     {"gem_spent", platform::Prefs::GetInt("GemConsumed", 0)},
                     {"ticket_spent", platform::Prefs::GetInt("TicketConsumed", 0)}};
    const nlohmann::json list =
        nlohmann::json::parse(platform::Prefs::GetString(CardDataManager::C_ListCardsUnlock, "{}"), nullptr, false);
    stored.values["cards"] =
        list.is_discarded() || !list.contains("items") || !list["items"].is_array() ? 0 : static_cast<int>(list["items"].size());
    for (const PendingRewardStore::Entry& entry : PendingRewardStore().Load())
        stored.pendingRewards[entry.id] = entry.rewards.Get(RewardType::Gold).value_or(0);
    return stored;
}

// Stores a grant-on-close gold reward as a run that stopped before its popup leaves it.
std::int64_t StorePendingGold(const std::filesystem::path& settingsFile, int gold) {
    const auto engine = EngineOn(settingsFile);
    const std::int64_t id = PendingRewardStore().Add(RewardBundle{{RewardType::Gold, gold}}, "", 2.0f);
    platform::Prefs::Save();
    return id;
}

class Checker {
public:
    int failures = 0;
    int rewardsStored = 0, rewardsPendingAtAKill = 0, rewardsGranted = 0, rewardsGrantedInTheKilledFrame = 0;

    void Fail(const std::string& what) {
        ++failures;
        std::cerr << "playthrough_restart: FAILED: " << what << "\n";
    }

    void StoreReward(const std::filesystem::path& settingsFile, int gold) {
        rewards_[gold] = StorePendingGold(settingsFile, gold);
        ++rewardsStored;
    }

    // After a run ended (killed, or the last one by itself): `started` is what the database held
    // when it started, `last` the child's last completed frame (none when it completed none).
    void CheckRun(const std::string& run, const Stored& started, const std::optional<nlohmann::json>& last,
                  const Stored& now) {
        const std::string at = last ? " of frame " + std::to_string((*last)["frame"].get<int>()) : "";
        if (last) {
            auto atLeast = [&](const std::string& what, int stored, int held) {
                if (stored < held)
                    Fail(what + " stored " + std::to_string(stored) + " after " + run + ", below the " +
                         std::to_string(held) + at);
            };
            for (const char* currency : {"gold", "gem", "ticket"}) {
                const std::string name = currency;
                atLeast(name + " ever earned", now.Earned(name),
                        (*last)[name].get<int>() + (*last)[name + "_spent"].get<int>());
                atLeast(name + " ever spent", now.values.at(name + "_spent"), (*last)[name + "_spent"].get<int>());
            }
            atLeast("cards", now.values.at("cards"), (*last)["cards"].get<int>());
        }
        for (const auto& [id, gold] : now.pendingRewards) {
            if (granted_.count(gold))
                Fail("the reward of " + std::to_string(gold) + " gold was granted, yet is stored as pending after " + run);
        }
        for (auto it = rewards_.begin(); it != rewards_.end();) {
            const auto [gold, id] = *it;
            const std::string key = "the reward of " + std::to_string(gold) + " gold";
            // The child's record of the frame that forgot the id it had at its start.
            std::optional<nlohmann::json> grant;
            if (last) {
                for (const nlohmann::json& entry : (*last)["grants"]) {
                    if (entry["id"].get<std::int64_t>() == id && started.Pending(id, gold)) {
                        grant = entry;
                        break;
                    }
                }
            }
            const bool grantedInAFrame = grant.has_value();
            if (now.Pending(id, gold)) {
                if (grantedInAFrame)
                    Fail(key + " was granted in a completed frame, yet is still stored as pending after " +
                         run + ": the next start grants it again");
                ++rewardsPendingAtAKill;
                ++it;
                continue;
            }
            if (grantedInAFrame) {
                const int added = (*grant)["gold"].get<int>();
                if (added != gold)
                    Fail(key + " added " + std::to_string(added) +
                         " gold in the frame that granted it (" + run + ")");
            } else {
                // Forgotten in the frame the kill cut short, and committed with it.
                ++rewardsGrantedInTheKilledFrame;
                const int before = last ? (*last)["gold"].get<int>() + (*last)["gold_spent"].get<int>() : started.Earned("gold");
                if (now.Earned("gold") - before < gold)
                    Fail(key + " was forgotten by " + run +
                         " but only " + std::to_string(now.Earned("gold") - before) + " gold came with it");
            }
            granted_.insert(gold);
            ++rewardsGranted;
            it = rewards_.erase(it);
        }
    }

    // Rewards stored and never granted.
    void CheckAllGranted() {
        for (const auto& [gold, id] : rewards_)
            Fail("the reward of " + std::to_string(gold) + " gold is still stored as pending after the last run: it " +
                 "was never granted, or every start grants it again");
    }

private:
    std::map<int, std::int64_t> rewards_;  // stored and not yet granted: gold -> id
    std::set<int> granted_;                // gold of the rewards granted
};

}  // namespace

int main(int argc, char** argv) {
    std::string playthrough;
    std::filesystem::path dataDir;
    std::uint32_t seed = 1;
    int kills = 20;
    int lastKillFrame = 400;
    CLI::App app{"playthrough_restart: kills the playthrough at seeded frames and restarts it on its folder"};
    app.add_option("--playthrough", playthrough, "the playthrough program")->required()->check(CLI::ExistingFile);
    app.add_option("--data-dir", dataDir, "the one data folder")->required();
    app.add_option("--seed", seed, "seed of the kill frames, the stored rewards and the runs");
    app.add_option("--kills", kills, "how many kills")->check(CLI::Range(1, 100));
    int windowWait = 600;
    app.add_option("--window-wait", windowWait, "frames an aimed kill waits for a reward window")->check(CLI::Range(0, 100000));
    app.add_option("--last-kill-frame", lastKillFrame, "half the kills land on frames 5 to this one (0.2 s frames)")
        ->check(CLI::Range(6, 100000));
    CLI11_PARSE(app, argc, argv);

    const auto wallStart = std::chrono::steady_clock::now();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    const std::filesystem::path progressFile = dataDir / "progress.json";
    const std::filesystem::path settingsFile = dataDir / platform::SqliteSettingsStore::kFileName;
    platform::SeededRandom random(seed);
    Checker checker;
    std::map<std::string, int> windowKills;  // reward window -> kills that landed inside it
    auto runArguments = [&](int run, const char* minutes) {
        return std::vector<std::string>{playthrough, "--seed", std::to_string(seed + run), "--minutes", minutes,
                                        "--set", "CountPlayMiniGame=3", "--data-dir", dataDir.string(),
                                        "--progress", progressFile.string(), "--summary",
                                        (dataDir / "summary.json").string()};
    };
    auto maybeStoreReward = [&](int run) {
        if (random.Next(2) == 0 && std::filesystem::exists(settingsFile)) checker.StoreReward(settingsFile, 100 + run);
    };

    for (int kill = 0; kill < kills; ++kill) {
        std::filesystem::remove(progressFile);
        // Half the kills in the first 80 frames (the splash, the first screens and the popup that
        // grants a stored reward), half anywhere up to the last kill frame.
        const int killFrame = random.Next(5, (kill % 2 == 0 ? std::min(80, lastKillFrame) : lastKillFrame) + 1);
        maybeStoreReward(kill);
        const Stored started = std::filesystem::exists(settingsFile) ? ReadStored(settingsFile) : Stored{};
        const pid_t child = Launch(runArguments(kill, "3"));
        int status = 0;
        bool exited = false;
        // Watch the child's progress until it passes the kill frame (an aimed kill: until a frame
        // inside a reward window, or the wait runs out); the kill lands wherever the child is
        // inside its next frame.
        const bool aimed = kill % 3 == 2;
        std::string window;
        while (true) {
            if (waitpid(child, &status, WNOHANG) == child) {
                exited = true;
                break;
            }
            if (auto progress = ReadProgress(progressFile); progress && (*progress)["frame"].get<int>() >= killFrame) {
                const int frame = (*progress)["frame"].get<int>();
                const nlohmann::json windows = progress->value("windows", nlohmann::json::array());
                // A run plays 3 minutes of 0.2 s frames (900): an aimed kill lands before its end.
                if (!aimed || frame >= std::min(killFrame + windowWait, 880)) break;
                if (!windows.empty()) {
                    window = windows[0].get<std::string>();
                    break;
                }
            }
            std::this_thread::yield();
        }
        if (exited) {
            const auto summary = ReadProgress(dataDir / "summary.json");  // JSON too
            checker.Fail("restart " + std::to_string(kill) + " ended by itself before frame " +
                         std::to_string(killFrame) + " (status " + std::to_string(status) + "): " +
                         (summary && summary->contains("failure") ? (*summary)["failure"].get<std::string>() : "no summary"));
            continue;
        }
        ::kill(child, SIGKILL);
        waitpid(child, &status, 0);
        // What the last completed frame before the kill held: the file as it is now (the child
        // replaces it whole after each frame).
        const std::optional<nlohmann::json> last = ReadProgress(progressFile);
        const std::string run = "the kill at frame " + std::to_string(last ? (*last)["frame"].get<int>() : -1) +
                                (window.empty() ? "" : " (" + window + ")");
        if (!window.empty()) ++windowKills[window];
        if (const std::string integrity = IntegrityCheck(settingsFile); integrity != "ok") {
            checker.Fail("settings.db after " + run + ": integrity_check " + integrity);
            continue;
        }
        const Stored now = ReadStored(settingsFile);
        std::cerr << "playthrough_restart: " << run << ", " << now.pendingRewards.size() << " rewards pending\n";
        checker.CheckRun(run, started, last, now);
    }
    // The folder as the kills left it: the game starts on it and plays a minute without error,
    // granting what is still pending.
    std::filesystem::remove(progressFile);
    maybeStoreReward(kills);
    const Stored started = ReadStored(settingsFile);
    const pid_t restart = Launch(runArguments(kills, "1"));
    int status = 0;
    waitpid(restart, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        checker.Fail("the last run on the killed folder did not play cleanly (status " + std::to_string(status) +
                     "); see " + (dataDir / "summary.json").string());
    checker.CheckRun("the last run", started, ReadProgress(progressFile), ReadStored(settingsFile));
    checker.CheckAllGranted();

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::cerr << "playthrough_restart: " << kills << " kills in " << wall << " wall s; " << checker.rewardsStored
              << " pending rewards stored, " << checker.rewardsPendingAtAKill << " times still pending at a kill, "
              << checker.rewardsGranted << " granted once (" << checker.rewardsGrantedInTheKilledFrame
              << " in the frame the kill cut short)\n";
    std::cerr << "playthrough_restart: kills inside reward windows:";
    if (windowKills.empty()) std::cerr << " none";
    for (const auto& [window, count] : windowKills) std::cerr << " " << window << " " << count << ";";
    std::cerr << "\n";
    return checker.failures == 0 ? 0 : 1;
}
