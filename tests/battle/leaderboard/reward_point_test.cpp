// The score reward track's rules: the shipped table, the claimed-id store, the item states, the
// bar and what a claim grants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/seams/i_tournament_reward_queue.h"
#include "battle/leaderboard/reward_point_config.h"
#include "battle/leaderboard/reward_point_data.h"
#include "battle/leaderboard/reward_point_loader.h"
#include "battle/rules/reward_point_rule.h"
#include "battle/leaderboard/reward_point_saved_ids.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "support/headless_battle.h"

namespace {

// Stands in for the reward queue and shows nothing: each call is kept as an Entry in call order,
// so the claim test can check how often the queue was called and with which arguments. The title
// is copied into the Entry and does not depend on the caller's string living on.
class RecordingQueue final : public ITournamentRewardQueue {
public:
    struct Entry {
        RewardPointKind kind;
        int32_t quantity;
        std::string title;
        float delay;
    };
    std::vector<Entry> entries;
    void ShowAndSaveRewardClaimPopup(RewardPointKind kind, int32_t quantity, const std::string& title,
                                     float delay) override {
        entries.push_back({kind, quantity, title, delay});
    }
};

// Compares the table read from disk with the list that Init builds in code, entry by entry and in
// order. A milestone changed in only one of the two places fails here, so edit both together.
TEST(RewardPointLoaderTest, TheShippedTableIsTheDefaultTrack) {
    const auto shipped = RewardPointLoader::Load(platform::AssetRoot::Resolve("data/battle"));
    // Stops the test when the load fails, because the value is dereferenced further down.
    ASSERT_TRUE(shipped.ok()) << shipped.error().message;
    RewardPointConfig defaults;
    defaults.Init();
    // The size is asserted before index 18 is read, so a short table ends the test instead of
    // reading past its end.
    ASSERT_EQ(defaults.listRewardPointData.size(), 20u);
    EXPECT_EQ(shipped->listRewardPointData, defaults.listRewardPointData);
    EXPECT_EQ(defaults.listRewardPointData[18].TypeReward, RewardPointKind::BoxEpic);
    EXPECT_EQ(defaults.listRewardPointData[18].Quantity, 2);
    EXPECT_EQ(RewardPointConfig::GetRewardBuyName("special_pack_lv3"), RewardPointKind::Gem);
    EXPECT_EQ(RewardPointConfig::GetRewardBuyName("card_lv5"), RewardPointKind::CardLegendary);
}

TEST(RewardPointLoaderTest, BadTablesNameTheLineAndField) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"PointRequirement,TypeReward,Quantity\n50,Gold,20\n50,Gem,1\n", "t.csv:3: field 'PointRequirement'"},
        {"PointRequirement,TypeReward,Quantity\n50,Coins,20\n", "t.csv:2: field 'TypeReward'"},
        {"PointRequirement,TypeReward,Quantity\n50,Gold,0\n", "t.csv:2: field 'Quantity'"},
        {"PointRequirement,TypeReward,Quantity\n", "no milestones"},
        {"Points,TypeReward,Quantity\n50,Gold,1\n", "t.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto loaded = RewardPointLoader::LoadFromText(c.text, "t.csv");
        ASSERT_FALSE(loaded.ok());
        // Only a part of the message is compared, so the wording around the position and field
        // name can change freely.
        EXPECT_NE(loaded.error().message.find(c.message), std::string::npos) << loaded.error().message;
    }
}

// The stored text "0,,x,2" reads as 0 and 2, because the empty piece and the "x" are dropped.
// Adding 5 writes the whole list back, which is why the text becomes "0,2,5" and the stray pieces
// are gone. Adding 2 returns false since it is already there, and leaves no second entry.
TEST(RewardPointSavedIdsTest, ReadsSkipStrayPiecesAndAddsOnce) {
    platform::Engine engine;
    platform::Prefs::SetString(RewardPointSavedIds::KEY_SAVED_IDS, "0,,x,2");
    EXPECT_EQ(RewardPointSavedIds::LoadIntArray(), (std::vector<int32_t>{0, 2}));
    EXPECT_TRUE(RewardPointSavedIds::AddId(5));
    EXPECT_FALSE(RewardPointSavedIds::AddId(2));
    EXPECT_EQ(platform::Prefs::GetString(RewardPointSavedIds::KEY_SAVED_IDS), "0,2,5");
    EXPECT_TRUE(RewardPointSavedIds::ContainsId(5));
    RewardPointSavedIds::ClearSavedIds();
    EXPECT_TRUE(RewardPointSavedIds::LoadIntArray().empty());
}

