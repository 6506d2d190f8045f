/*
 * Turns four CSV texts into two asset objects, checking each cell as it is read and giving up at
 * the first fault. Load reads the files in a fixed order and passes the texts to LoadFromTexts,
 * which runs the private readers one after another on the same assets. The catalogue has to come
 * first, because slot rows look their cards up in it, and the special cards have to come before
 * the scripted packs, which are checked against them. The readers report a fault by throwing
 * CheckedCsvTable::Failure, and LoadFromTexts turns that into a Parse error, so a caller gets
 * complete assets or none.
 */
#include "cards/catalogue/card_config_loader.h"

#include <charconv>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "cards/catalogue/e_card_rarity.h"
#include "framework/checked_csv_table.h"
#include "platform/asset_root.h"
#include "platform/ui/emoji.h"

namespace {

std::string Quote(std::string_view cell) { return CSVParser::Quote(cell); }

// Tests plain ASCII ranges, so the result does not depend on the locale. The name becomes part of
// an icon address, where a '/' or '.' would change the path: "Earth_C_1" passes, "Earth/C" does
// not.
bool IsAssetName(std::string_view name) {
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    // An empty name gets through the loop untouched, so it is rejected here.
    return !name.empty();
}

// A card id as the catalogue writes it: a positive decimal number with no sign, spaces or
// leading zeros, so that its text and its number always name the same card.
bool IsCanonicalId(std::string_view id) {
    // Parsing alone is not enough. "12a" stops before the end, "2147483648" overflows int32_t and
    // "-5" is not positive, while "007" parses to 7 and fails only because to_string gives "7"
    // back.
    int32_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    return error == std::errc() && end == id.data() + id.size() && value > 0 && std::to_string(value) == id;
}

std::shared_ptr<DataCardStatsSO> ReadCatalogue(const CheckedCsvTable& table) {
    auto asset = std::make_shared<DataCardStatsSO>();
    // An empty table and one of 109 cards both fail here, before a row is read; 108 cards are
    // still accepted.
    if (table.RowCount() == 0) table.FailTable("ID", "the catalogue has no cards");
    if (table.RowCount() > static_cast<size_t>(CardConfigLoader::kMaxCatalogueCards)) {
        table.FailTable("ID", "the catalogue holds " + std::to_string(table.RowCount()) + " cards, at most " +
                                  std::to_string(CardConfigLoader::kMaxCatalogueCards) + " are read");
    }
    // These three sets live for the whole table, so a repeat is caught however far apart the two
    // rows are. The message then names the later row.
    std::unordered_set<std::string> ids;
    std::unordered_set<std::string> nameIds;
    std::unordered_set<char32_t> portraits;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        auto card = std::make_shared<CardDataSO>();
        card->ID = table.Text(r, "ID");
        if (!IsCanonicalId(card->ID)) table.Fail(r, "ID", Quote(card->ID) + " is not a positive decimal id");
        if (!ids.insert(card->ID).second) table.Fail(r, "ID", "id " + Quote(card->ID) + " is used twice");
        card->NameID = table.Text(r, "NameID");
        if (!IsAssetName(card->NameID)) {
            table.Fail(r, "NameID", Quote(card->NameID) + " may hold only letters, digits, '_' and '-'");
        }
        // NameID is the key of Portraits below, so a repeated one would overwrite the picture of
        // the earlier card.
        if (!nameIds.insert(card->NameID).second) table.Fail(r, "NameID", Quote(card->NameID) + " is used twice");
        card->Class = table.Int(r, "Class", 0, 11);
        card->NameCard = table.Text(r, "NameCard");
        card->Description = table.Text(r, "Description");
        card->Rarity = table.Int(r, "Rarity", 0, kCardRarityCount - 1);
        card->Star = table.Int(r, "Star", 1, 5);
        card->ATK = table.Int(r, "ATK", 1, 100000);
        card->HP = table.Int(r, "HP", 1, 100000);
        card->TypeAttack = table.Int(r, "TypeAttack", 0, 1);
        // Collections count from 1 here, while the theme column of the scripted packs counts from
        // 0.
        card->themeCard = table.Int(r, "themeCard", 1, CardConfigLoader::kCollectionCount);
        // Each card is told apart by its picture, so no two share one.
        const std::string portrait = table.Text(r, "Portrait");
        // The cell must be exactly one emoji; it is kept as a single code point, which is also
        // what the duplicate test compares.
        const std::optional<char32_t> emoji = platform::ui::SingleEmoji(portrait);
        if (!emoji) table.Fail(r, "Portrait", "'" + portrait + "' is not one emoji");
        if (!portraits.insert(*emoji).second) table.Fail(r, "Portrait", "'" + portrait + "' is used twice");
        asset->Portraits[card->NameID] = *emoji;
        // Records keep the order of the file. The pointer is moved away, so card must not be used
        // after this line.
        asset->DataStatsBase.push_back(std::move(card));
    }
    // Pack draws look for a card of the drawn rarity within the current collection first.
    for (int32_t collection = 1; collection <= CardConfigLoader::kCollectionCount; ++collection) {
        // Checks each pair of collection and rarity, 2 x 6 = 12 scans of the catalogue, and names
        // the first pair without a card.
        for (int32_t rarity = 0; rarity < kCardRarityCount; ++rarity) {
            bool found = false;
            for (const auto& card : asset->DataStatsBase) {
                found = found || (card->themeCard == collection && card->Rarity == rarity);
            }
            if (!found) {
                table.FailTable("Rarity", "collection " + std::to_string(collection) + " has no " +
                                              Tolm::Utils::EnumUtils::GetName(static_cast<ECardRarity>(rarity)).value_or("") + " card");
            }
        }
    }
    return asset;
}

