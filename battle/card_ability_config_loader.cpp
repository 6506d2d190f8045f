/*
 * Turns three CSV texts into one SO_CardAbility and refuses the whole set at the first cell that
 * breaks a rule. Load reads the files and passes their text to LoadFromTexts, which wraps each in
 * a CheckedTable and hands it to its reader: abilities, then ultimates, then show-up timelines.
 * The readers add to one shared asset and throw TableError on a bad value; LoadFromTexts turns
 * that into a Parse error, so a caller never receives a half-filled asset. The card catalogue must
 * be loaded first, because two readers check against it.
 */
#include "battle/card_ability_config_loader.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "cards/card_config_loader.h"
#include "cards/e_card_class.h"
#include "cards/e_card_rarity.h"
#include "framework/csv_parser.h"
#include "platform/asset_root.h"

namespace {

struct TableError {
    std::string message;
};

// One CSV table read cell by cell; every problem throws a TableError naming file, line and field.
class CheckedTable {
public:
    // The header is checked in both directions, so column order is free, but a misspelt, repeated
    // or absent column stops the load before a data row is read. The parser fills lines_ with a
    // line number for each parsed row, the header at index 0.
    CheckedTable(std::string file, std::string_view text, std::initializer_list<std::string_view> columns)
        : file_(std::move(file)) {
        rows_ = CSVParser::ParseCSV(text, ',', &lines_);
        if (rows_.empty()) throw TableError{file_ + ": no header row"};
        for (size_t i = 0; i < rows_.front().size(); ++i) {
            const std::string& name = rows_.front()[i];
            bool known = false;
            for (std::string_view column : columns) known = known || column == name;
            if (!known) Throw(0, name, "unknown column");
            if (!columns_.emplace(name, i).second) Throw(0, name, "column named twice");
        }
        for (std::string_view column : columns) {
            if (!columns_.count(std::string(column))) Throw(0, column, "column missing from the header");
        }
    }

    // Data rows are numbered from 0 without the header, so row r lives at rows_[r + 1]. The
    // subtraction cannot wrap, since the constructor rejects a table with no rows.
    size_t RowCount() const { return rows_.size() - 1; }
    int Line(size_t row) const { return lines_[row + 1]; }

    // A row that ends before the column reads as an empty cell, which then fails unless allowEmpty
    // is set. The field must be one of the constructor's columns, or at() throws.
    std::string Text(size_t row, std::string_view field, bool allowEmpty = false) const {
        const CSVParser::Row& cells = rows_[row + 1];
        const size_t column = columns_.at(std::string(field));
        const std::string text = column < cells.size() ? cells[column] : std::string();
        if (text.empty() && !allowEmpty) Fail(row, field, "empty");
        return text;
    }

    int32_t Int(size_t row, std::string_view field, int32_t min, int32_t max) const {
        const std::string text = Text(row, field);
        int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole cell must be consumed: for "12x" from_chars stops after 12 and end falls
        // short, "+5" fails at the sign, and 3000000000 gives an out-of-range error.
        if (error != std::errc() || end != text.data() + text.size()) Fail(row, field, "'" + text + "' is not a whole number");
        if (value < min || value > max) {
            Fail(row, field, "'" + text + "' is not in " + std::to_string(min) + ".." + std::to_string(max));
        }
        return value;
    }

    float Real(size_t row, std::string_view field, float min, float max) const {
        const std::string text = Text(row, field);
        float value = 0.0f;
        try {
            CSVParser::ConvertInto(value, text);
        } catch (const CSVParser::Error&) {
            Fail(row, field, "'" + text + "' is not a number");
        }
        // Finiteness is tested first because NaN compares false with both limits and would
        // otherwise pass the range check.
        if (!std::isfinite(value) || value < min || value > max) {
            Fail(row, field, "'" + text + "' is not in " + Format(min) + ".." + Format(max));
        }
        return value;
    }

    // An enumeration written by name or number.
    template <class E>
    E Enum(size_t row, std::string_view field) const {
        const std::string text = Text(row, field);
        E value{};
        bool declared = false;
        // The parsed value must also appear among the declared ones, so a number that belongs to
        // no member is refused even if TryParse accepts it.
        if (Tolm::Utils::EnumUtils::TryParse(text, false, value)) {
            for (E known : Tolm::Utils::EnumUtils::GetValues<E>()) declared = declared || known == value;
        }
        if (!declared) {
            Fail(row, field, "'" + text + "' is not a known value");
        }
        return value;
    }

