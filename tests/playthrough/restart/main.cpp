// playthrough_restart: the playthrough in a child process on one data folder, killed with SIGKILL
// at seeded frames and restarted on the same folder. After each kill: settings.db passes
// `PRAGMA integrity_check`, and the stored currencies and collection are not below what the last
// completed frame before the kill held (the child's progress file). Then a short run on the same
// folder must start and play without error.
//
//   playthrough_restart --playthrough build/asan/tests/playthrough --data-dir /tmp/k --seed 3 --kills 3

#include <CLI/CLI.hpp>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/card_data_manager.h"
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

int StoredCards(platform::SettingsStore& store) {
    const nlohmann::json list = nlohmann::json::parse(store.GetString(CardDataManager::C_ListCardsUnlock, "{}"),
                                                      nullptr, false);
    if (list.is_discarded() || !list.contains("items") || !list["items"].is_array()) return 0;
    return static_cast<int>(list["items"].size());
}

}  // namespace

int main(int argc, char** argv) {
    std::string playthrough;
    std::filesystem::path dataDir;
    std::uint32_t seed = 1;
    int kills = 3;
    CLI::App app{"playthrough_restart: kills the playthrough at seeded frames and restarts it on its folder"};
    app.add_option("--playthrough", playthrough, "the playthrough program")->required()->check(CLI::ExistingFile);
    app.add_option("--data-dir", dataDir, "the one data folder")->required();
    app.add_option("--seed", seed, "seed of the kill frames and of the runs");
    app.add_option("--kills", kills, "how many kills")->check(CLI::Range(1, 20));
    CLI11_PARSE(app, argc, argv);

    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    const std::filesystem::path progressFile = dataDir / "progress.json";
    const std::filesystem::path settingsFile = dataDir / platform::SqliteSettingsStore::kFileName;
    platform::SeededRandom random(seed);
    int failures = 0;
    auto fail = [&](const std::string& what) {
        ++failures;
        std::cerr << "playthrough_restart: FAILED: " << what << "\n";
    };

    for (int kill = 0; kill < kills; ++kill) {
        std::filesystem::remove(progressFile);
        // Frames of 0.2 s: somewhere in the splash, the first screens or a minute in.
        const int killFrame = random.Next(5, 400);
        const pid_t child = Launch({playthrough, "--seed", std::to_string(seed + kill), "--minutes", "3", "--set",
                                    "CountPlayMiniGame=3", "--data-dir", dataDir.string(), "--progress",
                                    progressFile.string(), "--summary", (dataDir / "summary.json").string()});
        std::optional<nlohmann::json> last;
        int status = 0;
        bool exited = false;
        // Watch the child's progress until it passes the kill frame; the kill lands wherever the
        // child is inside a frame.
        while (true) {
            if (waitpid(child, &status, WNOHANG) == child) {
                exited = true;
                break;
            }
            if (auto progress = ReadProgress(progressFile)) {
                last = progress;
                if ((*last)["frame"].get<int>() >= killFrame) break;
            }
            std::this_thread::yield();
        }
        if (exited) {
            fail("the run ended by itself before frame " + std::to_string(killFrame) + " (status " +
                 std::to_string(status) + ")");
            continue;
        }
        ::kill(child, SIGKILL);
        waitpid(child, &status, 0);
        // What the last completed frame before the kill held: the file as it is now (the child
        // replaces it whole after each frame).
        last = ReadProgress(progressFile);
        std::cerr << "playthrough_restart: killed at frame " << (last ? (*last)["frame"].get<int>() : -1) << "\n";
        if (const std::string integrity = IntegrityCheck(settingsFile); integrity != "ok")
            fail("settings.db after a kill at frame " + std::to_string(killFrame) + ": integrity_check " + integrity);
        if (last) {
            platform::SqliteSettingsStore store(settingsFile);
            const int gold = store.GetInt("Gold", 10), gem = store.GetInt("Gem", 0), ticket = store.GetInt("Ticket", 1);
            const int cards = StoredCards(store);
            auto atLeast = [&](const char* what, int stored, int held) {
                if (stored < held)
                    fail(std::string(what) + " stored " + std::to_string(stored) + " after the kill, below the " +
                         std::to_string(held) + " of frame " + std::to_string((*last)["frame"].get<int>()));
            };
            atLeast("gold", gold, (*last)["gold"].get<int>());
            atLeast("gems", gem, (*last)["gem"].get<int>());
            atLeast("tickets", ticket, (*last)["ticket"].get<int>());
            atLeast("cards", cards, (*last)["cards"].get<int>());
        }
    }
    // The folder as the kills left it: the game starts on it and plays a minute without error.
    const pid_t restart = Launch({playthrough, "--seed", std::to_string(seed), "--minutes", "1", "--data-dir",
                                  dataDir.string(), "--summary", (dataDir / "restart.json").string()});
    int status = 0;
    waitpid(restart, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("the restart on the killed folder did not play cleanly (status " + std::to_string(status) +
             "); see " + (dataDir / "restart.json").string());
    if (failures == 0) std::cerr << "playthrough_restart: " << kills << " kills, every restart clean\n";
    return failures == 0 ? 0 : 1;
}