// Fills only ID and themeCard; the other fields keep the defaults of CardDataSO. The table may
// have no rows, in which case DataCardRemoved stays as it was.
void ReadRemovedCards(const CheckedCsvTable& table, DataCardStatsSO& asset) {
    for (size_t r = 0; r < table.RowCount(); ++r) {
        auto card = std::make_shared<CardDataSO>();
        card->ID = table.Text(r, "ID");
        // Matched by text against catalogue and stored ids, so it must be written as they are.
        if (!IsCanonicalId(card->ID)) table.Fail(r, "ID", Quote(card->ID) + " is not a positive decimal id");
        card->themeCard = table.Int(r, "themeCard", 1, CardConfigLoader::kCollectionCount);
        asset.DataCardRemoved.push_back(std::move(card));
    }
}

// Reads the three slot columns `IDCard<suffix>`, `numStar<suffix>`, `rarity<suffix>` of a row.
InfoCardUnlock ReadSlot(const CheckedCsvTable& table, size_t row, const std::string& suffix, int slotIndex,
                        const DataCardStatsSO& catalogue) {
    InfoCardUnlock slot;
    // The label uses the zero-based slot index, so the first slot of a pack is "Card 0".
    slot.IDPack = "Card " + std::to_string(slotIndex);
    const std::string idField = "IDCard" + suffix;
    slot.IDCard = table.Int(row, idField, 1, 2147483647);
    // The number is turned back into text to compare it with the catalogue's ids. This works
    // because IsCanonicalId admits a single spelling per number: a cell read as 7 becomes "7",
    // which is how the catalogue must write it.
    const std::string id = std::to_string(slot.IDCard);
    bool inCatalogue = false;
    for (const auto& card : catalogue.DataStatsBase) inCatalogue = inCatalogue || card->ID == id;
    if (!inCatalogue) table.Fail(row, idField, "card " + id + " is not in the catalogue");
    // Star and rarity belong to the slot and are not compared with the card's catalogue values, so
    // a pack may give a card at another rarity or star.
    slot.numStar = table.Int(row, "numStar" + suffix, 1, 5);
    slot.rarity = table.Int(row, "rarity" + suffix, 0, kCardRarityCount - 1);
    return slot;
}

// VipPack rows fill the four places in file order, and the other three slot names each fill one
// fixed member. Rows of different slots may be mixed freely.
void ReadSpecialCards(const CheckedCsvTable& table, const DataCardStatsSO& catalogue, RateUnlockCardSOExcel& asset) {
    int vipCards = 0;
    std::set<std::string> singles;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const std::string slotName = table.Text(r, "slot");
        if (slotName == "VipPack") {
            // Tested before the index is used, since a fifth row would write past the four entries
            // of infoCardUnlock.
            if (vipCards == 4) table.Fail(r, "slot", "the VIP pack holds four cards, this is a fifth");
            asset.cardUnlockVipPack.infoCardUnlock[vipCards] = ReadSlot(table, r, "", vipCards, catalogue);
            ++vipCards;
            continue;
        }
        // Stays null when no name matches, which is how an unknown slot name is recognised below.
        InfoCardUnlock* target = nullptr;
        if (slotName == "SpecialBox") target = &asset.cardUnlockSpecialBox;
        if (slotName == "FirstIAP") target = &asset.cardFirstIAP;
        if (slotName == "FinalRewardSpin") target = &asset.cardFinalRewardSpin;
        if (!target) {
            table.Fail(r, "slot", Quote(slotName) + " is not VipPack, SpecialBox, FirstIAP or FinalRewardSpin");
        }
        if (!singles.insert(slotName).second) table.Fail(r, "slot", Quote(slotName) + " is given twice");
        *target = ReadSlot(table, r, "", 0, catalogue);
    }
    // The loop can only catch too many rows; missing ones show up once the whole table has been
    // read.
    if (vipCards != 4) table.FailTable("slot", "the VIP pack needs four VipPack rows, found " + std::to_string(vipCards));
    for (const char* name : {"SpecialBox", "FirstIAP", "FinalRewardSpin"}) {
        if (!singles.count(name)) table.FailTable("slot", std::string("no ") + name + " row");
    }
    asset.cardUnlockVipPack.note = "Vip Pack";
}

