// Endurance: the playthrough (tests/playthrough) as a returning player for 8 hours of game time
// (CARDGAME_ENDURANCE_HOURS plays another count; the "h8" counters are then the last hour's),
// fast and headless, on a fresh data folder, every invariant checked after each tap. Reports the
// peak resident memory, the resident memory at game hour 1 and at game hour 8 and the growth
// between them, the errors logged and game seconds per wall second; the label lists the resident
// memory and the heap in use at every game hour mark (the heap apart, to tell memory the game
// holds from memory the allocator keeps) and each hour's heap floor. Targets: peak under 200 MB,
// growth under 5 %; heap floor growth from hour 1 to hour 8 at most 1 %.
//
// The heap floor of an hour is the least heap in use over the hour's last 10 game minutes: the
// heap at any one frame depends on the screen showing then (a dialog open, a battle's board), the
// least over a span does not. Every hour is measured over the same span, so the floors compare;
// hour 1's span must come after every screen part (the scenes and dialog types) was first shown,
// as screens are built on first showing and kept: the benchmark prints when the last one first
// showed and says so in the label when that falls inside or after hour 1's span.
//
// The heap in use is mallinfo2's, without glibc's per-thread caches of freed blocks: mallinfo2
// counts a block freed into such a cache as in use, and what the caches hold changes with the last
// frames' allocations by up to about 0.2 MB, more than a creep of a few KB an hour. The benchmark
// therefore runs itself again with GLIBC_TUNABLES=glibc.malloc.tcache_count=0 (a run with that set
// already, as a heaptrack run should be, is not run again); CARDGAME_ENDURANCE_THREAD_CACHES=1
// keeps the caches, to compare.
//
// The live scene objects by type at hour 1 and the last hour are compared, and the types that
// grew are printed, to find what a creep holds. The frame at which each hour's floor fell is
// printed too; CARDGAME_ENDURANCE_STOP_AT_FRAME=N ends the process at frame N without freeing
// anything, so that a heap profiler run around it (heaptrack) reports what was live at that floor
// as "leaked", and two such floors can be diffed.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <typeinfo>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/type_name.h"
#include "playthrough/playthrough.h"
#include "playthrough/screen_scan.h"

namespace {

constexpr std::string_view kNoThreadCaches = "glibc.malloc.tcache_count=0";

bool ThreadCachesOff() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::string_view(tunables).find(kNoThreadCaches) != std::string_view::npos;
}

// Runs this program again, same arguments, with the allocator's thread caches off (see the top);
// returns only when that is not wanted or cannot be done.
bool RunAgainWithoutThreadCaches() {
    if (ThreadCachesOff() || std::getenv("CARDGAME_ENDURANCE_THREAD_CACHES")) return false;
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(cmdline, argument, '\0');) arguments.push_back(argument);
    if (arguments.empty()) return false;
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const std::string value = tunables && *tunables ? std::string(tunables) + ":" + std::string(kNoThreadCaches)
                                                    : std::string(kNoThreadCaches);
    ::setenv("GLIBC_TUNABLES", value.c_str(), 1);
    std::fflush(nullptr);
    ::execv("/proc/self/exe", argv.data());
    return false;  // exec failed: measure with the caches
}
[[maybe_unused]] const bool kRanAgain = RunAgainWithoutThreadCaches();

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

