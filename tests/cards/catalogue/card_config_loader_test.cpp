/*
 * Tests the card configuration loader from two sides: the shipped tables must load and cover what
 * the game needs, and damaged copies must be refused with an error that names the place. Damage is
 * done in memory: ReadShipped fetches a table's text, WithLine swaps one line, and LoadFromTexts
 * parses the four texts in the order catalogue, removed, scripted, special. Its last argument is
 * the folder name that appears in front of the file name in errors. Expected messages quote line
 * numbers and card ids of the shipped tables, so editing those tables can require changes here.
 */
#include "cards/catalogue/card_config_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "cards/catalogue/e_card_class.h"
#include "cards/catalogue/e_card_rarity.h"

namespace {

// Built from a compile-time source path, so the tests find the tables whatever the working
// directory is.
const std::filesystem::path kCardsFolder = std::filesystem::path(CARDGAME_SOURCE_DIR) / "data" / "cards";

// Portraits of the first cards, as the catalogue writes them.
const std::string kBadger = "\xF0\x9F\xA6\xA1";
const std::string kBeetle = "\xF0\x9F\xAA\xB2";
const std::string kSquirrel = "\xF0\x9F\x90\xBF";

// Binary mode keeps the bytes and line endings as they are on disk. A file that cannot be opened
// gives an empty string here, and the failure then shows up later, in the parse.
std::string ReadShipped(const char* file) {
    std::ifstream in(kCardsFolder / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CardConfigLoaderTest, ShippedDataLoadsAndCoversTheGame) {
    platform::Result<CardConfigAssets> assets = CardConfigLoader::Load(kCardsFolder);
    ASSERT_TRUE(assets) << assets.error().message;
    const auto& cards = assets->dataCardStatsSO->DataStatsBase;
    // An assertion and not an expectation, because `cards[0]` is read further down and needs a
    // filled table.
    ASSERT_GE(cards.size(), 90u);
    ASSERT_LE(cards.size(), 108u);

    std::set<std::pair<int, int>> rarityByCollection;
    std::set<int> classes, attackTypes, stars, collections;
    std::set<std::string> names;
    for (size_t i = 0; i < cards.size(); ++i) {
        const CardDataSO& card = *cards[i];
        // Index 0 must hold id "1", so a gap or swap in the table fails from that row on.
        EXPECT_EQ(card.ID, std::to_string(i + 1)) << "ids run 1, 2, ... in table order";
        rarityByCollection.insert({card.themeCard, card.Rarity});
        classes.insert(card.Class);
        attackTypes.insert(card.TypeAttack);
        stars.insert(card.Star);
        collections.insert(card.themeCard);
        EXPECT_TRUE(names.insert(card.NameCard).second) << card.NameCard << " is used twice";
        EXPECT_FALSE(card.Description.empty()) << card.ID;
        // Portraits are keyed by NameID, not by ID.
        EXPECT_TRUE(assets->dataCardStatsSO->Portraits.count(card.NameID)) << card.ID << " has no portrait";
    }
    // The loaded portrait is a single code point, while the table holds it as UTF-8 text.
    EXPECT_EQ(assets->dataCardStatsSO->Portraits.at("Earth_C_1"), U'\U0001F9A1');
    EXPECT_EQ(collections, (std::set<int>{1, 2}));
    for (int collection : {1, 2}) {
        // Both collections need at least one card of every rarity; totals over the whole catalogue
        // would hide a hole in one of them.
        for (int rarity = 0; rarity < kCardRarityCount; ++rarity) {
            EXPECT_TRUE(rarityByCollection.count({collection, rarity}))
                << "collection " << collection << " lacks rarity " << rarity;
        }
    }
    EXPECT_EQ(classes.size(), static_cast<size_t>(kCardClassCount));
    EXPECT_EQ(attackTypes, (std::set<int>{0, 1}));
    EXPECT_EQ(stars, (std::set<int>{1, 2, 3, 4, 5}));
    // Card "1" is what an unreadable id falls back to; its icon is the fallback icon.
    EXPECT_EQ(cards[0]->NameID, "Earth_C_1");
    EXPECT_TRUE(assets->dataCardStatsSO->DataCardRemoved.empty());

    const RateUnlockCardSOExcel& packs = *assets->rateUnlockCardSoExcel;
    // Gathered in a set because the check is for presence: every scripted level needs a pack, and
    // additional levels are accepted.
    std::set<int> levels;
    for (const RateCardUnlockData& pack : packs.rateCardUnlockData) levels.insert(pack.level);
    for (int level : CardConfigLoader::kScriptedLevels) EXPECT_TRUE(levels.count(level)) << level;
    EXPECT_EQ(packs.rateCardUnlockData.front().infoCardUnlock[3].IDPack, "Card 3");
    std::set<int> vip;
    for (const InfoCardUnlock& slot : packs.cardUnlockVipPack.infoCardUnlock) vip.insert(slot.IDCard);
    // A set drops repeats, so a size of 4 proves that the VIP ids all differ.
    EXPECT_EQ(vip.size(), 4u);
    EXPECT_FALSE(vip.count(packs.cardUnlockSpecialBox.IDCard));
    EXPECT_GT(packs.cardFirstIAP.IDCard, 0);
    EXPECT_GT(packs.cardFinalRewardSpin.IDCard, 0);
    EXPECT_TRUE(CardConfigLoader::Check(kCardsFolder).ok());
}

TEST(CardConfigLoaderTest, MissingFileIsNamed) {
    // With the whole folder absent, the error must name the catalogue, which also fixes which
    // missing table is reported.
    const std::filesystem::path nowhere = kCardsFolder / "no-such-folder";
    platform::Status status = CardConfigLoader::Check(nowhere);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().code, platform::ErrorCode::NotFound);
    EXPECT_NE(status.error().message.find((nowhere / "catalogue.csv").string()), std::string::npos)
        << status.error().message;
}

// Replaces line `line` (1-based) of `text`.
std::string WithLine(const std::string& text, int line, const std::string& replacement) {
    std::istringstream in(text);
    std::string out, current;
    // getline strips the newline and it is put back after every line, so a text without a final
    // newline gains one. A replacement that contains a newline adds a line and shifts the rest
    // down; a line number past the end changes nothing.
    for (int n = 1; std::getline(in, current); ++n) out += (n == line ? replacement : current) + "\n";
    return out;
}

TEST(CardConfigLoaderTest, ABadRowStopsTheLoadNamingFileLineAndField) {
    const std::string catalogue = ReadShipped("catalogue.csv");
    const std::string removed = ReadShipped("removed_cards.csv");
    const std::string scripted = ReadShipped("scripted_packs.csv");
    const std::string special = ReadShipped("special_cards.csv");
    // A valid row of 12 cells. The "too many cells" case adds ",9" to reach 13.
    const std::string card1 = "1,Earth_C_1,4,Pebble Badger,Digs.,0,1,16,30,0,1," + kBadger;
    std::string scriptedWithout30;
    {
        std::istringstream in(scripted);
        for (std::string line; std::getline(in, line);) {
            // rfind with position 0 tests just the start of the line. The comma keeps a level such
            // as 300 from matching, and the header stays in.
            if (line.rfind("30,", 0) != 0) scriptedWithout30 += line + "\n";
        }
    }
    // The four texts stand in the argument order of LoadFromTexts. `message` leaves out the folder
    // and may be just the beginning of the real error, since it is searched for as a substring.
    struct Case {
        const char* label;
        std::string catalogue, removed, scripted, special;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"rarity out of range", WithLine(catalogue, 2, "1,Earth_C_1,4,Pebble Badger,Digs.,7,1,16,30,0,1," + kBadger), removed,
         scripted, special, "catalogue.csv:2: field 'Rarity': '7' is not in 0..5"},
        {"empty cell", WithLine(catalogue, 3, "2,Metal_C_1,0,Rivet Beetle,Bolted.,0,,11,29,0,1," + kBeetle), removed, scripted,
         special, "catalogue.csv:3: field 'Star': empty"},
        {"row cut short", WithLine(catalogue, 2, "1,Earth_C_1,4,Pebble Badger,Digs.,0,1,16,30,0"), removed, scripted,
         special, "catalogue.csv:2: field 'themeCard': missing"},
        {"fraction in a whole-number column", WithLine(catalogue, 2, "1,Earth_C_1,4,Pebble Badger,Digs.,0,1,1.5,30,0,1," + kBadger),
         removed, scripted, special, "catalogue.csv:2: field 'ATK': '1.5' is not a whole number"},
        {"id twice", WithLine(catalogue, 3, "1,Metal_C_1,0,Rivet Beetle,Bolted.,0,1,11,29,0,1," + kBeetle), removed, scripted,
         special, "catalogue.csv:3: field 'ID': id '1' is used twice"},
        {"column missing", WithLine(catalogue, 1, "ID,NameID,Class,NameCard,Description,Rarity,Star,ATK,TypeAttack,themeCard,Portrait"),
         removed, scripted, special, "catalogue.csv:1: field 'HP': column missing from the header"},
        {"unsafe asset name", WithLine(catalogue, 2, "1,../Earth,4,Pebble Badger,Digs.,0,1,16,30,0,1," + kBadger), removed,
         scripted, special, "catalogue.csv:2: field 'NameID': '../Earth' may hold only letters"},
        {"too many cells", WithLine(catalogue, 2, card1 + ",9"), removed, scripted, special,
         "catalogue.csv:2: 13 cells but the header names 12 columns"},
        {"portrait left out", WithLine(catalogue, 2, "1,Earth_C_1,4,Pebble Badger,Digs.,0,1,16,30,0,1,"), removed,
         scripted, special, "catalogue.csv:2: field 'Portrait': missing"},
        {"portrait of two emoji", WithLine(catalogue, 2, "1,Earth_C_1,4,Pebble Badger,Digs.,0,1,16,30,0,1," + kBadger + kBeetle),
         removed, scripted, special, "catalogue.csv:2: field 'Portrait': '" + kBadger + kBeetle + "' is not one emoji"},
        {"portrait that is a word", WithLine(catalogue, 2, "1,Earth_C_1,4,Pebble Badger,Digs.,0,1,16,30,0,1,badger"),
         removed, scripted, special, "catalogue.csv:2: field 'Portrait': 'badger' is not one emoji"},
        {"portrait used twice", WithLine(catalogue, 3, "2,Metal_C_1,0,Rivet Beetle,Bolted.,0,1,11,29,0,1," + kBadger),
         removed, scripted, special, "catalogue.csv:3: field 'Portrait': '" + kBadger + "' is used twice"},
        {"withdrawn card outside the collections", catalogue, "ID,themeCard\n12,3\n", scripted, special,
         "removed_cards.csv:2: field 'themeCard': '3' is not in 1..2"},
        {"special card not in the catalogue", catalogue, removed, scripted, WithLine(special, 2, "VipPack,999,4,4"),
         "special_cards.csv:2: field 'IDCard': card 999 is not in the catalogue"},
        {"fifth VIP card", catalogue, removed, scripted, special + "VipPack,1,1,0\n",
         "special_cards.csv:9: field 'slot': the VIP pack holds four cards"},
        {"scripted pack names a VIP card", catalogue, removed, WithLine(scripted, 2, "1,0,x,45,4,4,5,1,0,3,1,0,15,1,1"),
         special, "scripted_packs.csv:2: field 'IDCard0': card 45 is a VIP-pack or special-box card"},
        {"scripted level missing", catalogue, removed, scriptedWithout30, special,
         "scripted_packs.csv: field 'level': no scripted pack for level 30"},
    };
    for (const Case& c : cases) {
        // Adds the label to failures inside the loop, which otherwise would not say which case
        // they belong to.
        SCOPED_TRACE(c.label);
        platform::Result<CardConfigAssets> assets =
            CardConfigLoader::LoadFromTexts(c.catalogue, c.removed, c.scripted, c.special, "data/cards");
        // Ends the whole test at the first case that loads, because a successful result has no
        // error to read below.
        ASSERT_FALSE(assets);
        // Bad content is a Parse error, unlike the NotFound of an absent file.
        EXPECT_EQ(assets.error().code, platform::ErrorCode::Parse);
        EXPECT_NE(assets.error().message.find("data/cards/" + c.message), std::string::npos)
            << assets.error().message;
    }
}

