// The runner's rules over plain values: the card's evolution, the triggers on the track, the
// steering, the gate faces, the duel's outcome, the saw's route and the path.

#include <gtest/gtest.h>

#include <cmath>

#include "minigames/runner/runner_card_level.h"
#include "minigames/runner/runner_duel_rule.h"
#include "minigames/runner/runner_gate_face.h"
#include "minigames/runner/runner_path.h"
#include "minigames/runner/runner_steering.h"
#include "minigames/runner/runner_trigger_rule.h"
#include "minigames/runner/saw_route.h"
#include "platform/random.h"

namespace {

// Runs the runner's rules as calculations on plain values, with no engine or scene set up. The
// card tests build a card through At, which gives it 10 points unless told otherwise, then change
// it and check both the returned flags and the card itself. The trigger table sends such cards
// through the tag handling, which changes them in place. Steering, gate faces and duels are static
// calls that take their inputs as arguments, so exact thresholds can be hit. The saw route carries
// state from one call to the next, so its steps depend on their order.
RunnerCardLevel At(int32_t level, int32_t rarity, int32_t points = 10) {
    RunnerCardLevel card;
    card.levelCard = level;
    card.rarityInit = rarity;
    card.currentStar = points;
    return card;
}

TEST(RunnerCardLevelTest, AFreshCardAndGainsPastLevelFourRaiseOneRarityStep) {
    RunnerCardLevel card;
    card.currentStar = 70;
    card.Reset();
    EXPECT_EQ(card.levelCard, 1);
    EXPECT_EQ(card.ShownRarity(), 0);
    EXPECT_EQ(card.currentStar, 10);
    EXPECT_EQ(card.StarsShown(), 1);

    struct Case {
        int32_t level, gain;
        bool rose;
        int32_t levelAfter, rarityAfter;
    };
    // Four is the highest level a card holds: 1 + 3 stays at 4, while 1 + 4 passes it, so the
    // level restarts at 1 and the rarity goes up by one.
    for (const Case& c : {Case{1, 3, false, 4, 0}, Case{1, 4, true, 1, 1}, Case{4, 1, true, 1, 1},
                          Case{3, 9, true, 1, 1} /* one step at most: the rest is dropped */}) {
        SCOPED_TRACE(testing::Message() << c.level << " + " << c.gain);
        RunnerCardLevel gaining = At(c.level, 0);
        const RunnerLevelChange change = gaining.AddLevel(c.gain);
        EXPECT_EQ(change.rarityChanged, c.rose);
        EXPECT_EQ(change.levelUpSound, c.rose);
        EXPECT_EQ(gaining.levelCard, c.levelAfter);
        EXPECT_EQ(gaining.rarityInit, c.rarityAfter);
        // Points count the whole gain, including levels the rarity step dropped: 3 + 9 ends at
        // level 1 but still earns 90, for 100 in all.
        EXPECT_EQ(gaining.currentStar, 10 + 10 * c.gain);
    }
}

TEST(RunnerCardLevelTest, TheCounterLeavesZeroToFiveWhileTheShownRarityStaysInside) {
    RunnerCardLevel top = At(4, 5);
    EXPECT_TRUE(top.AddLevel(1).levelUpSound);
    EXPECT_EQ(top.rarityInit, 6);
    EXPECT_EQ(top.ShownRarity(), 5);
    EXPECT_EQ(top.levelCard, 1);
    // The change flag follows the raw counter, not the rarity on show: here the counter falls from
    // 6 to 5 while the shown rarity is 5 before and after.
    EXPECT_TRUE(top.DeeLevel(-5).rarityChanged);
    EXPECT_EQ(top.rarityInit, 5);
    EXPECT_EQ(top.ShownRarity(), 5);

    RunnerCardLevel bottom = At(1, 0);
    EXPECT_TRUE(bottom.DeeLevel(-1).lossSound);
    EXPECT_EQ(bottom.rarityInit, -1);
    EXPECT_EQ(bottom.ShownRarity(), 0);
    bottom.AddLevel(4);  // the next rise takes the counter back to 0: still rarity 0 shown
    EXPECT_EQ(bottom.rarityInit, 0);
    EXPECT_EQ(bottom.ShownRarity(), 0);
}

TEST(RunnerCardLevelTest, ASawFromAnyLevelCostsOneRarityStepAndFiftyPointsNeverBelowZero) {
    for (int32_t level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        // Starting with 80 points keeps the loss of 50 clear of the floor at zero, so the full
        // deduction shows as 30.
        RunnerCardLevel card = At(level, 2, 80);
        EXPECT_TRUE(card.DeeLevel(RunnerTriggerRule::kTrapLoss).rarityChanged);
        EXPECT_EQ(card.rarityInit, 1);
        EXPECT_EQ(card.levelCard, 1);
        EXPECT_EQ(card.currentStar, 30);
    }
    // A loss of 50 from 20 points stops at 0, and taking 10 more from an empty total leaves it
    // there.
    RunnerCardLevel poor = At(2, 0, 20);
    poor.DeeLevel(-5);
    EXPECT_EQ(poor.currentStar, 0);
    poor.AddPoints(-10);
    EXPECT_EQ(poor.currentStar, 0);
}

TEST(RunnerTriggerRuleTest, EachTagDoesWhatTheTrackPromises) {
    using Sounds = std::vector<std::string>;
    struct Case {
        const char* label;
        RunnerCardLevel card;
        const char* tag;
        OperationType op;
        // Used by the gates; the star rows pass 0 and still gain one level.
        int32_t value;
        Sounds sounds;
        bool vfxUp, vfxDown, flip, shrink, destroyGate, finish;
        int32_t levelAfter, rarityAfter;
    };
    // Rarity expectations are the raw counter, so the obstacle row goes from 0 to -1 and still
    // expects a flip. In the devolving loss gate, 1 - 2 falls under level 1, which costs one
    // rarity step, puts the level back at 1 and plays the same sound twice. Saw and obstacle
    // expect no downward effect, unlike the loss gates.
    const Case cases[] = {
        {"star", At(1, 0), "Size", OperationType::addition, 0, {RunnerSounds::kReceiveStar}, false, false, false, true, false, false, 2, 0},
        {"star past level 4: the flip, no star sound", At(4, 0), "Size", OperationType::addition, 0, {RunnerSounds::kLevelUp}, true, false, true, true, false, false, 1, 1},
        {"gain gate", At(1, 0), "Gate", OperationType::addition, 2, {RunnerSounds::kReceiveStar}, true, false, false, false, true, false, 3, 0},
        {"gain gate that evolves", At(3, 1), "Gate", OperationType::addition, 2, {RunnerSounds::kLevelUp}, true, false, true, false, true, false, 1, 2},
        {"loss gate", At(3, 1), "Gate", OperationType::difference, 1, {RunnerSounds::kBlueFence}, false, true, false, false, true, false, 2, 1},
        {"loss gate that devolves", At(1, 1), "Gate", OperationType::difference, 2, {RunnerSounds::kBlueFence, RunnerSounds::kBlueFence}, false, true, true, false, true, false, 1, 0},
        {"multiplication only goes", At(2, 0), "Gate", OperationType::multiplication, 3, {}, false, false, false, false, true, false, 2, 0},
        {"division only goes", At(2, 0), "Gate", OperationType::division, 2, {}, false, false, false, false, true, false, 2, 0},
        {"saw", At(4, 2), "Saw", OperationType::addition, 0, {RunnerSounds::kRedFence, RunnerSounds::kBlueFence}, false, false, true, false, false, false, 1, 1},
        {"obstacle", At(2, 0), "Obstacle", OperationType::addition, 0, {RunnerSounds::kRedFence, RunnerSounds::kBlueFence}, false, false, true, false, false, false, 1, -1},
        {"finish", At(2, 0), "Finish", OperationType::addition, 0, {}, false, false, false, false, false, true, 2, 0},
        {"untagged", At(2, 0), "Untagged", OperationType::addition, 0, {}, false, false, false, false, false, false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Apply changes the card it is given, so it works on a copy of the constant row.
        RunnerCardLevel card = c.card;
        const RunnerTriggerOutcome out = RunnerTriggerRule::Apply(card, c.tag, c.op, c.value);
        // The lists are compared in order and with repeats, so swapping the two fence sounds or
        // playing one too few fails.
        EXPECT_EQ(out.sounds, c.sounds);
        EXPECT_EQ(out.vfxUp, c.vfxUp);
        EXPECT_EQ(out.vfxDown, c.vfxDown);
        EXPECT_EQ(out.flip, c.flip);
        EXPECT_EQ(out.shrinkPickup, c.shrink);
        EXPECT_EQ(out.destroyGate, c.destroyGate);
        EXPECT_EQ(out.finish, c.finish);
        EXPECT_EQ(card.levelCard, c.levelAfter);
        EXPECT_EQ(card.rarityInit, c.rarityAfter);
    }
}

TEST(RunnerSteeringTest, TheCentreSteersStraightAndAQuarterWidthOutSteersFully) {
    struct Case {
        float x;
        int width;
        float target;
    };
    // Full steering is reached a quarter width from the centre and held beyond it: at 337.5 of 540
    // the offset is 67.5 out of 135, half of 1.8, giving 0.9. Width 541 expects exactly 0 at x
    // 270, so the half width is rounded down to a whole pixel. A width of 0 gives 0 instead of
    // dividing by it.
    for (const Case& c : {Case{270, 540, 0.0f}, Case{135, 540, -1.8f}, Case{405, 540, 1.8f}, Case{0, 540, -1.8f},
                          Case{540, 540, 1.8f}, Case{337.5f, 540, 0.9f}, Case{270, 541, 0.0f}, Case{100, 0, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.x << " of " << c.width);
        EXPECT_NEAR(RunnerSteering::Target(c.x, c.width, 1.8f), c.target, 1e-4f);
    }
    // The offset follows at sidewaySpeed per second and never passes the limit.
    EXPECT_NEAR(RunnerSteering::Follow(0.0f, 1.8f, 0.1f, 5.0f, 1.8f), 0.9f, 1e-5f);
    // A step this large would overshoot, so the result must land exactly on the limit, on either
    // side.
    EXPECT_FLOAT_EQ(RunnerSteering::Follow(1.0f, 1.8f, 1.0f, 6.0f, 1.8f), 1.8f);
    EXPECT_FLOAT_EQ(RunnerSteering::Follow(-1.0f, -1.8f, 1.0f, 6.0f, 1.8f), -1.8f);
    // The roll has the opposite sign to the first argument: 0.5 times 10 becomes -5.
    EXPECT_FLOAT_EQ(RunnerSteering::Roll(0.5f, 10.0f), -5.0f);
}

TEST(RunnerGateFaceTest, LabelsAndLooks) {
    EXPECT_EQ(RunnerGateFace::Label(OperationType::addition, 2), "+2");
    EXPECT_EQ(RunnerGateFace::Label(OperationType::difference, 1), "-1");
    EXPECT_EQ(RunnerGateFace::Label(OperationType::multiplication, 3), "x3");
    // The division sign is two UTF-8 bytes. The literal is split because a hex escape takes in
    // every hex digit that follows, so the 2 would otherwise join the escape.
    EXPECT_EQ(RunnerGateFace::Label(OperationType::division, 2), "\xC3\xB7" "2");
    // Operations that raise a number share material 0, those that lower it share material 1.
    EXPECT_EQ(RunnerGateFace::MaterialIndex(OperationType::addition), 0);
    EXPECT_EQ(RunnerGateFace::MaterialIndex(OperationType::multiplication), 0);
    EXPECT_EQ(RunnerGateFace::MaterialIndex(OperationType::difference), 1);
    EXPECT_EQ(RunnerGateFace::MaterialIndex(OperationType::division), 1);
}

TEST(RunnerDuelRuleTest, LevelsOneAndTwoAlwaysWinThenThirtyPercentWhateverTheCard) {
    // A fixed seed keeps the sampled win rate below the same on each run.
    platform::Random random(11);
    for (int32_t level : {1, 2}) {
        for (float roll : {0.0f, 0.5f, 0.7f, 1.0f}) EXPECT_TRUE(RunnerDuelRule::PlayerWins(level, roll)) << level << " " << roll;
    }
    // From level 3 the roll must be strictly above 0.7, so 0.7 itself loses and about three rolls
    // in ten win.
    EXPECT_FALSE(RunnerDuelRule::PlayerWins(3, 0.7f));
    EXPECT_TRUE(RunnerDuelRule::PlayerWins(3, 0.71f));
    int wins = 0;
    constexpr int kRolls = 20000;
    for (int i = 0; i < kRolls; ++i) wins += RunnerDuelRule::PlayerWins(7, random.Value()) ? 1 : 0;
    // With 20000 rolls the standard deviation is about 0.003, so a margin of 0.02 allows for
    // chance yet catches a shifted threshold.
    EXPECT_NEAR(static_cast<double>(wins) / kRolls, 0.3, 0.02);
    // The enemy's rarity: Common after a player win (0 - 1 clamps to 0), Rare after a loss.
    EXPECT_EQ(RunnerDuelRule::EnemyRarityStep(true, ECardRarity::Common), -1);
    EXPECT_EQ(RunnerDuelRule::EnemyRarityStep(false, ECardRarity::Common), 1);
}

TEST(SawRouteTest, TheFirstLegGoesToTheOtherEdgeSpinningNegativeThenTheSenseFollowsTheLeg) {
    const SawRoute fromZero = SawRoute::StartAt(0);
    EXPECT_EQ(fromZero.currentEdge, 1);
    EXPECT_LT(fromZero.Spin(0.1f, 100.0f), 0.0f);
    SawRoute fromOne = SawRoute::StartAt(1);
    EXPECT_EQ(fromOne.currentEdge, 0);
    EXPECT_LT(fromOne.Spin(0.1f, 100.0f), 0.0f);  // towards edge 0, yet negative: the first leg
    // A start index past the two edges is accepted and heads for edge 0, as index 1 does.
    EXPECT_EQ(SawRoute::StartAt(3).currentEdge, 0);
    fromOne.ChangeDestination();  // reached edge 0: now towards edge 1, negative
    EXPECT_EQ(fromOne.currentEdge, 1);
    EXPECT_FLOAT_EQ(fromOne.Spin(0.1f, 100.0f), -10.0f);
    fromOne.ChangeDestination();  // reached edge 1: towards edge 0, positive
    EXPECT_EQ(fromOne.currentEdge, 0);
    // The route heads for edge 0 as on its first leg, but the sign is now positive, so the spin
    // cannot be worked out from currentEdge alone.
    EXPECT_FLOAT_EQ(fromOne.Spin(0.1f, 100.0f), 10.0f);
}

TEST(RunnerPathTest, PointsRotationsFractionsAndTheClosestDistance) {
    // An L-shaped path: 10 units along z, then 10 along x, with the corner given twice. A
    // zero-length segment would have no direction to face.
    const RunnerPath path({{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {10, 0, 10}});
    EXPECT_FLOAT_EQ(path.Length(), 20.0f);
    EXPECT_EQ(path.Points().size(), 3u);  // the repeated point dropped
    // Distance 15 uses up the first leg of 10 and goes 5 into the second, giving x 5 and z 10.
    const platform::Vector3 mid = path.GetPointAtDistance(15, EndOfPathInstruction::Stop);
    EXPECT_NEAR(mid.x, 5.0f, 1e-5f);
    EXPECT_NEAR(mid.z, 10.0f, 1e-5f);
    // Stop holds a distance past the end at the last point, whereas Loop below wraps 25 round to
    // 5.
    const platform::Vector3 past = path.GetPointAtDistance(35, EndOfPathInstruction::Stop);
    EXPECT_NEAR(past.x, 10.0f, 1e-5f);
    const platform::Vector3 looped = path.GetPointAtDistance(25, EndOfPathInstruction::Loop);
    EXPECT_NEAR(looped.z, 5.0f, 1e-5f);
    // Turning the forward vector by the rotation gives the travel direction, which is +x on the
    // second leg.
    const platform::Vector3 facing = path.GetRotationAtDistance(15, EndOfPathInstruction::Stop) * platform::Vector3::forward;
    EXPECT_NEAR(facing.x, 1.0f, 1e-5f);
    // Time is the fraction of the length, 5 / 20, and a negative distance is held at 0.
    EXPECT_FLOAT_EQ(path.GetTimeAtDistance(5, EndOfPathInstruction::Stop), 0.25f);
    EXPECT_FLOAT_EQ(path.GetTimeAtDistance(-3, EndOfPathInstruction::Stop), 0.0f);
    // The point is projected onto the nearest leg, ignoring how far off it lies: z 4 on the first
    // leg gives 4, and x 7 on the second gives 10 + 7.
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({1, 5, 4}), 4.0f, 1e-5f);
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({7, 0, 12}), 17.0f, 1e-5f);
    // A path without points has length 0, so the fraction must come out as 0 rather than a
    // division by zero.
    const RunnerPath empty;
    EXPECT_FLOAT_EQ(empty.Length(), 0.0f);
    EXPECT_FLOAT_EQ(empty.GetTimeAtDistance(4, EndOfPathInstruction::Loop), 0.0f);
}

}  // namespace
