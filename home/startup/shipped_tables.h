// ShippedTables: every table the game ships, read and checked once before anything of the game is
// made: the card catalogue and pack tables, the battle abilities, the mini-game levels, the kit's
// settings, the remote defaults, the offers and the tables of the home features and the puzzles.
// Which tables, and how each is read, is the one list of home/startup/shipped_table_registry.h.
//
//   platform::Result<ShippedTables> tables = ShippedTables::Load(platform::AssetRoot::Path());
//   if (!tables) { std::cerr << tables.error().message; return 1; }   // file, line and field
//
// The first problem found stops the load: a missing asset folder (CARDGAME_ASSETS pointing
// nowhere), a missing or empty file, a bad row. Nothing is half-read.
#pragma once

#include <filesystem>
#include <memory>

#include "battle/tournament/config_game_battle_so_excel.h"

#include "battle/abilities/so_card_ability.h"
#include "cards/catalogue/card_config_loader.h"
#include "framework/ui/icon_table.h"
#include "home/daily_login/so_daily_login.h"
#include "home/combo/combo_table.h"
#include "home/rewards/offer_catalogue.h"
#include "home/quests/so_daily_quest.h"
#include "home/spin/so_spin_data.h"
#include "minigames/mini_game_level_loader.h"
#include "minigames/tile_match/tile_match_level_loader.h"
#include "platform/result.h"
#include "services/data/sdk_settings.h"
#include "services/remote/remote_config_default_settings.h"

struct ShippedTables {
    CardConfigAssets cards;
    std::shared_ptr<SO_CardAbility> abilities;
    std::shared_ptr<const ConfigGameBattleSOExcel> battleRows;
    MiniGameLevelTables levels;
    TileMatchTables tileMatch;
    std::shared_ptr<const SdkSettings> kitSettings;
    std::shared_ptr<const RemoteConfigDefaultSettings> remoteDefaults;
    std::shared_ptr<const OfferCatalogue> offers;
    std::shared_ptr<const SO_DailyLogin> dailyLogin;
    std::shared_ptr<SO_DailyQuest> dailyQuests, noelQuests;
    std::vector<_Games::KorScripts::Combo::ComboItem> combos;  // the daily combos, special last
    std::shared_ptr<SO_SpinData> spin;
    std::shared_ptr<const IconTable> icons;  // installed once the engine stands (IconTable::Install)

    // Reads everything below `assetRoot` (the folder holding data/).
    [[nodiscard]] static platform::Result<ShippedTables> Load(const std::filesystem::path& assetRoot);
};