TEST(CardConfigLoaderTest, QuotedCellsAndBlankLinesKeepLineNumbers) {
    const std::string catalogue = ReadShipped("catalogue.csv");
    // A quoted description with a comma and a blank line before the bad row.
    const std::string text =
        WithLine(catalogue, 2, "1,Earth_C_1,4,Pebble Badger,\"Digs, and digs.\",0,1,16,30,0,1," + kBadger + "\n");
    // The quoted comma must not split the cell and the blank line must not count as a row;
    // otherwise this load would fail on the cell count or on empty fields.
    platform::Result<CardConfigAssets> ok = CardConfigLoader::LoadFromTexts(
        text, ReadShipped("removed_cards.csv"), ReadShipped("scripted_packs.csv"), ReadShipped("special_cards.csv"), "d");
    ASSERT_TRUE(ok) << ok.error().message;
    EXPECT_EQ(ok->dataCardStatsSO->DataStatsBase[0]->Description, "Digs, and digs.");

    const std::string bad = WithLine(text, 6, "4,Wood_C_1,2,Acorn Squirrel,Small.,0,9,12,31,0,1," + kSquirrel);
    platform::Result<CardConfigAssets> refused = CardConfigLoader::LoadFromTexts(
        bad, ReadShipped("removed_cards.csv"), ReadShipped("scripted_packs.csv"), ReadShipped("special_cards.csv"), "d");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("d/catalogue.csv:6: field 'Star'"), std::string::npos)
        << refused.error().message;
}

}  // namespace