// Needs the special cards already filled in asset, because each slot is compared with them.
void ReadScriptedPacks(const CheckedCsvTable& table, const DataCardStatsSO& catalogue, RateUnlockCardSOExcel& asset) {
    std::set<int32_t> levels;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        RateCardUnlockData pack;
        pack.level = table.Int(r, "level", 1, 2147483647);
        if (!levels.insert(pack.level).second) table.Fail(r, "level", "level " + std::to_string(pack.level) + " is given twice");
        // Zero-based: with two collections the allowed values are 0 and 1.
        pack.theme = table.Int(r, "theme", 0, CardConfigLoader::kCollectionCount - 1);
        // The note is the one cell here that may be left empty; it then gets a default text.
        pack.note = table.Text(r, "note", true);
        if (pack.note.empty()) pack.note = "Pack Normal";
        for (int i = 0; i < 4; ++i) {
            // The slot index doubles as the column suffix, so i = 2 reads IDCard2, numStar2 and
            // rarity2.
            pack.infoCardUnlock[i] = ReadSlot(table, r, std::to_string(i), i, catalogue);
            const std::string id = std::to_string(pack.infoCardUnlock[i].IDCard);
            // Packs swap these cards for another, so a scripted pack naming one would not show it.
            if (asset.IsCardDuplicateVipPack(id) || pack.infoCardUnlock[i].IDCard == asset.cardUnlockSpecialBox.IDCard) {
                table.Fail(r, "IDCard" + std::to_string(i), "card " + id + " is a VIP-pack or special-box card");
            }
        }
        asset.rateCardUnlockData.push_back(std::move(pack));
    }
    // Rows for further levels are accepted, but each level in kScriptedLevels must have its own
    // row.
    for (int32_t level : CardConfigLoader::kScriptedLevels) {
        if (!levels.count(level)) table.FailTable("level", "no scripted pack for level " + std::to_string(level));
    }
}

}  // namespace

platform::Result<CardConfigAssets> CardConfigLoader::LoadFromTexts(std::string_view catalogue,
                                                                  std::string_view removedCards,
                                                                  std::string_view scriptedPacks,
                                                                  std::string_view specialCards,
                                                                  const std::filesystem::path& folder) {
    // Only table failures become a result; another exception, such as a failed allocation, passes
    // on to the caller.
    try {
        CardConfigAssets assets;
        assets.dataCardStatsSO = ReadCatalogue(
            CheckedCsvTable((folder / kCatalogueFile).string(), catalogue,
                            {"ID", "NameID", "Class", "NameCard", "Description", "Rarity", "Star", "ATK", "HP",
                             "TypeAttack", "themeCard", "Portrait"}));
        ReadRemovedCards(CheckedCsvTable((folder / kRemovedCardsFile).string(), removedCards, {"ID", "themeCard"}),
                         *assets.dataCardStatsSO);
        assets.rateUnlockCardSoExcel = std::make_shared<RateUnlockCardSOExcel>();
        // Special cards first: the scripted packs are checked against them.
        ReadSpecialCards(CheckedCsvTable((folder / kSpecialCardsFile).string(), specialCards,
                                         {"slot", "IDCard", "numStar", "rarity"}),
                         *assets.dataCardStatsSO, *assets.rateUnlockCardSoExcel);
        ReadScriptedPacks(CheckedCsvTable((folder / kScriptedPacksFile).string(), scriptedPacks,
                                          {"level", "theme", "note", "IDCard0", "numStar0", "rarity0", "IDCard1",
                                           "numStar1", "rarity1", "IDCard2", "numStar2", "rarity2", "IDCard3",
                                           "numStar3", "rarity3"}),
                          *assets.dataCardStatsSO, *assets.rateUnlockCardSoExcel);
        return assets;
    } catch (const CheckedCsvTable::Failure& failure) {
        return platform::Error{platform::ErrorCode::Parse, failure.what()};
    }
}

platform::Result<CardConfigAssets> CardConfigLoader::Load(const std::filesystem::path& folder) {
    // The order must match the parameters of LoadFromTexts, since the texts are handed over by
    // position below.
    const char* const files[] = {kCatalogueFile, kRemovedCardsFile, kScriptedPacksFile, kSpecialCardsFile};
    std::vector<std::string> texts;
    for (const char* file : files) {
        platform::Result<std::string> text = platform::AssetRoot::ReadText(folder / file);
        // The first file that cannot be read ends the load with the reader's own error, before any
        // table is parsed.
        if (!text) return text.error();
        texts.push_back(std::move(*text));
    }
    // The string views point into texts, which lives until this call has returned.
    return LoadFromTexts(texts[0], texts[1], texts[2], texts[3], folder);
}

platform::Status CardConfigLoader::Check(const std::filesystem::path& folder) {
    // Runs a full load and drops the assets, so this check cannot drift from what Load accepts.
    platform::Result<CardConfigAssets> assets = Load(folder);
    if (!assets) return assets.error();
    return platform::Status::Ok();
}
