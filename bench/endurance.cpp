// Endurance: the playthrough (tests/playthrough) as a returning player for 8 hours of game time,
// fast and headless, on a fresh data folder, every invariant checked after each tap. Reports the
// peak resident memory, the resident memory at game hour 1 and at game hour 8 and the growth
// between them, the errors logged and game seconds per wall second; the label lists the resident
// memory and the heap in use at every game hour (the heap apart, to tell memory the game holds
// from memory the allocator keeps). Targets: peak under 200 MB, growth under 5 %.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "playthrough/playthrough.h"

namespace {

constexpr int kHours = 8;

// A "VmRSS" / "VmHWM" figure of /proc/self/status, in MB (0 when it cannot be read).
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0;
}

// Bytes handed out by malloc and not freed, in MB.
double HeapInUseMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

struct HourSample {
    double rss = 0, heap = 0;
};

void BM_EnduranceEightGameHours(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench-endurance-" + std::to_string(::getpid()));
    std::vector<HourSample> byHour;  // [h - 1]: once game hour h was played
    playthrough::Summary summary;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        playthrough::Options options;
        options.seed = 1;
        options.dataDir = folder;
        options.gameSeconds = kHours * 3600.0;
        options.storedInts["CountPlayMiniGame"] = 3;
        options.distinctWarnings = true;  // the same few warnings repeat all along
        options.afterFrame = [&byHour](double gameSeconds) {
            if (gameSeconds >= 3600.0 * static_cast<double>(byHour.size() + 1))
                byHour.push_back({StatusMegabytes("VmRSS"), HeapInUseMegabytes()});
        };
        summary = playthrough::Run(options);
    }
    std::filesystem::remove_all(folder);

    std::string label = "MB by game hour (RSS/heap):";
    for (const HourSample& sample : byHour) {
        char figure[32];
        std::snprintf(figure, sizeof figure, " %.1f/%.1f", sample.rss, sample.heap);
        label += figure;
    }
    if (!summary.failure.empty()) label += "; stopped: " + summary.failure;
    state.SetLabel(label);
    state.counters["peak_mb"] = StatusMegabytes("VmHWM");
    const double first = byHour.empty() ? 0 : byHour.front().rss;
    const double last = byHour.size() == kHours ? byHour.back().rss : 0;
    state.counters["rss_h1_mb"] = first;
    state.counters["rss_h8_mb"] = last;
    state.counters["growth_pct"] = first > 0 && last > 0 ? 100.0 * (last - first) / first : 0;
    state.counters["errors"] = static_cast<double>(summary.errors.size());
    state.counters["presses"] = summary.presses;
    state.counters["screens"] = static_cast<double>(summary.screensVisited.size());
    state.counters["distinct_warnings"] = static_cast<double>(summary.warnings.size());
    state.counters["game_hours"] = summary.gameSeconds / 3600.0;
    state.counters["game_s_per_wall_s"] = summary.wallSeconds > 0 ? summary.gameSeconds / summary.wallSeconds : 0;
    if (!summary.failure.empty()) state.SkipWithError(("the playthrough stopped: " + summary.failure).c_str());
}
BENCHMARK(BM_EnduranceEightGameHours)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
