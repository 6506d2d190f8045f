/*
 * Turns three CSV texts into one SO_CardAbility, checking each row as it is read. Load fetches the
 * files, LoadFromTexts runs the three readers in turn on a shared asset, and Check loads the card
 * catalogue first because the readers compare against it. A bad cell raises
 * CheckedCsvTable::Failure, which LoadFromTexts turns into a Parse error, so a partly filled asset
 * is dropped instead of returned.
 */
#include "battle/abilities/card_ability_config_loader.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/e_card_class.h"
#include "cards/catalogue/e_card_rarity.h"
#include "framework/checked_csv_table.h"
#include "platform/asset_root.h"

namespace {

// Scans the catalogue in order, passing over null entries. The pointer is borrowed from the
// catalogue, and null means the id is unknown.
const CardDataSO* FindCard(const DataCardStatsSO& catalogue, std::string_view id) {
    for (const auto& card : catalogue.DataStatsBase) {
        if (card && card->ID == id) return card.get();
    }
    return nullptr;
}

// A number without a name gives "?", so an error message can still be built.
std::string ClassName(int32_t cls) {
    return std::string(Tolm::Utils::EnumUtils::GetName(static_cast<ECardClass>(cls)).value_or("?"));
}

// Which targets each kind acts on; any other pairing would only play a sound.
bool KindActsOnTarget(EAbility kind, int32_t target) {
    // There is no default case: a new kind falls through to false, and its rows are refused until
    // it is listed here.
    switch (kind) {
        case EAbility::Damage:
        case EAbility::Hp:
            return true;
        case EAbility::DoubleAttack:
        case EAbility::Shield:
        case EAbility::Revive:
            return target == 0;
        case EAbility::ReduceAccurate:
            return target == 3;
    }
    return false;
}

// Names the target for the refusal message. Damage and Hp accept every target and so never need
// one, which leaves ReduceAccurate as the one special case.
const char* TargetsOf(EAbility kind) {
    return kind == EAbility::ReduceAccurate ? "target 3 (other board)" : "target 0 (self)";
}

// Checks a row completely before adding it to the asset. The code relies on Fail not returning:
// card is dereferenced straight after the null check.
void ReadAbilities(const CheckedCsvTable& table, const DataCardStatsSO& catalogue, SO_CardAbility& asset) {
    std::map<std::pair<std::string, int32_t>, size_t> entryOf;  // (ID, Class) -> CardAbilities index
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const std::string id = table.Text(r, "ID");
        const CardDataSO* card = FindCard(catalogue, id);
        if (!card) table.Fail(r, "ID", "card " + CSVParser::Quote(id) + " is not in the catalogue");
        const std::string nameId = table.Text(r, "NameID");
        if (nameId != card->NameID) {
            table.Fail(r, "NameID", CSVParser::Quote(nameId) + " but card " + id + " is " + CSVParser::Quote(card->NameID));
        }
        // The lookup matches id and class, so a row of another class would never be found.
        const int32_t cls = static_cast<int32_t>(table.Enum<ECardClass>(r, "Class"));
        if (cls != card->Class) {
            table.Fail(r, "Class", ClassName(cls) + " but card " + id + " is " + ClassName(card->Class));
        }

        DataAbility ability;
        ability.EAbility = table.Enum<EAbility>(r, "EAbility");
        ability.ValueType = table.Int(r, "ValueType", 0, 1);
        // Shares (block, revive, miss chance) are percentages of a whole.
        const bool isShare = ability.EAbility == EAbility::Shield || ability.EAbility == EAbility::Revive ||
                             ability.EAbility == EAbility::ReduceAccurate;
        // The upper bound follows from the kind read above: a Value of 150 is refused for Shield
        // but accepted for Damage.
        ability.Value = table.Real(r, "Value", 0.0f, isShare ? 100.0f : 100000.0f);
        ability.TargetType = table.Int(r, "TargetType", 0, 4);
        if (!KindActsOnTarget(ability.EAbility, ability.TargetType)) {
            table.Fail(r, "TargetType", "'" + std::string(Tolm::Utils::EnumUtils::GetName(ability.EAbility).value_or("")) +
                                            "' acts only on " + TargetsOf(ability.EAbility));
        }
        ability.EAction = table.Enum<EAction>(r, "EAction");
        // Only Damage and Hp can get here with target 4, as KindActsOnTarget has already refused
        // it for the other kinds.
        if (ability.TargetType == 4 &&
            (ability.EAction == EAction::ShowUp || ability.EAction == EAction::Kill || ability.EAction == EAction::Death)) {
            table.Fail(r, "TargetType", "target 4 (the other card) needs trigger Attack or Defend: this trigger has no other card");
        }
        ability.ActionPercent = table.Int(r, "ActionPercent", 0, 100);
        ability.ActionDuration = table.Int(r, "ActionDuration", 0, 1000);

        // The rows of one card need not be adjacent. For rows of cards A, B, A, the third finds
        // index 0 and adds its ability to the first entry.
        const auto key = std::make_pair(id, cls);
        auto found = entryOf.find(key);
        if (found == entryOf.end()) {
            // The size is taken before push_back, so it is the index of the entry about to be
            // added. An index stays valid when the vector reallocates, where a pointer would not.
            found = entryOf.emplace(key, asset.CardAbilities.size()).first;
            asset.CardAbilities.push_back(CardAbility{id, nameId, cls, {}});
        }
        asset.CardAbilities[found->second].dataAbility.push_back(ability);
    }
}