// Live scene objects and components, by component type (null for the objects themselves), in
// both the active and the kept scene: what grows between game hours is what the game keeps. The
// counts are kept in room taken up front (type names only when printed), so that the benchmark's
// own samples stay out of the heap floors that follow.
class LiveByType {
public:
    LiveByType() { counts_.reserve(kRoom); }
    void Count() {
        counts_.clear();
        auto walk = [&](auto& self, const platform::GameObject& object) -> void {
            Add(nullptr);
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) Add(&typeid(object.ComponentAt(i)));
            for (std::size_t i = 0; i < object.ChildCount(); ++i) self(self, object.ChildAt(i));
        };
        platform::SceneManager& scenes = platform::Engine::Current().Scenes();
        for (const platform::Scene* scene : {&scenes.ActiveScene(), &scenes.KeptScene()})
            for (std::size_t i = 0; i < scene->RootCount(); ++i) walk(walk, scene->RootAt(i));
    }
    long Of(const std::type_info* type) const {
        const auto at = Find(type);
        return at != counts_.end() && at->first == type ? at->second : 0;
    }
    bool Empty() const { return counts_.empty(); }
    // Each type counted more here than in `before`: "GameObject 3->5 Button 1->2".
    std::string GrownSince(const LiveByType& before) const {
        std::string grown;
        for (const auto& [type, count] : counts_) {
            if (count <= before.Of(type)) continue;
            grown += " " + (type ? platform::ShortTypeName(*type) : std::string("GameObject")) + " " +
                     std::to_string(before.Of(type)) + "->" + std::to_string(count);
        }
        return grown;
    }

private:
    static constexpr std::size_t kRoom = 1024;
    using Entry = std::pair<const std::type_info*, long>;
    std::vector<Entry>::const_iterator Find(const std::type_info* type) const {
        return std::lower_bound(counts_.begin(), counts_.end(), type,
                                [](const Entry& entry, const std::type_info* key) { return std::less<>{}(entry.first, key); });
    }
    void Add(const std::type_info* type) {
        auto at = counts_.begin() + (Find(type) - counts_.cbegin());
        if (at != counts_.end() && at->first == type)
            ++at->second;
        else
            counts_.insert(at, {type, 1});
    }
    std::vector<Entry> counts_;
};

// The span at the end of each game hour over which its heap floor is taken.
constexpr double kFloorSpanSeconds = 600;

// The screen parts (the scene and each dialog type, "Main", "ShopDialog") shown so far, and when
// the latest new one first showed.
class ScreenParts {
public:
    ScreenParts() { screen_.reserve(256); }
    void Look(double gameSeconds) {
        std::string screen = playthrough::ScreenName();  // "Main: GemUI+GoldUI+HomeUI", "Main: -"
        if (screen == screen_) return;
        screen_ = std::move(screen);
        std::size_t from = 0;
        while (from < screen_.size()) {
            std::size_t to = screen_.find_first_of(":+", from);
            if (to == std::string::npos) to = screen_.size();
            std::string part = screen_.substr(from, to - from);
            part.erase(0, part.find_first_not_of(' '));
            if (!part.empty() && part != "-" && seen_.insert(part).second) {
                lastNewAt_ = gameSeconds;
                lastNew_ = part;
            }
            from = to + 1;
        }
    }
    std::size_t Count() const { return seen_.size(); }
    double LastNewAt() const { return lastNewAt_; }
    const std::string& LastNew() const { return lastNew_; }

private:
    std::string screen_;
    std::set<std::string> seen_;
    double lastNewAt_ = 0;
    std::string lastNew_;
};

// CARDGAME_ENDURANCE_STOP_AT_FRAME, 0 when unset.
std::uint64_t StopAtFrame() {
    const char* text = std::getenv("CARDGAME_ENDURANCE_STOP_AT_FRAME");
    return text ? std::strtoull(text, nullptr, 10) : 0;
}

struct HourSample {
    double rss = 0, heap = 0;
    double heapFloor = 0;  // the least heap in use over the hour's last kFloorSpanSeconds
    std::uint64_t floorFrame = 0;  // the frame at which it was reached
};

