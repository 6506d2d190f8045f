// The player-data side of the card service: collection, upgrades, deck, start-up load and the
// one-time clean-up of withdrawn cards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cards/card_service_fixture.h"
#include "cards/catalogue/card_config_loader.h"
#include "cards/progress/const.h"
#include "cards/internal/stored_record.h"
#include "platform/capturing_log_sink.h"

namespace {

using platform::Prefs;

// Checks the player's stored card data by seeding Prefs, loading it through Start() and then
// comparing the public lists, the text written back and the logged lines. Prefs is the state that
// lives on between two Start() calls, so a second call stands for a restart and whatever is seen
// after it came through the store. Seeds therefore have to be in place before Start().
// WithdrawnTable feeds the clean-up test with records made by the real loader instead of by hand.
class CardCollectionTest : public CardServiceFixture {
protected:
    // The withdrawn-card list that the card tables' loader reads from `table` beside the shipped
    // tables; empty when it refuses the table.
    static std::vector<std::shared_ptr<CardDataSO>> WithdrawnTable(const std::string& table) {
        // Only the withdrawn table varies; the other three texts are the shipped ones, so a
        // refusal comes down to `table`. A file that cannot be opened yields an empty string here,
        // not an exception.
        const std::filesystem::path folder = std::filesystem::path(CARDGAME_SOURCE_DIR) / "data/cards";
        auto text = [&](const char* file) {
            std::ifstream in(folder / file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        auto loaded = CardConfigLoader::LoadFromTexts(text(CardConfigLoader::kCatalogueFile), table,
                                                      text(CardConfigLoader::kScriptedPacksFile),
                                                      text(CardConfigLoader::kSpecialCardsFile), folder);
        return loaded.ok() ? loaded->dataCardStatsSO->DataCardRemoved : std::vector<std::shared_ptr<CardDataSO>>{};
    }
    int ReceivedTask(const char* event) { return data_->GetEventTaskProgress(Const::Event::Task_RecieveCard, event); }
};

// One collection is carried through every outcome, so the order counts: the upgrade entry for "7"
// has to come last because it turns each later "7" into a duplicate.
TEST_F(CardCollectionTest, AddingCardsAppendsRaisesStarsOrReportsDuplicates) {
    auto catalogueCard = AddCatalogue("3", 0);
    CardDataManager& cards = Start();

    EXPECT_TRUE(cards.AddCardUnlock(catalogueCard));
    ASSERT_EQ(cards.ListCardsUnlock.size(), 1u);
    EXPECT_EQ(cards.ListCardsUnlock[0], catalogueCard);  // the same object, not a copy
    EXPECT_EQ(ReceivedTask(Const::Event::Daily), 1);
    EXPECT_EQ(ReceivedTask(Const::Event::Noel), 1);
    // Kept so that the duplicate below can be shown to leave the stored text exactly as it was.
    const std::string stored = Prefs::GetString(CardDataManager::C_ListCardsUnlock);

    // A different object with the same id, rarity and star is still a duplicate, so the match is
    // by value and not by pointer. The task counter stays at 1 as well.
    EXPECT_FALSE(cards.AddCardUnlock(MakeCard("3", 0)));
    EXPECT_EQ(Prefs::GetString(CardDataManager::C_ListCardsUnlock), stored);
    EXPECT_EQ(ReceivedTask(Const::Event::Daily), 1);

    // Same id and rarity, higher star: the owned record is raised.
    auto owned = MakeCard("7", 1, 1);
    // The pointer is held because the raise happens in place: a second record with star 3 lifts
    // this object from 1 to 3, and the list stays at two entries, "3" and "7".
    ASSERT_TRUE(cards.AddCardUnlock(owned));
    EXPECT_TRUE(cards.AddCardUnlock(MakeCard("7", 1, 3)));
    EXPECT_EQ(owned->Star, 3);
    EXPECT_EQ(cards.ListCardsUnlock.size(), 2u);
    EXPECT_NE(Prefs::GetString(CardDataManager::C_ListCardsUnlock).find(R"("ID":"7","NameID":"Card_7","Class":4,"NameCard":"Card 7","Description":"","Rarity":1,"Star":3)"),
              std::string::npos);

    // Same id, another rarity: a second record.
    EXPECT_TRUE(cards.AddCardUnlock(MakeCard("7", 2, 1)));
    EXPECT_EQ(cards.ListCardsUnlock.size(), 3u);

    // With an upgrade entry every later card of the id is a duplicate.
    cards.SaveRarityStarCardUnpack({"7", 1, 2});
    // The entry holds star 2 at rarity 1, yet star 5 at that rarity and a card of rarity 4 are
    // both turned away: having an entry for the id decides, not a comparison with its values.
    EXPECT_FALSE(cards.AddCardUnlock(MakeCard("7", 1, 5)));
    EXPECT_FALSE(cards.AddCardUnlock(MakeCard("7", 4, 1)));
    EXPECT_TRUE(cards.CheckCardUnlock("7"));
    EXPECT_FALSE(cards.CheckCardUnlock("8"));
    // Null is a caller error and throws; false is kept for duplicates.
    EXPECT_THROW(cards.AddCardUnlock(nullptr), std::invalid_argument);
}

TEST_F(CardCollectionTest, SavingAnUpgradeKeepsOneEntryPerId) {
    CardDataManager& cards = Start();
    cards.SaveRarityStarCardUnpack({"5", 1, 2});
    // Counted after the first save, so the +1 below measures the second call alone: one save per
    // upgrade.
    const int saves = Settings().SaveCount();
    cards.SaveRarityStarCardUnpack({"5", 3, 4});
    EXPECT_EQ(Settings().SaveCount(), saves + 1);
    ASSERT_EQ(cards.ListRarityStarCardUnpack.size(), 1u);
    EXPECT_EQ(cards.ListRarityStarCardUnpack[0].rarity, 3);
    // The old values 1 and 2 are gone from the text, not followed by a second entry. The keys are
    // lower case here, while the collection's records use "ID", "Rarity" and "Star".
    EXPECT_EQ(Prefs::GetString(CardDataManager::C_ListRarityStarUnpack), R"({"items":[{"id":"5","rarity":3,"star":4}]})");
}

TEST_F(CardCollectionTest, CollectionUpgradesAndDeckSurviveARestart) {
    CardDataManager& cards = Start();
    // A deck that was never saved gives no value, whereas a deck saved empty, at the end of this
    // test, gives a value holding an empty list. Callers can tell the two apart.
    EXPECT_FALSE(cards.GetListCardUseOnBattleMode().has_value());
    ASSERT_TRUE(cards.AddCardUnlock(MakeCard("1", 0)));
    ASSERT_TRUE(cards.AddCardUnlock(MakeCard("2", 3, 2, 2)));
    cards.SaveRarityStarCardUnpack({"2", 4, 5});
    // The deck is saved as 2, 1 while the cards were collected as 1, 2, so finding "2" first after
    // the restart shows that the deck keeps its own order.
    cards.SaveListCardUseOnBattleMode({MakeCard("2", 3, 2, 2), MakeCard("1", 0)});
    // The first 22 characters reach just past the first id, which is enough to see which card
    // leads.
    EXPECT_EQ(Prefs::GetString(CardDataManager::C_ListCardBattleMode).substr(0, 22), R"({"items":[{"ID":"2","N)");

    CardDataManager& again = Start();
    ASSERT_EQ(again.ListCardsUnlock.size(), 2u);
    EXPECT_EQ(again.ListCardsUnlock[1]->ID, "2");
    EXPECT_EQ(again.ListCardsUnlock[1]->themeCard, 2);
    // The card itself was stored with rarity 3 and star 2; 4 and 5 come from the upgrade entry.
    // The call passes no list, so the reloaded record has to find the new service's upgrades by
    // itself.
    EXPECT_EQ(again.ListCardsUnlock[1]->GetRarityFinal(), 4);  // through the store's upgrade list
    EXPECT_EQ(again.ListCardsUnlock[1]->GetStarFinal(), 5);
    auto deck = again.GetListCardUseOnBattleMode();
    ASSERT_TRUE(deck.has_value());
    ASSERT_EQ(deck->size(), 2u);
    EXPECT_EQ((*deck)[0]->ID, "2");

    again.SaveListCardUseOnBattleMode({});
    EXPECT_EQ(Prefs::GetString(CardDataManager::C_ListCardBattleMode), R"({"items":[]})");
    EXPECT_TRUE(again.GetListCardUseOnBattleMode()->empty());
}

TEST_F(CardCollectionTest, AnUnreadableStoredListStartsEmptyAndKeepsItsText) {
    // Two kinds of damage: this text breaks off in the middle of an object, while the next one is
    // well-formed JSON whose id is a number where text is expected. Both are treated as
    // unreadable.
    Prefs::SetString(CardDataManager::C_ListCardsUnlock, R"({"items":[{"ID":"1",)");
    Prefs::SetString(CardDataManager::C_ListRarityStarUnpack, R"({"items":[{"id":5}]})");
    platform::CapturingLogSink log;
    CardDataManager& cards = Start();
    EXPECT_TRUE(cards.ListCardsUnlock.empty());
    EXPECT_TRUE(cards.ListRarityStarCardUnpack.empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "C_ListCardsUnlock"));
    EXPECT_EQ(Prefs::GetString("C_ListCardsUnlock_unreadable"), R"({"items":[{"ID":"1",)");
    EXPECT_EQ(Prefs::GetString("C_ListRarityStarUnpack_unreadable"), R"({"items":[{"id":5}]})");
    // The next card starts a fresh, readable list; the damaged text stays aside.
    EXPECT_TRUE(cards.AddCardUnlock(MakeCard("4", 0)));
    // A count of 1 means that card "4" was saved over the damaged text and could be read back.
    EXPECT_EQ(Start().ListCardsUnlock.size(), 1u);
    EXPECT_EQ(Prefs::GetString("C_ListCardsUnlock_unreadable"), R"({"items":[{"ID":"1",)");
}

TEST_F(CardCollectionTest, TextsBeyondRangeTooDeepOrTooBigAreUnreadableNeverAnAbort) {
    // The brackets are balanced, so depth is the only thing wrong with this text. The next one
    // passes the size limit whatever its value, because the id alone fills it and the surrounding
    // JSON comes on top.
    const std::string deep = R"({"items":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::string huge = R"({"items":[{"ID":")" + std::string(cards_internal::kMaxStoredTextBytes, '1') + R"("}]})";
    // 1e400 is beyond a double, 1e10 fits a double but not a 32-bit integer, and 2.5 has a
    // fraction in a whole-number field.
    const std::string cases[] = {R"({"items":[{"ID":"1","Rarity":1e400}]})", R"({"items":[{"ID":"1","Star":1e10}]})",
                                 R"({"items":[{"ID":"1","ATK":2.5}]})", deep, huge};
    for (const std::string& text : cases) {
        // Cut to 48 characters, since two of the cases would otherwise flood the output.
        SCOPED_TRACE(text.substr(0, 48));
        // Without this, the copy kept by the previous case would still hold the plain
        // "_unreadable" key and this case's text would go to a numbered one.
        Prefs::DeleteAll();
        Prefs::SetString(CardDataManager::C_ListCardsUnlock, text);
        platform::CapturingLogSink log;
        CardDataManager& cards = Start();
        EXPECT_TRUE(cards.ListCardsUnlock.empty());
        // Compared inside EXPECT_TRUE so that a failure does not print both texts in full.
        EXPECT_TRUE(Prefs::GetString("C_ListCardsUnlock_unreadable") == text);
        ASSERT_FALSE(log.Messages(platform::LogLevel::Error).empty());
        EXPECT_LT(log.Messages(platform::LogLevel::Error)[0].size(), 600u);  // the text is not quoted whole
    }
}

// The first copy takes the key with "_unreadable" added, and later different texts take "_2", "_3"
// and so on. A text equal to a kept copy adds nothing, so repeated starts on the same damage do
// not pile up keys.
TEST_F(CardCollectionTest, EachUnreadableTextIsKeptAsideOnceNeverOverwritingAnEarlierCopy) {
    Prefs::SetString(CardDataManager::C_ListCardsUnlock, "first damage");
    Start();
    Start();  // read again before anything rewrote the list: the same text is not kept twice
    EXPECT_EQ(Prefs::GetString("C_ListCardsUnlock_unreadable"), "first damage");
    EXPECT_FALSE(Prefs::HasKey("C_ListCardsUnlock_unreadable_2"));
    Prefs::SetString(CardDataManager::C_ListCardsUnlock, "second damage");
    Start();
    Prefs::SetString(CardDataManager::C_ListCardsUnlock, "third damage");
    Start();
    EXPECT_EQ(Prefs::GetString("C_ListCardsUnlock_unreadable"), "first damage");
    EXPECT_EQ(Prefs::GetString("C_ListCardsUnlock_unreadable_2"), "second damage");
    EXPECT_EQ(Prefs::GetString("C_ListCardsUnlock_unreadable_3"), "third damage");
}

TEST_F(CardCollectionTest, StoredItemsWithRarityOrStarOutOfRangeAreDroppedWithOneLogLine) {
    // Items "1" (rarity 0, star 1) and "5" (5 and 5) sit on the two ends of the allowed ranges and
    // stay. "2" fails on rarity 6, "3" on star 0 and "4" on rarity -1, which makes the three
    // dropped.
    Prefs::SetString(CardDataManager::C_ListCardsUnlock,
                     R"({"items":[{"ID":"1","Rarity":0,"Star":1},{"ID":"2","Rarity":6,"Star":1},)"
                     R"({"ID":"3","Rarity":2,"Star":0},{"ID":"4","Rarity":-1,"Star":9},{"ID":"5","Rarity":5,"Star":5}]})");
    Prefs::SetString(CardDataManager::C_ListRarityStarUnpack,
                     R"({"items":[{"id":"1","rarity":3,"star":4},{"id":"5","rarity":2,"star":6}]})");
    platform::CapturingLogSink log;
    CardDataManager& cards = Start();
    ASSERT_EQ(cards.ListCardsUnlock.size(), 2u);
    EXPECT_EQ(cards.ListCardsUnlock[0]->ID, "1");
    EXPECT_EQ(cards.ListCardsUnlock[1]->ID, "5");
    ASSERT_EQ(cards.ListRarityStarCardUnpack.size(), 1u);
    EXPECT_EQ(cards.ListRarityStarCardUnpack[0].id, "1");
    std::vector<std::string> collection, upgrades;
    // Lines are sorted by key because each list reports for itself. The closing quote in the
    // search keeps the "_unreadable" keys from matching.
    for (const std::string& line : log.Messages(platform::LogLevel::Error)) {
        if (line.find("'C_ListCardsUnlock'") != std::string::npos) collection.push_back(line);
        if (line.find("'C_ListRarityStarUnpack'") != std::string::npos) upgrades.push_back(line);
    }
    ASSERT_EQ(collection.size(), 1u);
    EXPECT_NE(collection[0].find("dropped 3 item(s) out of range (first: rarity 6 is not in 0..5)"), std::string::npos)
        << collection[0];
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_NE(upgrades[0].find("star 6 is not in 1..5"), std::string::npos) << upgrades[0];
    // The text as it was is kept; the list is stored clean, so the next start says nothing.
    EXPECT_NE(Prefs::GetString("C_ListCardsUnlock_unreadable").find(R"("ID":"4","Rarity":-1)"), std::string::npos);
    // Cleared so that the silence checked below belongs to the next start alone.
    log.Clear();
    EXPECT_EQ(Start().ListCardsUnlock.size(), 2u);
    EXPECT_TRUE(log.Messages(platform::LogLevel::Error).empty());
}

TEST_F(CardCollectionTest, WithdrawnCardsAreCleanedOnceFromShelfCollectionAndDeck) {
    // The withdrawn list as the shipped table gives it: card "12" of collection 1 and shelf item 3
    // of collection 1 (the first, the current one). The table numbers collections from 1 only.
    catalogue_->DataCardRemoved = WithdrawnTable("ID,themeCard\n12,1\n3,1\n");
    ASSERT_EQ(catalogue_->DataCardRemoved.size(), 2u);
    EXPECT_TRUE(WithdrawnTable("ID,themeCard\n3,0\n").empty()) << "collection 0 is refused";
    {
        // A save from before the clean-up existed.
        CardDataManager::SerializationWrapper<CardDataSO> collection({*MakeCard("12", 0, 1, 1), *MakeCard("12", 0, 1, 2),
                                                                      *MakeCard("5", 0)});
        // Written straight to Prefs before Start(), with no clean-up flag set, so the service
        // meets it as an old save.
        Prefs::SetString(CardDataManager::C_ListCardsUnlock, platform::ToJsonText(collection));
        CardDataManager::SerializationWrapper<CardDataSO> deck(
            {*MakeCard("5", 0), *MakeCard("6", 0), *MakeCard("12", 0, 1, 1), *MakeCard("7", 0), *MakeCard("8", 0)});
        Prefs::SetString(CardDataManager::C_ListCardBattleMode, platform::ToJsonText(deck));
        Prefs::SetString("C_SaveListDataItemPacks0",
                         R"({"list":[{"ID":3,"rarityCard":0,"numberStar":1,"isSpecial":false},{"ID":4,"rarityCard":0,"numberStar":1,"isSpecial":false}]})");
    }
    CardDataManager& cards = Start();
    EXPECT_TRUE(data_->CheckRemovedData());
    ASSERT_EQ(cards.ListCardsUnlock.size(), 2u);  // "12" of collection 2 is not the withdrawn one
    EXPECT_EQ(cards.ListCardsUnlock[0]->themeCard, 2);
    EXPECT_EQ(cards.ListCardsUnlock[1]->ID, "5");
    // One withdrawn card among five empties the whole deck; the four others are not kept as a
    // short deck.
    EXPECT_EQ(Prefs::GetString(CardDataManager::C_ListCardBattleMode), R"({"items":[]})");
    ASSERT_EQ(cards.saveListDataItemPacks.size(), 1u);
    EXPECT_EQ(cards.saveListDataItemPacks[0].IDCard(), 4);

    // A later start never cleans again, even with a changed withdrawn list.
    catalogue_->DataCardRemoved.push_back(MakeCard("5", 0, 1, 1));
    EXPECT_EQ(Start().ListCardsUnlock.size(), 2u);
}

TEST_F(CardCollectionTest, FreshInstallationOnlySetsTheCleanUpFlag) {
    catalogue_->DataCardRemoved.push_back(MakeCard("12", 0, 1, 1));
    CardDataManager& cards = Start();
    // The default of 0 makes a missing flag differ from a set one.
    EXPECT_EQ(Prefs::GetInt("check_removed_data", 0), 1);
    // The clean-up must not write empty lists where none were stored: a stored empty deck reads as
    // a deck, a missing key as none.
    EXPECT_FALSE(Prefs::HasKey(CardDataManager::C_ListCardsUnlock));
    EXPECT_FALSE(Prefs::HasKey(CardDataManager::C_ListCardBattleMode));
    EXPECT_TRUE(cards.ListCardsUnlock.empty());
    EXPECT_EQ(cards.currTheme(), 0);
}

}  // namespace
