// One frame of a tournament battle in flight, drawn offscreen with SDL's software renderer at
// 540 x 960: the shipped tables, templates and pictures (icons, card portraits), the deck
// builder's fight with four cards, played by the seeded agent through real input past the initial
// choice to the first exchange (the player's card lunging), then 5 s of game time of the battle
// going on, the agent still playing. Each iteration is one engine step with its draw (the agent's
// choice of a press, before the step, is not timed). Target: under 4 ms per frame.

#include <benchmark/benchmark.h>

#include <chrono>

#include "../tests/support/headless_battle.h"
#include "framework/ui/icon_table.h"
#include "offscreen.h"
#include "platform/engine.h"
#include "platform/sdl/render_session.h"
#include "quiet_log.h"

namespace {

bool InFlight(const GameBattle* b) {
    return b && (b->battleState == EBattleState::Start || b->battleState == EBattleState::Playing ||
                 b->battleState == EBattleState::ChooseCardGameplay || b->battleState == EBattleState::None);
}

void BM_BattleFrame(benchmark::State& state) {
    bench::QuietLog quiet;
    platform::Engine engine(headless_battle::Scene::Options(1));
    if (!IconTable::InstallShipped().ok()) state.SkipWithError("the icon table did not load");
    headless_battle::Scene scene(engine, 1);
    bench::Offscreen target;
    platform::sdl::RenderOptions render;
    render.spritesDirectory = platform::AssetRoot::Resolve("data/sprites").string();
    platform::sdl::RenderSession session(target.renderer, bench::Offscreen::kWidth, bench::Offscreen::kHeight,
                                         render,
                                         target.surface);
    std::vector<headless_battle::CardPtr> deck;
    for (const auto& card : scene.Catalogue()) {
        if (card->Rarity == 3 && deck.size() < 4) deck.push_back(card->Clone());
    }
    scene.SetCounters(3, 0);
    scene.Fight(deck);
    const bool exchanging = scene.PlayUntil(
        [&] {
            const GameBattle* b = scene.manager->gameBattle.Get();
            return b && b->isTurnPlayer && b->battleState == EBattleState::Playing;
        },
        60);
    if (!exchanging) state.SkipWithError("the battle did not reach its first exchange");
    scene.StepFor(0.12);
    bench::SaveFrame("battle_frame");

    for (auto _ : state) {
        scene.agent.Act(scene.manager->gameBattle.Get());
        const auto start = std::chrono::steady_clock::now();
        engine.Step(headless_battle::Scene::kFrame);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    bench::CountDrawn(state);
    bench::SaveFrame("battle_frame_last");
    if (!InFlight(scene.manager->gameBattle.Get())) state.SkipWithError("the battle ended while it was timed");
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->UseManualTime();

}  // namespace
