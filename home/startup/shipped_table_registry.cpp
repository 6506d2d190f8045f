/*
 * Pairs each table name with the function that reads it, so that start-up and the data check can
 * share one list. A read function calls a loader and passes its Result through Keep, Shared or
 * Only, which store the value in a ShippedTables slot or drop it, and turn the outcome into a
 * Status. The order of kEntries is the read order, and it matters: some functions use the card
 * stats that ReadCards has left in the same ShippedTables. CheckShippedTables walks the whole list
 * and collects failures instead of stopping at the first.
 */
#include "home/startup/shipped_table_registry.h"

#include <ostream>

#include "battle/tournament/battle_rows_loader.h"
#include "battle/abilities/card_ability_config_loader.h"
#include "battle/leaderboard/reward_point_loader.h"
#include "framework/ui/icon_table.h"
#include "home/quests/quest_table_loader.h"
#include "home/startup/shipped_tables.h"
#include "platform/ui/theme.h"

namespace {

using Entry = ShippedTableEntry;
using AtStartUp = ShippedTableEntry::AtStartUp;
namespace fs = std::filesystem;

// The kit settings, remote defaults, theme and icons do not go through this: their default paths
// are joined to the asset root itself.
fs::path Data(const fs::path& assetRoot) { return assetRoot / "data"; }

// Keeps a loaded value in `slot`, or hands back the loader's error.
template <typename T, typename Slot>
platform::Status Keep(platform::Result<T> loaded, Slot& slot) {
    // The slot is written only on success, so after a failure it keeps what it held. Slot is a
    // template parameter of its own, so the loaded type only has to be assignable to it.
    if (!loaded) return loaded.error();
    slot = std::move(*loaded);
    return platform::Status::Ok();
}

// Moves the value into a shared object that its holders can read but not change. Overload
// resolution picks this one from the slot: for `offers`, a shared_ptr<const OfferCatalogue>, T is
// OfferCatalogue in both arguments, while the overload below would deduce const OfferCatalogue
// from the slot and drop out.
template <typename T>
platform::Status Shared(platform::Result<T> loaded, std::shared_ptr<const T>& slot) {
    if (!loaded) return loaded.error();
    slot = std::make_shared<const T>(std::move(*loaded));
    return platform::Status::Ok();
}

// The same for slots whose holders may change the object, such as `spin` and the two quest tables.
// Making such a field const in ShippedTables switches its read function to the overload above
// without an edit there.
template <typename T>
platform::Status Shared(platform::Result<T> loaded, std::shared_ptr<T>& slot) {
    if (!loaded) return loaded.error();
    slot = std::make_shared<T>(std::move(*loaded));
    return platform::Status::Ok();
}

// Keeps the outcome and drops the value, for tables that have no field in ShippedTables. Their
// read functions leave the ShippedTables parameter unnamed for the same reason.
template <typename T>
platform::Status Only(const platform::Result<T>& loaded) {
    return loaded ? platform::Status::Ok() : platform::Status(loaded.error());
}

platform::Status ReadCards(const fs::path& root, ShippedTables& into) {
    return Keep(CardConfigLoader::Load(Data(root) / "cards"), into.cards);
}
platform::Status ReadAbilities(const fs::path& root, ShippedTables& into) {
    // Dereferences the card stats, so it must run after ReadCards has succeeded on the same
    // ShippedTables. That is why its entry names the card tables in `needs`.
    return Keep(CardAbilityConfigLoader::Load(Data(root) / "battle", *into.cards.dataCardStatsSO), into.abilities);
}
platform::Status ReadBattleRows(const fs::path& root, ShippedTables& into) {
    auto rows = BattleRowsLoader::Load(Data(root) / "battle");
    if (!rows) return rows.error();
    // The loaded value can be assigned to the shared_ptr slot as it is, so it does not go through
    // Shared, which would wrap it a second time.
    into.battleRows = *rows;
    return platform::Status::Ok();
}
// The track screen reads its own table and falls back to the built-in milestones.
platform::Status ReadRewardTrack(const fs::path& root, ShippedTables&) {
    return Only(RewardPointLoader::Load(Data(root) / "battle"));
}
platform::Status ReadLevels(const fs::path& root, ShippedTables& into) {
    return Keep(MiniGameLevelLoader::Load(Data(root) / MiniGameLevelLoader::kFolder), into.levels);
}
// Beyond the read: the catalogue can deal every level.
platform::Status CheckLevelsDeal(const fs::path& root, const ShippedTables& read) {
    // ReadLevels does not touch the cards; it is this check that makes the entry need them. It is
    // given the data folder, not the level folder, and takes the tables as const, so it can only
    // report.
    return MiniGameLevelLoader::Check(Data(root), read.cards.dataCardStatsSO->DataStatsBase);
}
platform::Status ReadTileMatch(const fs::path& root, ShippedTables& into) {
    return Keep(TileMatchLevelLoader::Load(Data(root) / TileMatchLevelLoader::kFolder), into.tileMatch);
}
platform::Status ReadKitSettings(const fs::path& root, ShippedTables& into) {
    return Shared(SdkSettings::LoadFromFile(root / SdkSettings::kDefaultPath), into.kitSettings);
}
platform::Status ReadRemoteDefaults(const fs::path& root, ShippedTables& into) {
    return Shared(RemoteConfigDefaultSettings::LoadFromFile(root / RemoteConfigDefaultSettings::kDefaultPath),
                  into.remoteDefaults);
}
platform::Status ReadOffers(const fs::path& root, ShippedTables& into) {
    return Shared(OfferCatalogue::Load(Data(root) / OfferCatalogue::kFolder), into.offers);
}
platform::Status ReadDailyLogin(const fs::path& root, ShippedTables& into) {
    return Shared(SO_DailyLogin::Load(Data(root) / SO_DailyLogin::kFolder), into.dailyLogin);
}
platform::Status ReadDailyQuests(const fs::path& root, ShippedTables& into) {
    // Both quest tables come from one folder through one loader. Only the file name and the slot
    // differ, so the two must be kept in matching pairs.
    return Shared(QuestTableLoader::Load(Data(root) / QuestTableLoader::kFolder, QuestTableLoader::kDailyFile),
                  into.dailyQuests);
}
platform::Status ReadNoelQuests(const fs::path& root, ShippedTables& into) {
    return Shared(QuestTableLoader::Load(Data(root) / QuestTableLoader::kFolder, QuestTableLoader::kNoelFile),
                  into.noelQuests);
}
platform::Status ReadCombos(const fs::path& root, ShippedTables& into) {
    using _Games::KorScripts::Combo::ComboTable;
    return Keep(ComboTable::Load(Data(root) / ComboTable::kFolder), into.combos);
}
platform::Status ReadSpin(const fs::path& root, ShippedTables& into) {
    return Shared(SO_SpinData::Load(Data(root) / SO_SpinData::kFolder), into.spin);
}
// The theme falls back to the built-in look (with a warning) where it is first used.
platform::Status ReadTheme(const fs::path& root, ShippedTables&) {
    return Only(platform::ui::Theme::LoadFromFile(root / platform::ui::Theme::kDefaultPath));
}
// Read here so a bad one stops start-up before the player's folder is touched; the program
// installs this copy once the engine stands.
platform::Status ReadIcons(const fs::path& root, ShippedTables& into) {
    return Shared(IconTable::Load(root / IconTable::kDefaultPath), into.icons);
}

// `needs` is compared with entry names by their text, and a name that matches no entry would never
// cause a skip. Sharing one constant keeps the two sides equal.
constexpr std::string_view kCards = "card tables";

const Entry kEntries[] = {
    {kCards, AtStartUp::Required, "", ReadCards, nullptr,
     {"data/cards/catalogue.csv", 3, ",0,1,11,29,0,1", ",9,1,11,29,0,1", "catalogue.csv:3: field 'Rarity'"}},
    {"battle tables", AtStartUp::Required, kCards, ReadAbilities, nullptr,
     {"data/battle/card_abilities.csv", 2, ",Shield,", ",Shout,", "card_abilities.csv:2: field 'EAbility'"}},
    {"battle rows", AtStartUp::Required, "", ReadBattleRows, nullptr,
     {"data/battle/battle_rows.csv", 3, "^2,1,", "2,x,", "battle_rows.csv:3: field 'DefineWinLose'"}},
    {"score reward track", AtStartUp::FallsBack, "", ReadRewardTrack, nullptr,
     {"data/battle/reward_points.csv", 3, ",Gem,", ",Jewel,", "reward_points.csv:3: field 'TypeReward'"}},
    {"mini-game tables", AtStartUp::Required, kCards, ReadLevels, CheckLevelsDeal,
     {"data/minigames/sort_levels.csv", 3, "Level_Easy", "Level_Simple", "sort_levels.csv:3: field 'eLevelType'"}},
    {"tile-match levels", AtStartUp::Required, "", ReadTileMatch, nullptr,
     {"data/minigames/tile_match_levels.csv", 3, ",[0-9 ]*$", ",999", "tile_match_levels.csv:3: field 'covers'"}},
    {"kit settings", AtStartUp::Required, "", ReadKitSettings, nullptr,
     {"data/services/sdk_settings.json", 7, "\"SESSION_TIME_OUT\": 0", "\"SESSION_TIME_OUT\": \"soon\"",
      "sdk_settings.json: SESSION_TIME_OUT"}},
    {"remote defaults", AtStartUp::Required, "", ReadRemoteDefaults, nullptr,
     {"data/services/remote_config_defaults.json", 3, "\"Boolean\"", "\"Flag\"", "remote_config_defaults.json: remoteDefaults[0].type"}},
    {"offer table", AtStartUp::Required, "", ReadOffers, nullptr,
     {"data/home/offers.csv", 2, ",item,", ",gift,", "offers.csv:2: field 'kind'"}},
    {"login calendar", AtStartUp::Required, "", ReadDailyLogin, nullptr,
     {"data/home/daily_login.csv", 4, ",PackCommon,", ",RemoveAd,", "daily_login.csv:4: field 'reward'"}},
    {"daily quest table", AtStartUp::Required, "", ReadDailyQuests, nullptr,
     {"data/home/quests_daily.csv", 2, ",OpenPack,", ",OpenBox,", "quests_daily.csv:2: field 'kind'"}},
    {"seasonal quest table", AtStartUp::Required, "", ReadNoelQuests, nullptr,
     {"data/home/quests_noel.csv", 2, ",OpenPack,", ",OpenBox,", "quests_noel.csv:2: field 'kind'"}},
    {"daily combo table", AtStartUp::Required, "", ReadCombos, nullptr,
     {"data/home/combos.csv", 2, ",Rare,", ",Shiny,", "combos.csv:2: field 'rarity'"}},
    {"spin wheel table", AtStartUp::Required, "", ReadSpin, nullptr,
     {"data/home/spin_wheel.csv", 3, "^Gem,", "RemoveAd,", "spin_wheel.csv:3: field 'type'"}},
    {"ui theme", AtStartUp::FallsBack, "", ReadTheme, nullptr,
     {"data/ui/theme.json", 4, "\"#24306E\"", "\"#24306\"", "theme.json: palette.background_top"}},
    {"icon table", AtStartUp::Required, "", ReadIcons, nullptr,
     {"data/ui/icons.csv", 2, ",🪙,", ",,", "icons.csv:2: field 'emoji'"}},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run, and its length follows the
// number of rows.
std::span<const ShippedTableEntry> ShippedTableRegistry() { return kEntries; }

int CheckShippedTables(const fs::path& assetRoot, std::ostream& out, std::ostream& err) {
    // One set is filled across the whole loop, so later entries find the cards read earlier. It is
    // dropped on return; only the report and the exit status remain.
    ShippedTables read;
    // Views of the names in kEntries, which outlive this call.
    std::vector<std::string_view> bad;
    for (const Entry& entry : ShippedTableRegistry()) {
        // With bad card tables this gives one error line, two skipped lines (the battle tables and
        // the mini-game tables) and exit status 1. A skipped entry is not added to `bad`, so
        // `needs` has to name the table that is read directly, not one that may itself be skipped.
        if (!entry.needs.empty() && std::find(bad.begin(), bad.end(), entry.needs) != bad.end()) {
            // Checked against a bad table: its own error would repeat that table's.
            out << "skipped: " << entry.name << " (checked against the " << entry.needs << ")\n";
            continue;
        }
        platform::Status status = entry.read(assetRoot, read);
        // The check runs only after a good read, and a null pointer means there is none. Its
        // status replaces that of the read, so both kinds of failure are reported in the same way
        // below.
        if (status.ok() && entry.check) status = entry.check(assetRoot, read);
        if (status.ok()) {
            out << "ok: " << entry.name << "\n";
        } else {
            // Recorded so that entries which need this one are skipped. The loop goes on, so one
            // run reports the faults of several tables.
            bad.push_back(entry.name);
            err << "error: " << entry.name << ": " << status.error().message << "\n";
        }
    }
    return bad.empty() ? 0 : 1;
}
