// The pack opening through real input: a pointer tears the pack, swipes each card and taps
// fill-all; the collection, the gems for duplicates, the counters and the done action end as
// they should. Requests in a row, failures mid-deal and the granted card.
#include "cards/opening/card_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cards/card_screen_fixture.h"
#include "cards/world/card_art.h"
#include "cards/progress/res_data.h"

namespace {

class CardManagerTest : public CardScreenFixture {
protected:
    int Owned(const std::string& id) const {
        return static_cast<int>(std::count_if(cards->ListCardsUnlock.begin(), cards->ListCardsUnlock.end(),
                                              [&](const auto& c) { return c && c->ID == id; }));
    }
    static CardPackSaved Rolled(std::initializer_list<const char*> ids, ECardRarity rarity, CardDataManager& cards) {
        CardPackSaved pack;
        for (const char* id : ids) pack.CardList.push_back(cards.GetCardDataByID(id));
        pack.RarityPack = rarity;
        return pack;
    }
};

TEST_F(CardManagerTest, AScriptedPointerOpensARolledPackFromTearToTheLastCard) {
    // The pack of a reward: two new cards and two the player owns.
    for (const char* id : {"1", "2"}) ASSERT_TRUE(cards->AddCardUnlock(cards->GetCardDataByID(id)));
    CardPackSaved pack;
    for (const char* id : {"1", "4", "2", "7"}) pack.CardList.push_back(cards->GetCardDataByID(id));
    for (const char* id : {"4", "7"}) ASSERT_TRUE(cards->AddCardUnlock(cards->GetCardDataByID(id)));
    pack.CardIdDupList = {"1", "2"};
    pack.RarityPack = ECardRarity::Rare;
    const int gemsBefore = ResData::Gem();
    int done = 0;
    opening->SpawnPacksCard(std::vector<CardPackSaved>{pack}, [&] { ++done; });
    EXPECT_TRUE(shell.waiting) << "the waiting overlay shows while the pack is made";
    OpenPackOnScreen();

    EXPECT_EQ(done, 1);
    EXPECT_FALSE(shell.waiting);
    EXPECT_FALSE(opening->blurBg->ActiveSelf());
    EXPECT_FALSE(opening->canvas->ActiveSelf());
    EXPECT_EQ(opening->CountCardPackOpen, 0);
    EXPECT_EQ(opening->CountCardFill, 0);
    EXPECT_FALSE(opening->IsBusy());
    // Two duplicates paid 2 gems each (no shelf row complete); the new cards stand on their shelves.
    EXPECT_EQ(ResData::Gem() - gemsBefore, 4);
    EXPECT_EQ(Owned("4"), 1);
    EXPECT_EQ(Owned("7"), 1);
    EXPECT_EQ(cards->ListCardsUnlock.size(), 4u) << "a rolled pack adds nothing more";
    int rareShown = 0, uniqueShown = 0;
    for (const auto& slot : room->Group(1)) rareShown += slot->gameObject().ActiveSelf();
    for (const auto& slot : room->Group(2)) uniqueShown += slot->gameObject().ActiveSelf();
    EXPECT_GE(rareShown, 1);
    EXPECT_GE(uniqueShown, 1);
    EXPECT_EQ(data->TutorialOpenUnpackCard(), 2) << "the first two cards dressed finish the tutorial step";
    EXPECT_TRUE(CardBox()->_fillCardBox->ActiveSelf()) << "the card box shows its shelf box at the end";
    EXPECT_EQ(engine.FindObjectOfType<PromoCard>(), nullptr) << "every revealed card was released";
}

TEST_F(CardManagerTest, ARarityQueueRollsItsPacksOneAfterAnotherAndRunsTheDoneActionOnce) {
    int done = 0;
    const int gemsBefore = ResData::Gem();
    opening->SpawnPacksCard(std::vector<ECardRarity>{ECardRarity::Common, ECardRarity::Common}, [&] { ++done; });
    std::vector<std::string> dealt;
    int duplicates = 0;
    for (int pack = 0; pack < 2; ++pack) {
        SCOPED_TRACE(pack);
        TearPack();
        ASSERT_TRUE(RunUntil([this] { return CardOnTurn() != nullptr; }, 4.0));
        for (const auto& card : opening->listCardPromoOpenByPack) {
            dealt.push_back(card->GetCardData()->ID);
            duplicates += !card->isNewCard();
        }
        SwipeAll();
        FillAll();
        EXPECT_EQ(done, pack == 0 ? 0 : 1);
    }
    // Every card drawn is in the collection once; each duplicate paid 2 gems.
    std::set<std::string> distinct(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt.size(), 8u);
    EXPECT_EQ(cards->ListCardsUnlock.size(), distinct.size());
    for (const std::string& id : distinct) EXPECT_EQ(Owned(id), 1) << id;
    EXPECT_EQ(ResData::Gem() - gemsBefore, 2 * duplicates);
    EXPECT_EQ(opening->CountCardPackOpen, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(CardManagerTest, ARolledPackShowsItsCardsInOrderWithThePacksBacks) {
    opening->SpawnPacksCard(std::vector<CardPackSaved>{Rolled({"1", "4", "7", "10"}, ECardRarity::Unique, *cards)}, {});
    ASSERT_TRUE(RunUntil([this] { return Pack() && Pack()->CardsReady(); }, 3.0));
    const auto& list = opening->listCardPromoOpenByPack;
    ASSERT_EQ(list.size(), 4u);
    const char* ids[] = {"1", "4", "7", "10"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[static_cast<std::size_t>(i)]->GetCardData()->ID, ids[i]);
        EXPECT_EQ(list[static_cast<std::size_t>(i)]->idSelect(), 3 - i);
        EXPECT_EQ(list[static_cast<std::size_t>(i)]->cardMeshRenderer->Material()->GetTexture(CardQuads::BackCardId()),
                  CardArt::Back(2));
    }
}

TEST_F(CardManagerTest, ALegendaryCardSpinsWhenItsTurnComesAndSwipesWaitMeanwhile) {
    opening->SpawnPacksCard(std::vector<CardPackSaved>{Rolled({"1", "2", "13", "3"}, ECardRarity::Epic, *cards)}, {});
    TearPack();
    ASSERT_TRUE(RunUntil([this] { return CardOnTurn() != nullptr; }, 4.0));
    PromoCard* first = CardOnTurn();
    ASSERT_EQ(first->GetCardData()->ID, "3");  // slot 3 goes first
    Drag({540, 900}, {540 - 260, 900}, 8);   // to the left
    const float thrownAt = first->transform().Position().x;
    EXPECT_LT(thrownAt, CardSceneLayout::kCardParentPosition.x) << "the card followed the finger";
    Run(0.35);
    EXPECT_NEAR(first->transform().Position().x, thrownAt - 30, 0.5f);
    EXPECT_NEAR(first->transform().EulerAngles().z, 90, 0.5f);
    ASSERT_TRUE(RunUntil([this] { return opening->IsOpeningCardPremium; }, 1.0)) << "the Legendary card reveals itself";
    Drag({540, 900}, {540 + 260, 900}, 8);
    EXPECT_EQ(opening->CountCardPackOpen, 1) << "no swipe during the spin";
    Run(4.0);
    EXPECT_TRUE(opening->IsOpeningCardPremium) << "the second after the spin still holds";
    Run(1.1);
    EXPECT_FALSE(opening->IsOpeningCardPremium);
    Drag({540, 900}, {540 + 260, 900}, 8);
    EXPECT_EQ(opening->CountCardPackOpen, 2);
}

TEST_F(CardManagerTest, AnEmptyRequestRunsItsDoneActionAtOnceAndMakesNoPack) {
    int done = 0;
    opening->SpawnPacksCard(std::vector<ECardRarity>{}, [&] { ++done; });
    opening->SpawnPacksCard(std::vector<CardPackSaved>{}, [&] { ++done; });
    EXPECT_EQ(done, 2);
    Step(5);
    EXPECT_EQ(Pack(), nullptr);
    EXPECT_FALSE(opening->IsBusy());
}

TEST_F(CardManagerTest, LettingGoBeforeTheThresholdSnapsThePackBackAndItCanBeTornAgain) {
    opening->SpawnPacksCard(std::vector<ECardRarity>{ECardRarity::Common}, {});
    ASSERT_TRUE(RunUntil([this] { return Pack() != nullptr; }, 2.0));
    // 0.25 x 1920 / 1.536 = 312.5 pixels: 300 does not tear it.
    Drag({540, 1400}, {540, 1100}, 10);
    EXPECT_FALSE(Pack()->isOpenPack);
    EXPECT_EQ(Pack()->transform().LocalPosition(), platform::Vector3(0, 0, 0));
    Drag({540, 1400}, {540, 1080}, 10);
    EXPECT_TRUE(Pack()->isOpenPack);
    EXPECT_FALSE(opening->canvas->ActiveSelf()) << "the tear hint went with the first press";
}

TEST_F(CardManagerTest, TheSpecialPackTearsUpwardOnly) {
    opening->SpawnPackCard(ECardRarity::Rare, nullptr, true, 20);
    ASSERT_TRUE(RunUntil([this] { return Pack() != nullptr; }, 2.0));
    ASSERT_TRUE(Pack()->isSpecial);
    Drag({540, 1400}, {540, 600}, 10);
    EXPECT_FALSE(Pack()->isOpenPack) << "dragging down never opens the special pack";
    Drag({540, 600}, {540, 900}, 10);  // 300 px up: past 0.25 / 1.92 of 1920 (250 px)
    EXPECT_TRUE(Pack()->isOpenPack);
}

// Regression: a new request replaced the queues and the done action of the one in progress, so
// the earlier caller (the reward queue) waited for ever.
TEST_F(CardManagerTest, ANewRequestNeverLosesTheEarlierRequestsDoneAction) {
    int first = 0, second = 0;
    opening->SpawnPacksCard(std::vector<ECardRarity>{ECardRarity::Common, ECardRarity::Common}, [&] { ++first; });
    TearPack();
    Run(1.0);  // the first pack's cards are rising
    opening->SpawnPackCard(ECardRarity::Rare, nullptr, false, 11, [&] { ++second; });
    OpenPackOnScreen();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0) << "the earlier request goes on with its second pack";
    EXPECT_TRUE(opening->IsBusy());
    OpenPackOnScreen();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(opening->IsBusy());
}

// Regression: the deal did not wait for the cards, and a card that could not be made left the
// opening stuck with the waiting overlay up and the done action never run.
TEST_F(CardManagerTest, ACardThatCannotBeMadeEndsTheRequestCleanly) {
    int made = 0;
    engine.Templates().Register(CardTemplates::kCardAddress, [&made]() -> platform::GameObject* {
        return ++made <= 2 ? CardTemplates::BuildPromoCard() : nullptr;
    });
    int done = 0;
    opening->SpawnPacksCard(std::vector<ECardRarity>{ECardRarity::Common, ECardRarity::Rare}, [&] { ++done; });
    ASSERT_TRUE(RunUntil([&] { return done > 0; }, 5.0));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(shell.waiting);
    EXPECT_FALSE(opening->blurBg->ActiveSelf());
    EXPECT_FALSE(opening->canvas->ActiveSelf());
    Step(2);
    EXPECT_EQ(engine.FindObjectOfType<CardPack>(), nullptr) << "the pack model was released";
    EXPECT_EQ(engine.FindObjectOfType<PromoCard>(), nullptr) << "the cards made were released";
    EXPECT_FALSE(opening->IsBusy());
}

TEST_F(CardManagerTest, ATearBeforeTheCardsExistDealsOnlyOnceAllFourAreThere) {
    opening->SpawnPacksCard(std::vector<ECardRarity>{ECardRarity::Common}, {});
    ASSERT_TRUE(RunUntil([this] { return Pack() != nullptr; }, 2.0));
    CardPack* pack = Pack();
    Drag({540, 1500}, {540, 1000}, 2);  // torn at once, before the fourth card
    ASSERT_TRUE(pack->isOpenPack);
    ASSERT_TRUE(RunUntil([this] { return CardOnTurn() != nullptr; }, 4.0));
    int dealt = 0;
    for (const auto& card : opening->listCardPromoOpenByPack) {
        ASSERT_TRUE(card);
        dealt += card->transform().Parent() == opening->parrentCardPack.Get();
    }
    EXPECT_EQ(dealt, 4);
}

// A store pack is drawn when it is asked for: given up at once (a new request takes the screen),
// before a single card object exists, all four of its cards stay in the collection.
TEST_F(CardManagerTest, AStorePackGivenUpBeforeItsCardsExistKeepsAllFour) {
    const std::size_t owned = cards->ListCardsUnlock.size();
    const int32_t gems = ResData::Gem();
    opening->SpawnPackCard(ECardRarity::Common, nullptr, false, 0);
    const std::size_t drawn = cards->ListCardsUnlock.size();
    const int32_t duplicateGems = ResData::Gem() - gems;
    EXPECT_GT(drawn, owned) << "the cards join the collection with the request";
    EXPECT_EQ(engine.FindObjectOfType<PromoCard>(), nullptr);
    opening->SpawnPacksCard(std::vector<ECardRarity>{ECardRarity::Common}, {});
    Step(2);
    EXPECT_GE(cards->ListCardsUnlock.size(), drawn);
    EXPECT_GE(ResData::Gem() - gems, duplicateGems) << "nothing paid is taken back";
}

// A missing scripted row leaves no slot empty: the pack still deals four cards of its rarity.
TEST_F(CardManagerTest, SlotsWithoutACardAreFilledWithCardsOfThePacksRarity) {
    data->SetCountCardBought(3);  // scripted range, and no row for the level
    opening->SpawnPackCard(ECardRarity::Epic, nullptr, false, 33);
    TearPack();
    ASSERT_TRUE(RunUntil([this] { return CardOnTurn() != nullptr; }, 4.0));
    ASSERT_EQ(opening->listCardPromoOpenByPack.size(), 4u);
    for (const auto& card : opening->listCardPromoOpenByPack) EXPECT_EQ(card->CardRarity, ECardRarity::Epic);
}

TEST_F(CardManagerTest, AGrantedCardIsRevealedThenItsPacksOpenAfterTheHomeInputPause) {
    CardPackSaved pack;
    for (const char* id : {"1", "2", "3", "4"}) pack.CardList.push_back(cards->GetCardDataByID(id));
    int done = 0;
    opening->SpawnCardVip("16", {pack}, [&] { ++done; });
    Run(2.0);
    EXPECT_TRUE(opening->blurBg->ActiveSelf()) << "the premium reveal runs on the blur";
    Run(6.5);  // 4 s spin, 3 s rest
    EXPECT_EQ(shell.screens.back(), "home");
    EXPECT_TRUE(shell.homeBlocked);
    Run(2.6);
    EXPECT_FALSE(shell.homeBlocked);
    ASSERT_TRUE(RunUntil([this] { return Pack() != nullptr; }, 2.0));
    OpenPackOnScreen();
    EXPECT_EQ(done, 1);
}

// Regression: a granted card missing from the catalogue stopped the reveal with nothing shown.
TEST_F(CardManagerTest, AGrantedCardMissingFromTheCatalogueSkipsTheRevealAndGoesOn) {
    int done = 0;
    opening->SpawnCardVip("9999", {}, [&] { ++done; });
    Step(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shell.screens.back(), "home");
    EXPECT_FALSE(opening->IsBusy());
}

}  // namespace
