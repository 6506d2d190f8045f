/*
 * Turns a table load failure into one stderr line and an empty result, and brings the game up on
 * an engine.
 */
#include "app/start_game.h"

#include <iostream>

#include "platform/asset_root.h"

std::optional<ShippedTables> LoadShippedTablesOrReport() {
    platform::Result<ShippedTables> tables = ShippedTables::Load(platform::AssetRoot::Path());
    if (!tables) {
        std::cerr << "cardgame: " << tables.error().message << "\n";
        return std::nullopt;
    }
    return std::move(*tables);
}

void StartGame(platform::Engine& engine, GameStartUp& game, bool fixedStep) {
    // Chosen before Install and Start, so the setting is already in place when they run.
    if (fixedStep) GameStartUp::SettleServicesEachFrame(engine);
    game.Install(engine);
    game.Start(engine);
}
