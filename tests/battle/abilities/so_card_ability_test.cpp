/*
 * Checks the three lookups of SO_CardAbility on an asset built in memory. MakeAsset() plants
 * duplicates and an empty class entry, and every test builds its own asset, so no state is shared.
 * Missing data shows in two ways: the card and ultimate lookups return a default value, the
 * timeline lookup a null pointer.
 */
#include "battle/abilities/so_card_ability.h"

#include <gtest/gtest.h>

namespace {

SO_CardAbility MakeAsset() {
    SO_CardAbility asset;
    DataAbility shield;
    shield.EAbility = EAbility::Shield;
    shield.Value = 30;
    DataAbility heal;
    heal.EAbility = EAbility::Hp;
    // The first and third entries share id 7 and class 3 but differ in name and ability, so a test
    // can tell which one was taken.
    asset.CardAbilities = {CardAbility{"7", "Fire_E_1", 3, {shield}}, CardAbility{"7", "Fire_E_1x", 4, {heal}},
                           CardAbility{"7", "dup", 3, {heal}}};
    VFXUltimate water;
    water.ECardClass = ECardClass::Water;
    water.VfxAttack = "w";
    // The copy keeps class Water, so both effects match class 1.
    VFXUltimate water2 = water;
    water2.VfxAttack = "second";
    asset.vFXUltimates = {water, water2};
    // The position is the class number: 0 and 2 stay empty, 1 is filled next, and 5 lies beyond
    // the end.
    asset.showCardActions.resize(3);
    asset.showCardActions[1].showCardActions = {"Water_UR_1", "Water_UR_2"};
    return asset;
}

TEST(SOCardAbilityTest, CardAbilityMatchesIdAndClassExactlyAndTakesTheFirst) {
    const SO_CardAbility asset = MakeAsset();
    const CardAbility found = asset.GetCardAbility("7", 3);
    EXPECT_EQ(found.NameID, "Fire_E_1");
    ASSERT_EQ(found.dataAbility.size(), 1u);
    EXPECT_EQ(found.dataAbility[0].EAbility, EAbility::Shield);
    EXPECT_EQ(asset.GetCardAbility("7", 4).NameID, "Fire_E_1x");
    // Another class, a differently written id or an unknown id: no abilities.
    EXPECT_TRUE(asset.GetCardAbility("7", 5).IsDefault());
    // Ids are compared as text, so 07 is not 7.
    EXPECT_TRUE(asset.GetCardAbility("07", 3).IsDefault());
    EXPECT_TRUE(asset.GetCardAbility("", 0).IsDefault());
}

TEST(SOCardAbilityTest, UltimateEffectsByClassWithADefaultForMissingClasses) {
    const SO_CardAbility asset = MakeAsset();
    EXPECT_EQ(asset.GetVFXUltimate(1).VfxAttack, "w");
    EXPECT_EQ(asset.GetVFXUltimate(2), VFXUltimate{});
}

TEST(SOCardAbilityTest, ShowCardActionIsNoneOutsideTheTable) {
    const SO_CardAbility asset = MakeAsset();
    ASSERT_NE(asset.GetShowCardAction(1, 1), nullptr);
    EXPECT_EQ(*asset.GetShowCardAction(1, 1), "Water_UR_2");
    EXPECT_EQ(asset.GetShowCardAction(0, 0), nullptr);   // empty class entry
    EXPECT_EQ(asset.GetShowCardAction(5, 0), nullptr);   // class beyond the array
    EXPECT_EQ(asset.GetShowCardAction(-1, 0), nullptr);
    // An index past the class's timelines is bad data; it must not read outside the list.
    EXPECT_EQ(asset.GetShowCardAction(1, 2), nullptr);
}

}  // namespace
