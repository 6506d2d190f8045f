// The game's start-up for the program: the shipped tables are read before anything of the game
// is made, then the two scenes are installed on the engine and the splash scene loads.
//
//   std::optional<ShippedTables> tables = LoadShippedTablesOrReport();   // prints the one error
//   if (!tables) return 1;
//   GameStartUp game(std::move(*tables));   // made before the engine, so it outlives its scenes
//   platform::Engine engine(...);
//   StartGame(engine, game, /*fixedStep=*/frames || seconds);
#pragma once

#include <optional>

#include "home/startup/game_start_up.h"
#include "home/startup/shipped_tables.h"
#include "platform/engine.h"

// Every shipped table, or none after one line on stderr naming the file, line and field.
std::optional<ShippedTables> LoadShippedTablesOrReport();

// Installs the scenes and loads the splash; `fixedStep` for runs stepped on a fixed frame (their
// outside services are settled every frame, so the run repeats).
void StartGame(platform::Engine& engine, GameStartUp& game, bool fixedStep);
