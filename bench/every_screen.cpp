// Every screen the gallery draws (tests/gallery/pages), one benchmark each: the page built as the
// gallery builds it (fresh engine and data folder, the icon table, card portraits and emoji
// pictures installed), stepped through its own settling frames, then each iteration is one engine
// step with its draw, offscreen with SDL's software renderer at 540 x 960. Reports each screen's
// median frame and, at the end, every screen by median with the slowest named. Target: every
// screen's median under 2 ms.
//
//     bench_every_screen [--benchmark_filter=12-home]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gallery/gallery_page.h"
#include "platform/asset_root.h"
#include "offscreen.h"
#include "platform/engine.h"
#include "platform/scoped_data_folder.h"
#include "platform/sdl/render_session.h"
#include "quiet_log.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr std::uint32_t kSeed = 20240611;  // the gallery's own seed

std::vector<std::pair<std::string, double>>& Medians() {
    static std::vector<std::pair<std::string, double>> medians;
    return medians;
}

void BM_Screen(benchmark::State& state, const gallery::Page& page) {
    bench::QuietLog quiet;
    platform::ScopedDataFolder data;
    platform::Engine::Options engineOptions;
    engineOptions.seed = kSeed;
    platform::Engine engine(std::move(engineOptions));
    const gallery::PageStage stage = gallery::PreparePage();
    if (!stage.error.empty()) state.SkipWithError("the icon table did not load");
    gallery::PageContext context{engine, stage.root, kSeed};
    page.build(context);

    bench::Offscreen target;
    platform::sdl::RenderOptions render;
    render.spritesDirectory = platform::AssetRoot::Resolve("data/sprites").string();
    platform::sdl::RenderSession session(target.renderer, bench::Offscreen::kWidth, bench::Offscreen::kHeight,
                                         render,
                                         target.surface);
    for (int i = 0; i < std::max(page.frames, 1); ++i) engine.Step(kFrame);
    bench::SaveFrame("every_screen_" + page.file);

    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(kFrame);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        frames.push_back(took.count() * 1000.0);
    }
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    const double median = frames[frames.size() / 2];
    state.counters["median_ms"] = median;
    bench::CountDrawn(state);
    Medians().emplace_back(page.file, median);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const gallery::Page& page : gallery::PageRegistry::All()) {
        benchmark::RegisterBenchmark(("BM_Screen/" + page.file).c_str(),
                                     [&page](benchmark::State& state) { BM_Screen(state, page); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(120);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::vector<std::pair<std::string, double>> medians = Medians();
    if (medians.empty()) return 0;
    std::sort(medians.begin(), medians.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::printf("\nMedian frame by screen, slowest first (target: every screen under 2 ms):\n");
    for (const auto& [file, median] : medians) std::printf("  %-28s %7.3f ms\n", file.c_str(), median);
    std::printf("slowest: %s %.3f ms\n", medians.front().first.c_str(), medians.front().second);
    return 0;
}
