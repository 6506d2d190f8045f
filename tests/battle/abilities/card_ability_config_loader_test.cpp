/*
 * Runs small CSV texts through LoadFromTexts, and the tables of the data folder through Load, then
 * inspects the finished asset or the error. The Load() helper pairs a test's ability rows with
 * default ultimate and timeline tables, so a test spells out just the table it is about. Every row
 * is checked against the catalogue, so ids, names, classes and the number of Ultimate cards in the
 * texts have to agree with SmallCatalogue(). Failures arrive as a Result holding a code and a
 * message, which is why ok() is asserted before the asset is dereferenced.
 */
#include "battle/abilities/card_ability_config_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "cards/catalogue/card_config_loader.h"

namespace {

using ::testing::HasSubstr;

const std::filesystem::path kData = std::filesystem::path(CARDGAME_SOURCE_DIR) / "data";

// A catalogue of three cards: 1 Fire Epic, 2 Water Ultimate, 3 Water Ultimate.
DataCardStatsSO SmallCatalogue() {
    DataCardStatsSO catalogue;
    // Captures the catalogue by reference, so it fills the object that is returned below. Card
    // fields not set here keep their defaults.
    auto add = [&](std::string id, std::string nameId, int32_t cls, int32_t rarity) {
        auto card = std::make_shared<CardDataSO>();
        card->ID = std::move(id);
        card->NameID = std::move(nameId);
        card->Class = cls;
        card->Rarity = rarity;
        catalogue.DataStatsBase.push_back(card);
    };
    // Class 3 is Fire and class 1 is Water in the texts below. Rarity 5 is what the loader counts
    // as Ultimate, so Water needs two timelines and Fire none.
    add("1", "Fire_E_1", 3, 3);
    add("2", "Water_UR_1", 1, 5);
    add("3", "Water_UR_2", 1, 5);
    return catalogue;
}

const char* kHeader = "ID,NameID,Class,EAbility,ValueType,Value,TargetType,EAction,ActionPercent,ActionDuration\n";
const char* kUltimates = "ECardClass,EtypeAttack,duration,speed,VfxAttack,VfxImpact\nWater,Range,0.8,25,a,b\n";
// Indexes 0 and 1 match the two Water Ultimate cards. One timeline fewer, or one for Fire, fails
// the load.
const char* kTimelines = "Class,index,template\nWater,0,t0\nWater,1,t1\n";

platform::Result<std::shared_ptr<SO_CardAbility>> Load(const std::string& abilities,
                                                       const std::string& ultimates = kUltimates,
                                                       const std::string& timelines = kTimelines) {
    return CardAbilityConfigLoader::LoadFromTexts(abilities, ultimates, timelines, SmallCatalogue(), "battle");
}

TEST(CardAbilityConfigLoaderTest, ShippedTablesLoadAndCoverEveryKindTriggerAndTarget) {
    ASSERT_TRUE(CardAbilityConfigLoader::Check(kData).ok());
    auto cards = CardConfigLoader::Load(kData / "cards");
    ASSERT_TRUE(cards.ok());
    // The abilities are validated against a catalogue, so the cards have to be loaded first.
    auto asset = CardAbilityConfigLoader::Load(kData / "battle", *cards->dataCardStatsSO);
    ASSERT_TRUE(asset.ok()) << asset.error().message;
    // Sets drop repeats, so their sizes at the end count distinct values and not rows.
    std::set<EAbility> kinds;
    std::set<EAction> triggers;
    std::set<int32_t> targets;
    for (const CardAbility& entry : (*asset)->CardAbilities) {
        // Every entry is found by the battle card's lookup with the catalogue's class.
        bool inCatalogue = false;
        for (const auto& card : cards->dataCardStatsSO->DataStatsBase) {
            // Id and class must match on the same card, because GetCardAbility searches by both;
            // an entry with the right id and another class would never be found.
            inCatalogue = inCatalogue || (card->ID == entry.ID && card->Class == entry.Class);
        }
        EXPECT_TRUE(inCatalogue) << entry.ID;
        for (const DataAbility& a : entry.dataAbility) {
            kinds.insert(a.EAbility);
            triggers.insert(a.EAction);
            targets.insert(a.TargetType);
        }
    }
    // These counts describe the shipped tables, so a change to the data that adds or drops a kind,
    // trigger, target or class has to be matched here.
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_EQ(triggers.size(), 5u);
    EXPECT_EQ(targets.size(), 5u);
    EXPECT_EQ((*asset)->vFXUltimates.size(), 12u);
    EXPECT_EQ((*asset)->showCardActions.size(), 12u);
}

TEST(CardAbilityConfigLoaderTest, RowsOfOneCardFormItsEntryInTableOrder) {
    // Fire's two rows are split by a Water row and must still end up in one entry, Damage before
    // Shield. The rows also mix spellings: class as Fire and as 3, kind and trigger as names and
    // as numbers.
    auto asset = Load(std::string(kHeader) +
                      "1,Fire_E_1,Fire,Damage,0,20,0,ShowUp,100,2\n"
                      "2,Water_UR_1,1,4,0,50,0,4,100,0\n"
                      "1,Fire_E_1,3,Shield,0,30,0,Defend,60,0\n");
    ASSERT_TRUE(asset.ok()) << asset.error().message;
    const CardAbility fire = (*asset)->GetCardAbility("1", 3);
    ASSERT_EQ(fire.dataAbility.size(), 2u);
    EXPECT_EQ(fire.dataAbility[0].EAbility, EAbility::Damage);
    EXPECT_EQ(fire.dataAbility[0].ActionDuration, 2);
    EXPECT_EQ(fire.dataAbility[1].EAbility, EAbility::Shield);
    EXPECT_EQ(fire.dataAbility[1].EAction, EAction::Defend);
    EXPECT_FLOAT_EQ(fire.dataAbility[1].Value, 30.0f);
    const CardAbility water = (*asset)->GetCardAbility("2", 1);
    ASSERT_EQ(water.dataAbility.size(), 1u);
    // The row holds 4 in both columns, and each is read in its own enum: kind 4 is Revive, trigger
    // 4 is Death.
    EXPECT_EQ(water.dataAbility[0].EAbility, EAbility::Revive);
    EXPECT_EQ(water.dataAbility[0].EAction, EAction::Death);
    // Comes from the default timelines: class 1 is Water and index 1 is its second row, t1.
    ASSERT_NE((*asset)->GetShowCardAction(1, 1), nullptr);
    EXPECT_EQ(*(*asset)->GetShowCardAction(1, 1), "t1");
}

TEST(CardAbilityConfigLoaderTest, BadRowsFailTheWholeLoadNamingFileLineAndField) {
    struct Case {
        // `abilities` holds just the rows, while `ultimates` and `timelines` are whole tables with
        // their headers. `message` needs to be only a part of the error text.
        std::string label, abilities, ultimates, timelines, message;
    };
    // A valid row. Cases about the other two tables pass it unchanged, so the error can come only
    // from the table under test.
    const std::string ok = "1,Fire_E_1,Fire,Damage,0,20,0,ShowUp,100,2\n";
    const Case cases[] = {
        {"unknown card", "9,X,Fire,Damage,0,20,0,ShowUp,100,0\n", kUltimates, kTimelines,
         "card_abilities.csv:3: field 'ID': card '9' is not in the catalogue"},
        {"class differs from the catalogue", "1,Fire_E_1,Water,Damage,0,20,0,ShowUp,100,0\n", kUltimates, kTimelines,
         "card_abilities.csv:3: field 'Class': Water but card 1 is Fire"},
        {"name differs", "1,Fire_E_2,Fire,Damage,0,20,0,ShowUp,100,0\n", kUltimates, kTimelines,
         "field 'NameID'"},
        {"unknown kind", "1,Fire_E_1,Fire,Heal,0,20,0,ShowUp,100,0\n", kUltimates, kTimelines,
         "field 'EAbility': 'Heal' is not a known value"},
        {"kind number out of range", "1,Fire_E_1,Fire,6,0,20,0,ShowUp,100,0\n", kUltimates, kTimelines,
         "field 'EAbility': '6'"},
        {"chance above 100", "1,Fire_E_1,Fire,Damage,0,20,0,ShowUp,101,0\n", kUltimates, kTimelines,
         "field 'ActionPercent': '101' is not in 0..100"},
        {"negative duration", "1,Fire_E_1,Fire,Damage,0,20,0,ShowUp,100,-1\n", kUltimates, kTimelines,
         "field 'ActionDuration'"},
        {"block above the whole", "1,Fire_E_1,Fire,Shield,0,150,0,ShowUp,100,0\n", kUltimates, kTimelines,
         "field 'Value': '150' is not in 0..100"},
        {"value not a number", "1,Fire_E_1,Fire,Damage,0,lots,0,ShowUp,100,0\n", kUltimates, kTimelines,
         "field 'Value': 'lots' is not a number"},
        {"shield on the own board does nothing", "1,Fire_E_1,Fire,Shield,0,30,1,ShowUp,100,0\n", kUltimates,
         kTimelines, "field 'TargetType': 'Shield' acts only on target 0 (self)"},
        {"accuracy on self does nothing", "1,Fire_E_1,Fire,ReduceAccurate,0,30,0,ShowUp,100,0\n", kUltimates,
         kTimelines, "acts only on target 3"},
        {"the other card on a trigger without one", "1,Fire_E_1,Fire,Damage,0,30,4,Kill,100,0\n", kUltimates,
         kTimelines, "field 'TargetType': target 4"},
        {"empty cell", "1,Fire_E_1,Fire,Damage,,30,0,ShowUp,100,0\n", kUltimates, kTimelines,
         "field 'ValueType': empty"},
        {"class given twice", ok, std::string(kUltimates) + "1,Melee,1,1,a,b\n", kTimelines,
         "vfx_ultimates.csv:3: field 'ECardClass': Water is given twice"},
        {"timeline index skipped", ok, kUltimates, "Class,index,template\nWater,0,t0\nWater,2,t1\n",
         "show_card_actions.csv:3: field 'index'"},
        {"a timeline missing for an Ultimate card", ok, kUltimates, "Class,index,template\nWater,0,t0\n",
         "field 'Class': Water has 2 Ultimate cards but 1 timelines"},
        {"a timeline for a class without Ultimate cards", ok, kUltimates, std::string(kTimelines) + "Fire,0,x\n",
         "Fire has 0 Ultimate cards but 1 timelines"},
        {"unknown column", ok, "ECardClass,EtypeAttack,duration,speed,VfxAttack,VfxImpact,extra\n", kTimelines,
         "vfx_ultimates.csv:1: field 'extra': unknown column"},
        {"missing column", ok, kUltimates, "Class,template\n", "field 'index': column missing from the header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A case that passes `ok` gets the row once, not twice. Other cases put it before the bad
        // row, which shows that one good row does not save the load.
        auto asset = Load(std::string(kHeader) + (c.abilities == ok ? ok : ok + c.abilities), c.ultimates, c.timelines);
        // A load that succeeds ends the whole test here, since there is no error to read; a wrong
        // message or code below lets the remaining cases run.
        ASSERT_FALSE(asset.ok());
        EXPECT_THAT(asset.error().message, HasSubstr(c.message));
        EXPECT_EQ(asset.error().code, platform::ErrorCode::Parse);
    }
}

TEST(CardAbilityConfigLoaderTest, AMissingFileIsNotFound) {
    const DataCardStatsSO catalogue = SmallCatalogue();
    // The catalogue is valid, so the absent folder is the only cause of failure, and it gives
    // NotFound where bad content gives Parse.
    auto asset = CardAbilityConfigLoader::Load(std::filesystem::path(CARDGAME_BINARY_DIR) / "no-such-folder", catalogue);
    ASSERT_FALSE(asset.ok());
    EXPECT_EQ(asset.error().code, platform::ErrorCode::NotFound);
    EXPECT_THAT(asset.error().message, HasSubstr("card_abilities.csv"));
}

}  // namespace