// Refuses a second row for a class because GetVFXUltimate returns the first match, so the later
// row would never be used. A class without a row passes and gets the default record from that
// lookup.
void ReadUltimates(const CheckedCsvTable& table, SO_CardAbility& asset) {
    std::set<int32_t> classes;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        VFXUltimate entry;
        entry.ECardClass = table.Enum<ECardClass>(r, "ECardClass");
        if (!classes.insert(static_cast<int32_t>(entry.ECardClass)).second) {
            table.Fail(r, "ECardClass", ClassName(static_cast<int32_t>(entry.ECardClass)) + " is given twice");
        }
        entry.EtypeAttack = table.Enum<EtypeAttack>(r, "EtypeAttack");
        entry.duration = table.Real(r, "duration", 0.0f, 60.0f);
        entry.speed = table.Real(r, "speed", 0.0f, 1000.0f);
        entry.VfxAttack = table.Text(r, "VfxAttack", true);
        entry.VfxImpact = table.Text(r, "VfxImpact", true);
        asset.vFXUltimates.push_back(std::move(entry));
    }
}

void ReadShowCardActions(const CheckedCsvTable& table, const DataCardStatsSO& catalogue, SO_CardAbility& asset) {
    // One list per class is made up front, so the class number can serve as the index and a class
    // without rows has an empty list.
    asset.showCardActions.assign(static_cast<size_t>(kCardClassCount), TimeLine{});
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const int32_t cls = static_cast<int32_t>(table.Enum<ECardClass>(r, "Class"));
        std::vector<std::string>& list = asset.showCardActions[static_cast<size_t>(cls)].showCardActions;
        const int32_t index = table.Int(r, "index", 0, 1000);
        // Within a class the rows must count 0, 1, 2 in table order, though rows of other classes
        // may stand between them. After 0 and 1 only 2 is accepted; a gap or a repeat fails.
        if (index != static_cast<int32_t>(list.size())) {
            table.Fail(r, "index", std::to_string(index) + " but the next timeline of " + ClassName(cls) + " is " +
                                       std::to_string(list.size()));
        }
        list.push_back(table.Text(r, "template"));
    }
    // The battle card picks its timeline by its place among the Ultimate cards of its class.
    for (int32_t cls = 0; cls < kCardClassCount; ++cls) {
        size_t ultimates = 0;
        for (const auto& card : catalogue.DataStatsBase) {
            // The whole condition is a bool that adds 0 or 1, and a null card adds 0.
            ultimates += card && card->Class == cls && card->Rarity == static_cast<int32_t>(ECardRarity::Ultimate);
        }
        const size_t timelines = asset.showCardActions[static_cast<size_t>(cls)].showCardActions.size();
        // The counts must match in both directions. With 3 Ultimate cards and 2 timelines, the
        // third card's index 2 would get null from GetShowCardAction. FailTable is used because no
        // single row is to blame.
        if (timelines != ultimates) {
            table.FailTable("Class", ClassName(cls) + " has " + std::to_string(ultimates) + " Ultimate cards but " +
                                         std::to_string(timelines) + " timelines");
        }
    }
}

}  // namespace

// The tables are parsed one after the other and the first failure ends the load, so one message is
// reported even when several tables have errors. Only CheckedCsvTable::Failure is caught; other
// exceptions pass to the caller.
platform::Result<std::shared_ptr<SO_CardAbility>> CardAbilityConfigLoader::LoadFromTexts(
    std::string_view abilities, std::string_view ultimates, std::string_view showCardActions,
    const DataCardStatsSO& catalogue, const std::filesystem::path& folder) {
    auto asset = std::make_shared<SO_CardAbility>();
    try {
        ReadAbilities(CheckedCsvTable((folder / kAbilitiesFile).string(), abilities,
                                      {"ID", "NameID", "Class", "EAbility", "ValueType", "Value", "TargetType",
                                       "EAction", "ActionPercent", "ActionDuration"}),
                      catalogue, *asset);
        ReadUltimates(CheckedCsvTable((folder / kUltimatesFile).string(), ultimates,
                                      {"ECardClass", "EtypeAttack", "duration", "speed", "VfxAttack", "VfxImpact"}),
                      *asset);
        ReadShowCardActions(CheckedCsvTable((folder / kShowCardActionsFile).string(), showCardActions,
                                            {"Class", "index", "template"}),
                            catalogue, *asset);
    } catch (const CheckedCsvTable::Failure& failure) {
        return platform::Error{platform::ErrorCode::Parse, failure.what()};
    }
    return asset;
}

// Reads all three files before parsing, so a missing file is reported ahead of a bad cell in
// another table.
platform::Result<std::shared_ptr<SO_CardAbility>> CardAbilityConfigLoader::Load(const std::filesystem::path& folder,
                                                                                const DataCardStatsSO& catalogue) {
    platform::Result<std::string> abilities = platform::AssetRoot::ReadText(folder / kAbilitiesFile);
    if (!abilities) return abilities.error();
    platform::Result<std::string> ultimates = platform::AssetRoot::ReadText(folder / kUltimatesFile);
    if (!ultimates) return ultimates.error();
    platform::Result<std::string> timelines = platform::AssetRoot::ReadText(folder / kShowCardActionsFile);
    if (!timelines) return timelines.error();
    return LoadFromTexts(*abilities, *ultimates, *timelines, catalogue, folder);
}

// Uses the same Load as the game, so both apply the same rules, and drops the loaded assets. A
// catalogue error returns first, because the ability rows cannot be judged without the cards.
platform::Status CardAbilityConfigLoader::Check(const std::filesystem::path& dataRoot) {
    platform::Result<CardConfigAssets> cards = CardConfigLoader::Load(dataRoot / "cards");
    if (!cards) return cards.error();
    platform::Result<std::shared_ptr<SO_CardAbility>> asset = Load(dataRoot / "battle", *cards->dataCardStatsSO);
    if (!asset) return asset.error();
    return platform::Status::Ok();
}
