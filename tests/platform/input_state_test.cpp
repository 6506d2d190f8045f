/*
 * Plays the part of the frame loop by pressing, releasing, touching and calling EndFrame by hand,
 * then checks what the queries answer in between. Two tests use a bare InputState; the last goes
 * through Engine and the static Input calls, which shows that Step ends the input frame and that a
 * new engine starts with nothing held.
 */
#include "platform/input/input_state.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/input/input.h"

namespace platform {
namespace {

TEST(InputStateTest, EdgesLastOneFrameAndHeldStays) {
    InputState s;
    s.PressKey(KeyCode::Space);
    s.PressMouseButton(0);
    EXPECT_TRUE(s.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(s.GetKey(KeyCode::Space));
    EXPECT_TRUE(s.AnyKeyDown());
    s.EndFrame();
    EXPECT_FALSE(s.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(s.GetKey(KeyCode::Space));
    EXPECT_TRUE(s.GetMouseButton(0));
    EXPECT_FALSE(s.AnyKeyDown());
    s.ReleaseKey(KeyCode::Space);
    EXPECT_TRUE(s.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(s.GetKey(KeyCode::Space));

    // Pressed and released within one frame: both edges, not held.
    s.EndFrame();
    s.PressMouseButton(1);
    s.ReleaseMouseButton(1);
    EXPECT_TRUE(s.GetMouseButtonDown(1));
    EXPECT_TRUE(s.GetMouseButtonUp(1));
    EXPECT_FALSE(s.GetMouseButton(1));
    // A press of a held button is no new edge; unknown buttons read false.
    s.EndFrame();
    // Button 0 has been down since the first frame and was not released, so this press must not
    // raise the down edge again.
    s.PressMouseButton(0);
    EXPECT_FALSE(s.GetMouseButtonDown(0));
    EXPECT_FALSE(s.GetMouseButton(7));
}

TEST(InputStateTest, TouchesBeginMoveEndAndLeave) {
    InputState s;
    s.TouchDown(3, {10, 10});
    ASSERT_EQ(s.TouchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Began);
    s.TouchMove(3, {15, 12});
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Began);  // still the frame it went down
    s.EndFrame();
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Stationary);
    s.TouchMove(3, {20, 20});
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Moved);
    // The delta runs from (15, 12), where the touch stood when the previous frame ended, not from
    // (10, 10), where it went down.
    EXPECT_EQ(s.GetTouch(0).deltaPosition, Vector2(5, 8));
    s.EndFrame();
    s.TouchUp(3, {20, 20});
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays in the list until EndFrame, so a reader still gets to see its Ended
    // phase.
    s.EndFrame();
    EXPECT_EQ(s.TouchCount(), 0);
}

TEST(InputStateTest, EngineClearsEdgesAtTheEndOfEachFrameAndStartsClean) {
    {
        Engine engine;
        Input::State().PressKey(KeyCode::Escape);
        engine.Step(0.016);
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
        EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    }
    Engine next;
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
}  // namespace platform
