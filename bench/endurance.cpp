// Endurance: the playthrough (tests/playthrough) as a returning player for 8 hours of game time
// (CARDGAME_ENDURANCE_HOURS plays another count; the "h8" counters are then the last hour's),
// fast and headless, on a fresh data folder, every invariant checked after each tap. Reports the
// peak resident memory, the resident memory at game hour 1 and at game hour 8 and the growth
// between them, the errors logged and game seconds per wall second; the label lists the resident
// memory and the heap in use at every game hour (the heap apart, to tell memory the game holds
// from memory the allocator keeps) and the least heap of each hour, with the heap at hours 1 and 8
// as counters. The live scene objects by type at hour 1 and the last hour are compared, and the
// types that grew are printed, to find what a creep holds. Targets: peak under 200 MB, growth under 5 %.
// The frame at which each hour's heap floor fell is printed too; CARDGAME_ENDURANCE_STOP_AT_FRAME=N
// ends the process at frame N without freeing anything, so that a heap profiler run around it
// (heaptrack) reports what was live at that floor as "leaked", and two such floors can be diffed.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/type_name.h"
#include "playthrough/playthrough.h"

namespace {

// Game hours played: 8, or CARDGAME_ENDURANCE_HOURS (1 to 24) for a shorter look at a creep.
std::size_t GameHours() {
    const char* text = std::getenv("CARDGAME_ENDURANCE_HOURS");
    const int hours = text ? std::atoi(text) : 0;
    return hours >= 1 && hours <= 24 ? static_cast<std::size_t>(hours) : 8;
}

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

// Live scene objects and components, by component type ("GameObject" for the objects), in both
// the active and the kept scene: what grows between game hours is what the game keeps.
std::map<std::string, long> LiveByType() {
    std::map<std::string, long> counts;
    auto walk = [&](auto& self, const platform::GameObject& object) -> void {
        ++counts["GameObject"];
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            ++counts[platform::ShortTypeName(typeid(object.ComponentAt(i)))];
        for (std::size_t i = 0; i < object.ChildCount(); ++i) self(self, object.ChildAt(i));
    };
    platform::SceneManager& scenes = platform::Engine::Current().Scenes();
    for (const platform::Scene* scene : {&scenes.ActiveScene(), &scenes.KeptScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i) walk(walk, scene->RootAt(i));
    return counts;
}

constexpr double kBootSeconds = 300;

// CARDGAME_ENDURANCE_STOP_AT_FRAME, 0 when unset.
std::uint64_t StopAtFrame() {
    const char* text = std::getenv("CARDGAME_ENDURANCE_STOP_AT_FRAME");
    return text ? std::strtoull(text, nullptr, 10) : 0;
}

struct HourSample {
    double rss = 0, heap = 0;
    double heapFloor = 0;  // the least heap in use during the hour: what every screen holds
    std::uint64_t floorFrame = 0;  // the frame at which it was reached
    std::map<std::string, long> live;
};

void BM_EnduranceEightGameHours(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench-endurance-" + std::to_string(::getpid()));
    const std::size_t hours = GameHours();
    std::vector<HourSample> byHour;  // [h - 1]: once game hour h was played
    byHour.reserve(hours + 1);
    playthrough::Summary summary;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        playthrough::Options options;
        options.seed = 1;
        options.dataDir = folder;
        options.gameSeconds = static_cast<double>(hours) * 3600.0;
        options.storedInts["CountPlayMiniGame"] = 3;
        options.distinctWarnings = true;  // the same few warnings repeat all along
        // The heap at the hour's frame depends on the screen showing then; the floor of the hour
        // does not, so a creep shows as a rising floor.
        double floor = 1e300;
        std::uint64_t frame = 0, floorFrame = 0;
        const std::uint64_t stopAt = StopAtFrame();
        options.afterFrame = [&byHour, &floor, &frame, &floorFrame, stopAt](double gameSeconds) {
            ++frame;
            if (frame == stopAt) {
                std::fprintf(stderr, "stopped at frame %llu (game second %.1f), heap %.3f MB\n",
                             static_cast<unsigned long long>(frame), gameSeconds, HeapInUseMegabytes());
                std::fflush(stderr);
                ::usleep(300000);  // lets a heap profiler's writer flush what it has buffered
                ::_exit(0);        // no destructors: what is live now stays reported as live
            }
            const double heap = HeapInUseMegabytes();
            // Hour 1's floor from the home screen on (kBootSeconds): before, the game is not loaded yet.
            if (gameSeconds >= kBootSeconds && heap < floor) {
                floor = heap;
                floorFrame = frame;
            }
            if (gameSeconds >= 3600.0 * static_cast<double>(byHour.size() + 1)) {
                // The benchmark's own samples are heap too: only hour 1's and the latest hour's
                // object counts are kept, so that they do not add to the floors that follow.
                if (byHour.size() >= 2) byHour.back().live.clear();
                byHour.push_back({StatusMegabytes("VmRSS"), heap, floor, floorFrame, LiveByType()});
                floor = 1e300;
            }
        };
        summary = playthrough::Run(options);
    }
    std::filesystem::remove_all(folder);

    std::string label = "MB by game hour (RSS/heap/heap floor of the hour):";
    for (const HourSample& sample : byHour) {
        char figure[48];
        std::snprintf(figure, sizeof figure, " %.1f/%.1f/%.1f", sample.rss, sample.heap, sample.heapFloor);
        label += figure;
    }
    if (!summary.failure.empty()) label += "; stopped: " + summary.failure;
    state.SetLabel(label);
    std::fprintf(stderr, "heap floor by game hour (MB at frame):");
    for (const HourSample& sample : byHour)
        std::fprintf(stderr, " %.3f@%llu", sample.heapFloor, static_cast<unsigned long long>(sample.floorFrame));
    std::fprintf(stderr, "\n");
    // What the scenes hold more of at the last hour than at hour 1.
    if (byHour.size() >= 2) {
        std::fprintf(stderr, "live objects grown from game hour 1 to %zu:", byHour.size());
        int grown = 0;
        for (const auto& [type, last] : byHour.back().live) {
            const auto first = byHour.front().live.find(type);
            const long before = first == byHour.front().live.end() ? 0 : first->second;
            if (last > before) {
                std::fprintf(stderr, " %s %ld->%ld", type.c_str(), before, last);
                ++grown;
            }
        }
        std::fprintf(stderr, grown ? "\n" : " none\n");
    }
    state.counters["peak_mb"] = StatusMegabytes("VmHWM");
    const double first = byHour.empty() ? 0 : byHour.front().rss;
    const double last = byHour.size() == hours ? byHour.back().rss : 0;
    state.counters["rss_h1_mb"] = first;
    state.counters["rss_h8_mb"] = last;
    state.counters["growth_pct"] = first > 0 && last > 0 ? 100.0 * (last - first) / first : 0;
    const double heapFirst = byHour.empty() ? 0 : byHour.front().heap;
    const double heapLast = byHour.size() == hours ? byHour.back().heap : 0;
    state.counters["heap_h1_mb"] = heapFirst;
    state.counters["heap_h8_mb"] = heapLast;
    state.counters["heap_growth_pct"] =
        heapFirst > 0 && heapLast > 0 ? 100.0 * (heapLast - heapFirst) / heapFirst : 0;
    const double floorFirst = byHour.empty() ? 0 : byHour.front().heapFloor;
    const double floorLast = byHour.size() == hours ? byHour.back().heapFloor : 0;
    state.counters["heap_floor_growth_pct"] =
        floorFirst > 0 && floorLast > 0 ? 100.0 * (floorLast - floorFirst) / floorFirst : 0;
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
