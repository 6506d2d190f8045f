/*
 * Compares two searches over one shared set of random records, so both totals describe the same
 * data. Update starts a run and logs it, and Measure builds the records and passes each search to
 * one timing lambda. The pointers found lead into the caller's vector and hold only while it is
 * neither resized nor destroyed.
 */
#include "home/settings/performance_test.h"

#if CARDGAME_DEVELOPER

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/developer_only.h"
#include "platform/log.h"

CARDGAME_DEVELOPER_ONLY(list_search_measurement)

void PerformanceTest::Update() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::Space)) return;
    const auto [sequential, parallel] = Measure();
    platform::Log::Info("[PerformanceTest] find-all x1000: " + std::to_string(sequential) + " ms");
    platform::Log::Info("[PerformanceTest] parallel query x1000: " + std::to_string(parallel) + " ms");
}

std::vector<const CardPackUI*> PerformanceTest::FindSpecial(const std::vector<CardPackUI>& records) {
    std::vector<const CardPackUI*> found;
    for (const CardPackUI& r : records)
        if (r.isSpecial) found.push_back(&r);
    return found;
}

std::vector<const CardPackUI*> PerformanceTest::FindSpecialParallel(const std::vector<CardPackUI>& records) {
    // hardware_concurrency may return 0 when the count is unknown, so the result is kept between 1
    // and 8.
    const std::size_t parts = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    // Rounds up so that no tail is lost: 10 records in 8 parts give a step of 2 and five jobs.
    // With no records the step is 0, but the loop below never starts.
    const std::size_t step = (records.size() + parts - 1) / parts;
    std::vector<std::future<std::vector<const CardPackUI*>>> jobs;
    for (std::size_t begin = 0; begin < records.size(); begin += step) {
        const std::size_t end = std::min(records.size(), begin + step);
        jobs.push_back(std::async(std::launch::async, [&records, begin, end] {
            std::vector<const CardPackUI*> part;
            for (std::size_t i = begin; i < end; ++i)
                if (records[i].isSpecial) part.push_back(&records[i]);
            return part;
        }));
    }
    std::vector<const CardPackUI*> found;
    // Joining in launch order keeps the records in the same order as FindSpecial, and get() waits
    // for each job while `records` is still alive.
    for (auto& job : jobs) {
        auto part = job.get();
        found.insert(found.end(), part.begin(), part.end());
    }
    return found;
}

std::pair<double, double> PerformanceTest::Measure(int repeats) {
    platform::Random& random = platform::Engine::Current().Random();
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    std::vector<CardPackUI> records(static_cast<std::size_t>(std::max(count, 0)));
    for (CardPackUI& r : records) {
        r.isSpecial = random.Range(0, 2) == 1;
        r.isBought = random.Range(0, 2) == 1;
        r.interactable = random.Range(0, 2) == 1;
    }
    if (isSort)
        std::stable_sort(records.begin(), records.end(), [](const CardPackUI& a, const CardPackUI& b) { return !a.isSpecial && b.isSpecial; });
    using Clock = std::chrono::steady_clock;
    auto time = [&](auto&& search) {
        const auto start = Clock::now();
        for (int i = 0; i < repeats; ++i) (void)search(records);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const double sequential = time(FindSpecial);
    const double parallel = time(FindSpecialParallel);
    return {sequential, parallel};
}

#endif
