/*
 * Checks what a plain card takes from its record in Init, and that its new-card flag lives in the
 * stored preferences under the card's numeric id, so that separate card objects with one id share
 * it.
 */
#include "battle/board/card.h"

#include <gtest/gtest.h>

#include "battle/battle_card_fixture.h"
#include "platform/prefs.h"

namespace {

using battle_test::BattleCardTest;

class CardTest : public BattleCardTest {
protected:
    // The fields are filled by Init and not by adding the component, so a card has to pass through
    // here before it is read.
    Card* MakeBaseCard(std::shared_ptr<CardDataSO> record) {
        auto* card = platform::GameObject::Create("Card")->AddComponent<Card>();
        card->Init(std::move(record));
        return card;
    }
};

TEST_F(CardTest, AnUpgradedCardShowsFinalRarityAndStarButBaseStats) {
    // The unpack entry overrides the record's Rare and 2 stars with Epic and 4. Attack and health
    // stay 25 and 40, whereas a battle card scales them.
    cards_->ListRarityStarCardUnpack = {{"7", 3, 4}};
    auto record = Record("7", "Ember Fox", ECardClass::Fire, 25, 40, ECardRarity::Rare, 2);
    record->Description = "Quick.";
    Card* card = MakeBaseCard(record);
    EXPECT_EQ(card->Id, 7);
    EXPECT_EQ(card->CardName, "Ember Fox");
    EXPECT_EQ(card->CardClass, ECardClass::Fire);
    EXPECT_EQ(card->CardRarity, ECardRarity::Epic);
    EXPECT_EQ(card->Star, 4);
    EXPECT_EQ(card->Atk, 25);
    EXPECT_EQ(card->Hp, 40);
    EXPECT_EQ(card->Description, "Quick.");
    EXPECT_EQ(card->GetCardData(), record);  // shared, not copied
}

TEST_F(CardTest, NewCardFlagIsStoredPerNumericIdAndUnparsableIdsShareIdOne) {
    Card* seven = MakeBaseCard(Record("7", "Seven", ECardClass::Fire, 1, 1));
    EXPECT_TRUE(seven->isNewCard());  // never written
    seven->SetIsNewCard(false);
    EXPECT_FALSE(seven->isNewCard());
    EXPECT_EQ(platform::Prefs::GetInt("isNewCard7", -1), 0);
    // Another view of the same card reads the stored flag.
    EXPECT_FALSE(MakeBaseCard(Record("7", "Seven again", ECardClass::Fire, 1, 1))->isNewCard());

    // "x12" is not a number, so the id falls back to 1 and this card uses the key of the real card
    // 1.
    Card* odd = MakeBaseCard(Record("x12", "Odd", ECardClass::Fire, 1, 1));
    EXPECT_EQ(odd->Id, 1);
    Card* one = MakeBaseCard(Record("1", "One", ECardClass::Fire, 1, 1));
    odd->SetIsNewCard(false);
    EXPECT_FALSE(one->isNewCard());
    one->SetIsNewCard(true);
    EXPECT_EQ(platform::Prefs::GetInt("isNewCard1", -1), 1);
    EXPECT_TRUE(odd->isNewCard());
}

}  // namespace