    // Takes a data row and adds 1 for the header. Throw takes an index into the parsed rows, which
    // is why the constructor passes it 0 for header errors.
    [[noreturn]] void Fail(size_t row, std::string_view field, const std::string& problem) const {
        Throw(row + 1, field, problem);
    }
    [[noreturn]] void FailTable(std::string_view field, const std::string& problem) const {
        throw TableError{file_ + ": field '" + std::string(field) + "': " + problem};
    }

private:
    static std::string Format(float value) {
        // A stream prints 100 as "100", where std::to_string would put "100.000000" in the
        // message.
        std::ostringstream out;
        out << value;
        return out.str();
    }
    [[noreturn]] void Throw(size_t parsedRow, std::string_view field, const std::string& problem) const {
        throw TableError{file_ + ":" + std::to_string(lines_[parsedRow]) + ": field '" + std::string(field) +
                         "': " + problem};
    }

    std::string file_;
    CSVParser::Rows rows_;
    std::vector<int> lines_;
    std::unordered_map<std::string, size_t> columns_;
};

// A linear search that skips null entries and returns the first match. The pointer is borrowed
// from the catalogue and is valid only while the catalogue keeps the card.
const CardDataSO* FindCard(const DataCardStatsSO& catalogue, std::string_view id) {
    for (const auto& card : catalogue.DataStatsBase) {
        if (card && card->ID == id) return card.get();
    }
    return nullptr;
}

std::string ClassName(int32_t cls) {
    return std::string(Tolm::Utils::EnumUtils::GetName(static_cast<ECardClass>(cls)).value_or("?"));
}

// Which targets each kind acts on; any other pairing would only play a sound.
bool KindActsOnTarget(EAbility kind, int32_t target) {
    // There is no default case, so a compiler that checks switches can warn when a kind is added.
    // Until it gets a case here, every row of that kind is refused.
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

const char* TargetsOf(EAbility kind) {
    return kind == EAbility::ReduceAccurate ? "target 3 (other board)" : "target 0 (self)";
}

// Gathers the rows of one card into one CardAbility; cards keep the order in which they first
// appear, and a card's rows need not be adjacent. For rows of cards A, B, A the asset gets A at
// index 0 with two abilities and B at index 1 with one.
void ReadAbilities(const CheckedTable& table, const DataCardStatsSO& catalogue, SO_CardAbility& asset) {
    // Holds indexes and not pointers, because push_back on CardAbilities may move the entries.
    std::map<std::pair<std::string, int32_t>, size_t> entryOf;  // (ID, Class) -> CardAbilities index
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const std::string id = table.Text(r, "ID");
        const CardDataSO* card = FindCard(catalogue, id);
        if (!card) table.Fail(r, "ID", "card '" + id + "' is not in the catalogue");
        const std::string nameId = table.Text(r, "NameID");
        if (nameId != card->NameID) table.Fail(r, "NameID", "'" + nameId + "' but card " + id + " is '" + card->NameID + "'");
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
        // A Value of 150 is therefore accepted for Damage but refused for Shield.
        ability.Value = table.Real(r, "Value", 0.0f, isShare ? 100.0f : 100000.0f);
        ability.TargetType = table.Int(r, "TargetType", 0, 4);
        if (!KindActsOnTarget(ability.EAbility, ability.TargetType)) {
            table.Fail(r, "TargetType", "'" + std::string(Tolm::Utils::EnumUtils::GetName(ability.EAbility).value_or("")) +
                                            "' acts only on " + TargetsOf(ability.EAbility));
        }
        ability.EAction = table.Enum<EAction>(r, "EAction");
        // CardBattle passes null as the other card on show-up, kill and death, so such an ability
        // would have nothing to act on.
        if (ability.TargetType == 4 &&
            (ability.EAction == EAction::ShowUp || ability.EAction == EAction::Kill || ability.EAction == EAction::Death)) {
            table.Fail(r, "TargetType", "target 4 (the other card) needs trigger Attack or Defend: this trigger has no other card");
        }
        ability.ActionPercent = table.Int(r, "ActionPercent", 0, 100);
        ability.ActionDuration = table.Int(r, "ActionDuration", 0, 1000);

        const auto key = std::make_pair(id, cls);
        auto found = entryOf.find(key);
        if (found == entryOf.end()) {
            found = entryOf.emplace(key, asset.CardAbilities.size()).first;
            asset.CardAbilities.push_back(CardAbility{id, nameId, cls, {}});
        }
        asset.CardAbilities[found->second].dataAbility.push_back(ability);
    }
}

// A class may appear once at most, and a class with no row is accepted. VfxAttack and VfxImpact
// may be left empty; the other fields may not.
void ReadUltimates(const CheckedTable& table, SO_CardAbility& asset) {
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

void ReadShowCardActions(const CheckedTable& table, const DataCardStatsSO& catalogue, SO_CardAbility& asset) {
    // There is one list per class from the start, indexed by class number, so a class without rows
    // has an empty list and can still be counted below.
    asset.showCardActions.assign(static_cast<size_t>(kCardClassCount), TimeLine{});
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const int32_t cls = static_cast<int32_t>(table.Enum<ECardClass>(r, "Class"));
        std::vector<std::string>& list = asset.showCardActions[static_cast<size_t>(cls)].showCardActions;
        const int32_t index = table.Int(r, "index", 0, 1000);
        // Indexes must run 0, 1, 2 within a class in file order, though rows of different classes
        // may be mixed. If a class gives 0 and then 2, the second is refused, because its list
        // holds one entry and expects 1.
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
            ultimates += card && card->Class == cls && card->Rarity == static_cast<int32_t>(ECardRarity::Ultimate);
        }
        // The counts must match exactly: with three Ultimate cards and two timelines the third
        // card would have none, and a surplus timeline would belong to no card.
        const size_t timelines = asset.showCardActions[static_cast<size_t>(cls)].showCardActions.size();
        if (timelines != ultimates) {
            table.FailTable("Class", ClassName(cls) + " has " + std::to_string(ultimates) + " Ultimate cards but " +
                                         std::to_string(timelines) + " timelines");
        }
    }
}

}  // namespace