TEST(RewardPointRuleTest, StatesBarIconsAndAmounts) {
    using S = RewardPointRule::State;
    // Arguments are score, requirement and whether the milestone was claimed. The score decides
    // first: below the requirement the state is Locked even for a claimed milestone, and the
    // claimed flag counts only once the score is high enough.
    EXPECT_EQ(RewardPointRule::StateOf(150, 150, false), S::CanClaim);  // exactly the requirement
    EXPECT_EQ(RewardPointRule::StateOf(149, 150, false), S::Locked);
    EXPECT_EQ(RewardPointRule::StateOf(140, 150, true), S::Locked) << "claimed, then the score fell below";
    EXPECT_EQ(RewardPointRule::StateOf(160, 150, true), S::Claimed);
    const struct {
        int32_t score;
        float fill;
    } bar[] = {{-5, 0}, {0, 0}, {25, 0.0085f}, {50, 0.017f}, {525, 0.5085f}, {1000, 1}, {4000, 1}};
    // The bar has two straight stretches: 0 to 50 points fill 0.017 and 50 to 1000 fill the
    // remaining 0.983. For example 525 is halfway through the second, 0.017 + 0.983 / 2 = 0.5085.
    // Scores outside 0 to 1000 stay at an empty or a full bar.
    for (const auto& b : bar) EXPECT_NEAR(RewardPointRule::Fill(b.score), b.fill, 1e-5f) << b.score;
    EXPECT_EQ(RewardPointRule::IconIndex(RewardPointKind::Gold), 0);
    EXPECT_EQ(RewardPointRule::IconIndex(RewardPointKind::Gem), 1);
    EXPECT_EQ(RewardPointRule::IconIndex(RewardPointKind::CardRare), 3);
    EXPECT_EQ(RewardPointRule::IconIndex(RewardPointKind::PackUltimate), 13);
    EXPECT_EQ(RewardPointRule::IconIndex(RewardPointKind::BoxEpic), 17);
    EXPECT_EQ(RewardPointRule::IconIndex(RewardPointKind::SpinTicket), 20);
    // IconIndex and IconName have to agree: BoxEpic gives 17 above, and 17 must name the epic box
    // picture.
    EXPECT_STREQ(RewardPointRule::IconName(17), "icon_box_epic");
    // Gold is shown at ten times its table quantity, while Gem is shown as it is.
    EXPECT_EQ(RewardPointRule::ShownAmount(RewardPointKind::Gold, 20), 200);
    EXPECT_EQ(RewardPointRule::ShownAmount(RewardPointKind::Gem, 30), 30);
}

TEST(RewardPointClaimTest, AMilestoneGrantsExactlyItsQuantity) {
    platform::Engine engine;
    headless_battle::Scene scene(engine, 1);
    platform::Random random(9);
    const struct {
        RewardPointKind kind;
        int32_t quantity;
        int32_t cardsAdded;
    } cases[] = {
        {RewardPointKind::BoxEpic, 2, 0},       // two boxes, opened by the queue's popup
        {RewardPointKind::CardRare, 3, 3},      // three distinct cards join the collection
        {RewardPointKind::CardCommon, 1, 1},
        {RewardPointKind::Gold, 20, 0},
        {RewardPointKind::PackCommon, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)));
        // A new queue per case keeps the count of one entry meaningful. The scene and the random
        // source are shared, so the collection grows from case to case and its size is read again
        // before each claim.
        RecordingQueue queue;
        const size_t before = scene.cards->ListCardsUnlock.size();
        const RewardPointData milestone{100, c.quantity, c.kind};
        // Claim returns how many cards it added at once. Boxes, packs and gold return 0 and leave
        // the collection alone.
        EXPECT_EQ(milestone.Claim(queue, scene.cards, random), c.cardsAdded);
        EXPECT_EQ(scene.cards->ListCardsUnlock.size(), before + static_cast<size_t>(c.cardsAdded));
        ASSERT_EQ(queue.entries.size(), 1u) << "every claim goes through the persistent queue, once";
        EXPECT_EQ(queue.entries[0].kind, c.kind);
        // The queue gets the table quantity, not the shown amount: Gold 20 arrives as 20, although
        // ShownAmount gives 200 for it.
        EXPECT_EQ(queue.entries[0].quantity, c.quantity);
        EXPECT_EQ(queue.entries[0].title, "");
        EXPECT_FLOAT_EQ(queue.entries[0].delay, 1.0f);
    }
}

}  // namespace
