// The spin wheel's needle: a peg kicks it up to its up angle, it falls back to rest, and the same
// peg twice in a row is one contact.
#include "home/spin/needle.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"

TEST(NeedleTest, AKickRisesToTheUpAngleThenFallsBackToRest) {
    Needle::Motion motion{0.0f, true, false};
    int frames = 0;
    while (!motion.returning && frames < 100) {
        motion = Needle::Step(motion, 1.0f / 60, 45.0f, 0.0f);
        ++frames;
    }
    EXPECT_FLOAT_EQ(motion.angle, 45.0f);  // snapped within 5 degrees of the top
    EXPECT_LT(frames, 30);
    while ((motion.rotating || motion.returning) && frames < 200) {
        motion = Needle::Step(motion, 1.0f / 60, 45.0f, 0.0f);
        ++frames;
    }
    EXPECT_FLOAT_EQ(motion.angle, 0.0f);
    EXPECT_FALSE(motion.rotating);
    EXPECT_FALSE(motion.returning);
    // At rest nothing moves.
    EXPECT_FLOAT_EQ(Needle::Step(motion, 1.0f / 60, 45.0f, 0.0f).angle, 0.0f);
}

TEST(NeedleTest, TheSamePegTwiceInARowIsOneContact) {
    platform::Engine engine;
    auto* needle = platform::GameObject::Create("Needle")->AddComponent<Needle>();
    needle->OnPegContact(3);
    EXPECT_TRUE(needle->_rotationStarted);
    needle->_rotationStarted = false;
    needle->OnPegContact(3);
    EXPECT_FALSE(needle->_rotationStarted);
    needle->OnPegContact(4);
    EXPECT_TRUE(needle->_rotationStarted);
}