// Works on text already in memory; folder serves only to name the files in errors. The tables are
// read in turn, so only the first problem found is reported.
platform::Result<std::shared_ptr<SO_CardAbility>> CardAbilityConfigLoader::LoadFromTexts(
    std::string_view abilities, std::string_view ultimates, std::string_view showCardActions,
    const DataCardStatsSO& catalogue, const std::filesystem::path& folder) {
    auto asset = std::make_shared<SO_CardAbility>();
    try {
        ReadAbilities(CheckedTable((folder / kAbilitiesFile).string(), abilities,
                                   {"ID", "NameID", "Class", "EAbility", "ValueType", "Value", "TargetType", "EAction",
                                    "ActionPercent", "ActionDuration"}),
                      catalogue, *asset);
        ReadUltimates(CheckedTable((folder / kUltimatesFile).string(), ultimates,
                                   {"ECardClass", "EtypeAttack", "duration", "speed", "VfxAttack", "VfxImpact"}),
                      *asset);
        ReadShowCardActions(CheckedTable((folder / kShowCardActionsFile).string(), showCardActions,
                                         {"Class", "index", "template"}),
                            catalogue, *asset);
    } catch (const TableError& error) {
        return platform::Error{platform::ErrorCode::Parse, error.message};
    } catch (const CSVParser::Error& error) {
        return platform::Error{platform::ErrorCode::Parse, folder.string() + ": " + error.what()};
    }
    return asset;
}

// All three files are read before parsing starts, so a file that cannot be read is reported ahead
// of a bad cell, with the reader's own error.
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

// Validates the data by loading it: cards first, since they are the catalogue for the ability
// tables. The loaded assets are dropped and only the status is returned.
platform::Status CardAbilityConfigLoader::Check(const std::filesystem::path& dataRoot) {
    platform::Result<CardConfigAssets> cards = CardConfigLoader::Load(dataRoot / "cards");
    if (!cards) return cards.error();
    platform::Result<std::shared_ptr<SO_CardAbility>> asset = Load(dataRoot / "battle", *cards->dataCardStatsSO);
    if (!asset) return asset.error();
    return platform::Status::Ok();
}
