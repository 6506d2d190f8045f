// BattleRowsLoader: reads the battle rows (data/battle/battle_rows.csv) into the battle
// configuration asset and refuses a table the tournament cannot play, with one message naming
// the file, line and field:
//
//   platform::Result<std::shared_ptr<ConfigGameBattleSOExcel>> rows =
//       BattleRowsLoader::Load(dataRoot / "battle");
//
// The table: TimePlay,DefineWinLose,Score,Gold,Gem, one row per play number. TimePlay runs 1, 2,
// ..., N in table order with N at least kMinRows: the battles after the first N cycle through the
// rows from kReplayFrom up to N, so a shorter table (or a gap) would leave battles without a row
// and with an empty opponent. DefineWinLose is 0 or 1; Score, Gold and Gem are 0 or more.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "battle/tournament/config_game_battle_so_excel.h"
#include "platform/result.h"

class BattleRowsLoader {
public:
    static constexpr const char* kRowsFile = "battle_rows.csv";
    // The play number later battles wrap back to (CurrLevelBattlePVP's start).
    static constexpr int32_t kReplayFrom = 15;
    static constexpr int32_t kMinRows = kReplayFrom;

    // Reads and checks `folder`/battle_rows.csv (the game's data/battle).
    [[nodiscard]] static platform::Result<std::shared_ptr<ConfigGameBattleSOExcel>> Load(
        const std::filesystem::path& folder);
    // The same from a text; `file` only names the table in messages.
    [[nodiscard]] static platform::Result<std::shared_ptr<ConfigGameBattleSOExcel>> LoadFromText(
        std::string_view text, const std::filesystem::path& file);
};
