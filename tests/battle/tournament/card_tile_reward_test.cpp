// The card tile's one-time collection reward and its stored list of claimed ids.
#include <gtest/gtest.h>

#include "battle/tournament/claim_reward_collection.h"
#include "battle/tournament/item_card_infor_ui.h"
#include "battle/tournament/modify_card_dialog.h"
#include "platform/prefs.h"
#include "battle/tournament_fixture.h"

namespace {

using tournament_test::TournamentFixture;

// Takes the scene, the taps and the faked shell from the tournament fixture; shell.gems keeps one
// entry for each gem payment, so its size counts the payments.
class CardTileRewardTest : public TournamentFixture {};

TEST_F(CardTileRewardTest, TheStoredListMatchesWholeIdsAndAddsEachOnce) {
    platform::Prefs::SetString(ClaimRewardCollection::KEY_CLAIM_REWARD_IDS, "12|7|33");
    // The ids are stored in one string, parted by "|". A plain text search would find "3" inside
    // "33"; the list has to match an id as a whole.
    EXPECT_FALSE(ClaimRewardCollection::Contains("3"));
    EXPECT_TRUE(ClaimRewardCollection::Contains("33"));
    EXPECT_FALSE(ClaimRewardCollection::Contains(""));
    // An id already in the list leaves the string as it is, with no second entry and no change of
    // order.
    ClaimRewardCollection::Add("7");
    EXPECT_EQ(platform::Prefs::GetString(ClaimRewardCollection::KEY_CLAIM_REWARD_IDS), "12|7|33");
    // An empty id is dropped. Otherwise it would leave a bare separator, and the string would end
    // in "33||5".
    ClaimRewardCollection::Add("");
    ClaimRewardCollection::Add("5");
    EXPECT_EQ(platform::Prefs::GetString(ClaimRewardCollection::KEY_CLAIM_REWARD_IDS), "12|7|33|5");
}

TEST_F(CardTileRewardTest, ATapPaysOnceForAnOwnedCardAndNothingForOneNotOwned) {
    Own(2, 1);  // one Unique card: 3 gems
    auto* tile = scene.engine.Templates().Instantiate<ItemCardInforUI>(ModifyCardDialog::kTileAddress,
                                                                       &scene.dialogs->transform());
    platform::GameObject* marker = platform::GameObject::Create("Marker");
    marker->transform().SetParent(&tile->transform(), false);
    // A plain object of the test's own stands in for the claim marker. It must be set before
    // SetInfo, which decides whether the marker shows.
    tile->_claimRewardBtn = marker;
    tile->SetInfo(scene.cards->ListCardsUnlock[0], false, false);
    EXPECT_TRUE(marker->ActiveSelf());
    Run(0.05);
    ui.Tap(tile->gameObject());
    EXPECT_EQ(shell.gems, (std::vector<int32_t>{3}));
    // The payment and the marker go together: once the id is claimed the marker is off, and the
    // next tap finds nothing to pay.
    EXPECT_FALSE(marker->ActiveSelf());
    ui.Tap(tile->gameObject());
    EXPECT_EQ(shell.gems.size(), 1u) << "the second tap paid again";

    // Ends up as the last catalogue card the player does not own; which one it is does not matter.
    CardPtr stranger;
    for (const CardPtr& card : scene.Catalogue())
        if (!scene.cards->CheckCardUnlock(card->ID)) stranger = card;
    // The same tile is given another card, so the marker comes back on: it follows the card's
    // claim and not the earlier tap.
    tile->SetInfo(stranger, false, false);
    EXPECT_TRUE(marker->ActiveSelf());
    ui.Tap(tile->gameObject());
    // Still the one payment from the owned card.
    EXPECT_EQ(shell.gems.size(), 1u);
    EXPECT_TRUE(marker->ActiveSelf()) << "a card not owned keeps its marker";
}

}  // namespace