void BM_EnduranceEightGameHours(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench-endurance-" + std::to_string(::getpid()));
    const std::size_t hours = GameHours();
    std::vector<HourSample> byHour;  // [h - 1]: once game hour h was played
    byHour.reserve(hours + 1);
    playthrough::Summary summary;
    ScreenParts parts;
    LiveByType firstLive, lastLive;  // at game hour 1 and at the latest
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        playthrough::Options options;
        options.seed = 1;
        options.dataDir = folder;
        options.gameSeconds = static_cast<double>(hours) * 3600.0;
        options.storedInts["CountPlayMiniGame"] = 3;
        // ... who has bought the pack after which the game asks once for a rating, and who tries
        // what is new first: every screen shows in hour 1 (else the rating popup first showed in
        // hour 7, a battle's victory in hour 3), so that hour 1 holds what later hours hold.
        options.storedInts["IndexItemBought"] = 1;
        options.novelWeight = 3;
        options.distinctWarnings = true;  // the same few warnings repeat all along
        options.listAll = false;          // the summary's lists would be measured with the game
        double floor = 1e300;
        std::uint64_t frame = 0, floorFrame = 0;
        const std::uint64_t stopAt = StopAtFrame();
        options.afterFrame = [&, stopAt](double gameSeconds) {
            ++frame;
            if (frame == stopAt) {
                std::fprintf(stderr, "stopped at frame %llu (game second %.1f), heap %.3f MB\n",
                             static_cast<unsigned long long>(frame), gameSeconds, HeapInUseMegabytes());
                std::fflush(stderr);
                ::usleep(300000);  // lets a heap profiler's writer flush what it has buffered
                ::_exit(0);        // no destructors: what is live now stays reported as live
            }
            parts.Look(gameSeconds);
            const double heap = HeapInUseMegabytes();
            const double hourEnd = 3600.0 * static_cast<double>(byHour.size() + 1);
            if (gameSeconds >= hourEnd - kFloorSpanSeconds && heap < floor) {
                floor = heap;
                floorFrame = frame;
            }
            if (gameSeconds >= hourEnd) {
                (firstLive.Empty() ? firstLive : lastLive).Count();
                byHour.push_back({StatusMegabytes("VmRSS"), heap, floor, floorFrame});
                floor = 1e300;
            }
        };
        summary = playthrough::Run(options);
    }
    std::filesystem::remove_all(folder);

    std::string label = "MB by game hour (RSS/heap at the hour mark/heap floor of its last 10 min):";
    for (const HourSample& sample : byHour) {
        char figure[48];
        std::snprintf(figure, sizeof figure, " %.1f/%.1f/%.2f", sample.rss, sample.heap, sample.heapFloor);
        label += figure;
    }
    if (parts.LastNewAt() >= 3600.0 - kFloorSpanSeconds)
        label += "; not comparable: " + parts.LastNew() + " first showed within or after hour 1's span";
    if (!summary.failure.empty()) label += "; stopped: " + summary.failure;
    state.SetLabel(label);
    std::fprintf(stderr, "%zu screen parts shown, the last new one (%s) first at game second %.0f\n", parts.Count(),
                 parts.LastNew().c_str(), parts.LastNewAt());
    std::fprintf(stderr, "heap floor by game hour (MB at frame):");
    for (const HourSample& sample : byHour)
        std::fprintf(stderr, " %.3f@%llu", sample.heapFloor, static_cast<unsigned long long>(sample.floorFrame));
    std::fprintf(stderr, "\n");
    // What the scenes hold more of at the last hour than at hour 1.
    if (byHour.size() >= 2) {
        const std::string grown = lastLive.GrownSince(firstLive);
        std::fprintf(stderr, "live objects grown from game hour 1 to %zu:%s\n", byHour.size(), grown.empty() ? " none" : grown.c_str());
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
    state.counters["last_new_screen_part_s"] = parts.LastNewAt();
    state.counters["thread_caches"] = ThreadCachesOff() ? 0 : 1;
    state.counters["errors"] = static_cast<double>(summary.errors.size());
    state.counters["presses"] = summary.presses;
    state.counters["battles"] = summary.battlesFought;
    state.counters["battles_won"] = summary.battlesWon;
    state.counters["screens"] = static_cast<double>(summary.screensVisited.size());
    state.counters["distinct_warnings"] = static_cast<double>(summary.warnings.size() + summary.warningsNotListed);
    state.counters["game_hours"] = summary.gameSeconds / 3600.0;
    state.counters["game_s_per_wall_s"] = summary.wallSeconds > 0 ? summary.gameSeconds / summary.wallSeconds : 0;
    if (!summary.failure.empty()) state.SkipWithError(("the playthrough stopped: " + summary.failure).c_str());
}
BENCHMARK(BM_EnduranceEightGameHours)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
