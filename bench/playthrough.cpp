// The playthrough (tests/playthrough): the real game as a returning player, five game minutes of
// seeded taps through the input path with every invariant checked after each tap, on a fresh data
// folder. Reports game seconds per wall second. Target: above 500 in a release build.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "playthrough/playthrough.h"

namespace {

void BM_PlaythroughGameSecondsPerWallSecond(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench-playthrough-" + std::to_string(::getpid()));
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        playthrough::Options options;
        options.seed = seed++;
        options.dataDir = folder;
        options.gameSeconds = 300;
        options.storedInts["CountPlayMiniGame"] = 3;
        const playthrough::Summary summary = playthrough::Run(options);
        if (!summary.failure.empty()) {
            state.SkipWithError(summary.failure.c_str());
            break;
        }
        gameSeconds += summary.gameSeconds;
        wallSeconds += summary.wallSeconds;
    }
    std::filesystem::remove_all(folder);
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_PlaythroughGameSecondsPerWallSecond)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
