#include "home/startup/shipped_tables.h"

#include "battle/battle_rows_loader.h"

#include <system_error>

#include "battle/card_ability_config_loader.h"
#include "home/quests/quest_table_loader.h"

platform::Result<ShippedTables> ShippedTables::Load(const std::filesystem::path& assetRoot) {
    std::error_code ec;
    const std::filesystem::path data = assetRoot / "data";
    if (!std::filesystem::is_directory(data, ec)) {
        return platform::Error{platform::ErrorCode::NotFound,
                               "the game's data folder " + data.string() +
                                   " does not exist (set CARDGAME_ASSETS to the folder that holds data/)"};
    }
    ShippedTables tables;
    platform::Result<CardConfigAssets> cards = CardConfigLoader::Load(data / "cards");
    if (!cards) return cards.error();
    tables.cards = *cards;
    auto abilities = CardAbilityConfigLoader::Load(data / "battle", *tables.cards.dataCardStatsSO);
    if (!abilities) return abilities.error();
    tables.abilities = *abilities;
    auto rows = BattleRowsLoader::Load(data / "battle");
    if (!rows) return rows.error();
    tables.battleRows = *rows;
    auto levels = MiniGameLevelLoader::Load(data / MiniGameLevelLoader::kFolder);
    if (!levels) return levels.error();
    tables.levels = *levels;
    auto tileMatch = TileMatchLevelLoader::Load(data / TileMatchLevelLoader::kFolder);
    if (!tileMatch) return tileMatch.error();
    tables.tileMatch = *tileMatch;
    auto kit = SdkSettings::LoadFromFile(assetRoot / SdkSettings::kDefaultPath);
    if (!kit) return kit.error();
    tables.kitSettings = std::make_shared<const SdkSettings>(*kit);
    auto remote = RemoteConfigDefaultSettings::LoadFromFile(assetRoot / RemoteConfigDefaultSettings::kDefaultPath);
    if (!remote) return remote.error();
    tables.remoteDefaults = std::make_shared<const RemoteConfigDefaultSettings>(*remote);
    auto offers = OfferCatalogue::Load(data / OfferCatalogue::kFolder);
    if (!offers) return offers.error();
    tables.offers = std::make_shared<const OfferCatalogue>(*offers);
    auto dailyLogin = SO_DailyLogin::Load(data / SO_DailyLogin::kFolder);
    if (!dailyLogin) return dailyLogin.error();
    tables.dailyLogin = std::make_shared<const SO_DailyLogin>(*dailyLogin);
    auto daily = QuestTableLoader::Load(data / QuestTableLoader::kFolder, QuestTableLoader::kDailyFile);
    if (!daily) return daily.error();
    tables.dailyQuests = std::make_shared<SO_DailyQuest>(*daily);
    auto noel = QuestTableLoader::Load(data / QuestTableLoader::kFolder, QuestTableLoader::kNoelFile);
    if (!noel) return noel.error();
    tables.noelQuests = std::make_shared<SO_DailyQuest>(*noel);
    auto combos = _Games::KorScripts::Combo::ComboTable::Load(data / _Games::KorScripts::Combo::ComboTable::kFolder);
    if (!combos) return combos.error();
    tables.combos = *combos;
    auto spin = SO_SpinData::Load(data / SO_SpinData::kFolder);
    if (!spin) return spin.error();
    tables.spin = std::make_shared<SO_SpinData>(*spin);
    return tables;
}
