// Headless boot: from nothing to the first frame in which the first screen is up, as a new player
// (fresh stored settings in memory): every shipped table read, the engine made, the splash scene
// with the services kit, the main scene with its stores and managers, stepped at 1/60 s as the
// program's --frames runs do. Target: under 300 ms in a release build.
//
// BM_ProcessBootAndExit adds what the process costs around it: the real program started with
// --headless --frames 60 (a little past its first screen) until it has exited.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "framework/dialog/dialog_manager.h"
#include "home/hub/home_ui.h"
#include "home/startup/game_start_up.h"
#include "home/startup/shipped_tables.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/scoped_data_folder.h"
#include "platform/system_clock.h"
#include "quiet_log.h"

namespace {

bool FirstScreenUp() {
    Tolm::DialogManager* dialogs = Tolm::DialogManager::Instance();
    if (!dialogs) return false;
    for (const auto& entry : dialogs->Dialogs) {
        if (entry && entry->gameObject().ActiveInHierarchy()) return true;
    }
    return false;
}

void BM_BootToFirstScreen(benchmark::State& state) {
    bench::QuietLog quiet;
    long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto tables = ShippedTables::Load(platform::AssetRoot::Path());
        if (!tables) {
            state.SkipWithError(tables.error().message.c_str());
            return;
        }
        GameStartUp game(std::move(*tables));
        platform::Engine::Options options;
        options.clock = std::make_unique<platform::SystemClock>();
        platform::Engine engine(std::move(options));
        GameStartUp::SettleServicesEachFrame(engine);  // as the program's fixed-step runs do
        game.Install(engine);
        game.Start(engine);
        frames = 0;
        while (!FirstScreenUp() && frames < 10000) {
            engine.Step(1.0 / 60);
            ++frames;
        }
        // Shutting the engine down is not part of the boot.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        engine.Quit();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_BootToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

#ifdef CARDGAME_EXE
void BM_ProcessBootAndExit(benchmark::State& state) {
    platform::ScopedDataFolder folder;
    for (auto _ : state) {
        const std::string dataDir = (folder.Path() / std::to_string(state.iterations())).string();
        const pid_t child = fork();
        if (child == 0) {
            if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr) _exit(3);
            execl(CARDGAME_EXE, CARDGAME_EXE, "--headless", "--frames", "60", "--data-dir", dataDir.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("cardgame failed");
    }
}
BENCHMARK(BM_ProcessBootAndExit)->Unit(benchmark::kMillisecond)->Iterations(10);
#endif

}  // namespace
