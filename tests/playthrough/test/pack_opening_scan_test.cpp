// The playthrough's scan on the real pack opening (the card screens' own fixture, not yet placed in
// the main scene): what it offers, done through the input state, opens a pack from its tear to the
// last card filed. The scan knows no screen names; the test picks, from what is offered, the step
// a player takes next.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "card_screen_fixture.h"
#include "playthrough/screen_scan.h"

namespace {

class PackOpeningByScanTest : public CardScreenFixture {
protected:
    // Does the action on `object` whose path starts with `prefix` once it is offered (within a
    // second: what is just made may still be gliding in).
    void DoOffered(const platform::GameObject& object, const std::string& prefix) {
        std::vector<std::string> offered;
        for (double waited = 0; waited < 1.0; waited += 0.1) {
            offered.clear();
            for (const playthrough::Tappable& action : playthrough::TappableButtons()) {
                offered.push_back(action.path);
                if (action.object.Get() == &object && action.path.starts_with(prefix)) {
                    playthrough::Perform(action, [this] { Step(); });
                    return;
                }
            }
            Run(0.1);
        }
        std::string listing;
        for (const std::string& path : offered) listing += "\n  " + path;
        ADD_FAILURE() << "nothing offered as " << prefix << " on " << object.Name() << "; offered:" << listing;
    }

    // Shared: the opening runs its done action at the latest when the fixture's engine goes.
    std::shared_ptr<int> done = std::make_shared<int>(0);
};

TEST_F(PackOpeningByScanTest, TheOfferedTearSwipesAndTapOpenAPackToItsEnd) {
    CardPackSaved pack;
    for (const char* id : {"1", "4", "2", "7"}) pack.CardList.push_back(cards->GetCardDataByID(id));
    pack.RarityPack = ECardRarity::Rare;
    opening->SpawnPacksCard(std::vector<CardPackSaved>{pack}, [done = done] { ++*done; });

    ASSERT_TRUE(RunUntil([this] { return UntornPack() != nullptr; }, 2.0));
    CardPack* torn = UntornPack();
    DoOffered(torn->gameObject(), "drag down:world:");
    EXPECT_TRUE(torn->isOpenPack);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(RunUntil([this] { return CardOnTurn() != nullptr && !opening->IsOpeningCardPremium; }, 12.0));
        PromoCard* card = CardOnTurn();
        DoOffered(card->gameObject(), i % 2 ? "drag left:world:" : "drag right:world:");
        EXPECT_TRUE(card->isOpenCard) << "the swipe threw the card";
    }
    ASSERT_TRUE(RunUntil([this] {
        return CardBox() && CardBox()->_btnFillAllCard && CardBox()->_btnFillAllCard->gameObject().ActiveInHierarchy();
    }, 3.0));
    DoOffered(CardBox()->_btnFillAllCard->gameObject(), "Canvas/");
    Run(2.2);
    EXPECT_EQ(*done, 1);
    EXPECT_EQ(engine.FindObjectOfType<PromoCard>(), nullptr) << "every revealed card was filed and released";
}

}  // namespace
