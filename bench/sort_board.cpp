// Generating sort boards: 10,000 boards per iteration from the shipped tables and catalogue,
// levels 1 to 100 in turn (easy, normal and hard rows), one rules stream. The figure that
// matters is the cost per board (the counter "per_board"): the sort game generates one board at
// the start of a level, inside one frame.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "cards/catalogue/card_config_loader.h"
#include "minigames/mini_game_level_loader.h"
#include "minigames/sort/sort_board_generator.h"
#include "minigames/sort/sort_difficulty_draws.h"
#include "platform/asset_root.h"

namespace {

constexpr int kBoards = 10000;

void BM_Generate10000SortBoards(benchmark::State& state) {
    auto cards = CardConfigLoader::Load(platform::AssetRoot::Resolve("data/cards"));
    auto tables = MiniGameLevelLoader::Load(platform::AssetRoot::Resolve("data/minigames"));
    if (!cards || !tables) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    const auto& catalogue = cards->dataCardStatsSO->DataStatsBase;
    platform::Random rules(20240611);
    size_t cardsDealt = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBoards; ++i) {
            SortDifficultyDraws draws(tables->sortCard.GetDataLevel(1 + i % 100), rules);
            std::optional<SortBoard> board = SortBoardGenerator::Generate(catalogue, draws, rules);
            if (board) {
                for (const auto& stack : board->stacks) cardsDealt += stack.size();
            }
            benchmark::DoNotOptimize(board);
        }
    }
    state.counters["per_board"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBoards,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cards_per_board"] =
        static_cast<double>(cardsDealt) / (static_cast<double>(state.iterations()) * kBoards);
}
BENCHMARK(BM_Generate10000SortBoards)->Unit(benchmark::kMillisecond);

}  // namespace
