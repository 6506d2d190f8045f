// Whole tournament battles headless, as fast as the engine steps: 100 seeded battles (rows in
// turn, decks of three to six cards) from the deck builder's fight to the battle's release, played
// by the seeded agent through real input at 60 frames a second of game time. Reports the wall time
// of one battle and the game seconds simulated per wall second. Target: a whole battle under 50 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "../tests/support/headless_battle.h"
#include "platform/log.h"

namespace {

void BM_HeadlessBattle(benchmark::State& state) {
    platform::Engine engine(headless_battle::Scene::Options(1));
    headless_battle::Scene scene(engine, 1);
    std::vector<std::vector<headless_battle::CardPtr>> decks;
    for (int32_t rarity = 0; rarity < 4; ++rarity) {
        std::vector<headless_battle::CardPtr> deck;
        for (const auto& card : scene.Catalogue()) {
            if (card->Rarity == rarity && deck.size() < static_cast<size_t>(3 + rarity)) deck.push_back(card->Clone());
        }
        decks.push_back(deck);
    }
    double gameSeconds = 0;
    int battles = 0, unfinished = 0;
    for (auto _ : state) {
        const int n = battles++;
        scene.SetCounters(1 + n % static_cast<int>(scene.rowCount), n % 5 - 2);
        const headless_battle::Outcome outcome = scene.Play(decks[static_cast<size_t>(n) % decks.size()], 600.0);
        gameSeconds += outcome.gameSeconds;
        unfinished += !outcome.finished;
    }
    state.counters["game_s_per_battle"] = benchmark::Counter(gameSeconds / battles);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["unfinished"] = unfinished;
}
BENCHMARK(BM_HeadlessBattle)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
