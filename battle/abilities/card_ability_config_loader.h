// CardAbilityConfigLoader: reads the ability asset (SO_CardAbility) from the CSV tables shipped in
// data/battle/, checks every row against the card catalogue, and hands back the asset or one error.
//
//   platform::Result<std::shared_ptr<SO_CardAbility>> asset =
//       CardAbilityConfigLoader::Load(dataRoot / "battle", *cards.dataCardStatsSO);
//   platform::Status ok = CardAbilityConfigLoader::Check(dataRoot);   // --check-data
//
// The tables (a header row naming the columns, any column order):
//   card_abilities.csv     ID,NameID,Class,EAbility,ValueType,Value,TargetType,EAction,ActionPercent,
//                          ActionDuration        one row per ability; the rows of one card form its
//                                                entry, in table order
//   vfx_ultimates.csv      ECardClass,EtypeAttack,duration,speed,VfxAttack,VfxImpact   one row per class
//   show_card_actions.csv  Class,index,template  one row per Ultimate card of a class, index 0, 1, ...
//                                                in catalogue order of the class's Ultimate cards
// Enumerations are written by name ("Shield", "Defend", "Water") or number.
//
// Nothing is half-read: a missing file or column, a malformed or out-of-range cell, a card the
// catalogue lacks or whose class or name differs, a kind that cannot act on its target, a target
// "the other card" on a trigger that has none, a class given twice, or a class whose timelines do
// not match its Ultimate cards fails the whole load with one message naming file, line and field:
//   ".../card_abilities.csv:7: field 'TargetType': 'Shield' acts only on target 0 (self)"
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "battle/abilities/so_card_ability.h"
#include "cards/catalogue/data_card_stats_so.h"
#include "platform/result.h"

class CardAbilityConfigLoader {
public:
    static constexpr const char* kAbilitiesFile = "card_abilities.csv";
    static constexpr const char* kUltimatesFile = "vfx_ultimates.csv";
    static constexpr const char* kShowCardActionsFile = "show_card_actions.csv";

    // Reads and checks the three tables in `folder` (the game's data/battle) against `catalogue`.
    [[nodiscard]] static platform::Result<std::shared_ptr<SO_CardAbility>> Load(const std::filesystem::path& folder,
                                                                               const DataCardStatsSO& catalogue);

    // The same from texts in memory; `folder` only names the files in messages.
    [[nodiscard]] static platform::Result<std::shared_ptr<SO_CardAbility>> LoadFromTexts(
        std::string_view abilities, std::string_view ultimates, std::string_view showCardActions,
        const DataCardStatsSO& catalogue, const std::filesystem::path& folder);

    // The data check of the app: reads the card tables of `dataRoot`/cards and then the ability
    // tables of `dataRoot`/battle; Ok when both load.
    [[nodiscard]] static platform::Status Check(const std::filesystem::path& dataRoot);
};
