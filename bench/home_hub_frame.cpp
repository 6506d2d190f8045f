// One frame of the home hub of the real game, drawn offscreen with SDL's software renderer at
// 540 x 960: the game booted in-process as the program boots it (shipped tables, icons, the
// splash scene, then the main scene) for a returning player on a fresh data folder, stepped at
// 1/60 s until the splash is gone and the hub shows with its buttons and panels. Each iteration
// is one engine step with its draw. Target: under 4 ms per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/start_game.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/ui/icon_table.h"
#include "home/hub/home_ui.h"
#include "home/startup/splash_manager.h"
#include "offscreen.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/scoped_data_folder.h"
#include "platform/sdl/render_session.h"
#include "platform/sqlite_settings_store.h"
#include "platform/system_clock.h"
#include "quiet_log.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The hub is up once the splash has gone and the home dialog is active.
bool HubShowing() {
    if (!platform::FindObjectsOfType<_Game::Scripts::Manager::SplashManager>().empty()) return false;
    Tolm::DialogManager* dialogs = Tolm::DialogManager::Instance();
    if (!dialogs) return false;
    for (const auto& entry : dialogs->Dialogs) {
        if (dynamic_cast<HomeUI*>(entry.Get()) && entry->gameObject().ActiveInHierarchy()) return true;
    }
    return false;
}

void BM_HomeHubFrame(benchmark::State& state) {
    bench::QuietLog quiet;
    std::optional<ShippedTables> tables = LoadShippedTablesOrReport();
    if (!tables) {
        state.SkipWithError("the shipped tables did not load");
        return;
    }
    GameStartUp game(std::move(*tables));  // outlives the engine and its scenes
    platform::ScopedDataFolder folder;
    platform::Engine::Options options;
    options.settings = platform::SqliteSettingsStore::OpenInDataFolder();
    options.clock = std::make_unique<platform::SystemClock>();
    options.seed = 1;
    platform::Engine engine(std::move(options));
    if (!IconTable::InstallShipped().ok()) state.SkipWithError("the icon table did not load");
    platform::Prefs::SetInt("CountPlayMiniGame", 3);  // a returning player
    StartGame(engine, game, /*fixedStep=*/true);

    bench::Offscreen target;
    platform::sdl::RenderOptions render;
    render.spritesDirectory = platform::AssetRoot::Resolve("data/sprites").string();
    platform::sdl::RenderSession session(target.renderer, bench::Offscreen::kWidth, bench::Offscreen::kHeight,
                                         render,
                                         target.surface);
    int frames = 0;
    for (; !HubShowing() && frames < 60 * 60; ++frames) engine.Step(kFrame);
    for (int i = 0; i < 60; ++i) engine.Step(kFrame);  // the hub's own entrance settles
    if (!HubShowing()) state.SkipWithError("the home hub did not show within a minute of game time");
    bench::SaveFrame("home_hub_frame");

    for (auto _ : state) engine.Step(kFrame);
    bench::CountDrawn(state);
    state.counters["boot_frames"] = frames;
    bench::SaveFrame("home_hub_frame_last");
    engine.Quit();
}
BENCHMARK(BM_HomeHubFrame)->Unit(benchmark::kMillisecond);

}  // namespace
