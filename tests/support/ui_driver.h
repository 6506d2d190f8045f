#pragma once
// UiDriver: presses the UI as a player does, through the engine's input state and its event system:
// a tap is a press at the centre of a rectangle on one frame and the release on the next. Works for
// screen-space canvases, whose world space is screen pixels.
//
//   UiDriver ui(engine);
//   ui.Tap(dialog->_btnRetry->gameObject());

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/math/vector2.h"
#include "platform/ui/rect_transform.h"

class UiDriver {
public:
    explicit UiDriver(platform::Engine& engine, double frameSeconds = 1.0 / 60) : engine_(engine), frame_(frameSeconds) {}

    // Screen centre of the object's rectangle.
    static platform::Vector2 CentreOf(const platform::GameObject& object) {
        const auto* rect = dynamic_cast<const platform::ui::RectTransform*>(&object.transform());
        EXPECT_NE(rect, nullptr) << object.Name() << " has no rectangle to tap";
        if (!rect) return {};
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    void TapAt(platform::Vector2 screen) {
        platform::Input::State().SetMousePosition(screen);
        platform::Input::State().PressMouseButton(0);
        engine_.Step(frame_);
        platform::Input::State().ReleaseMouseButton(0);
        engine_.Step(frame_);
    }
    void Tap(const platform::GameObject& object) { TapAt(CentreOf(object)); }
    // Two taps landing in one frame: two fingers down together on one frame, up together on the
    // next, so the object gets both clicks in the same frame.
    void TapTwiceInOneFrame(const platform::GameObject& object) {
        const platform::Vector2 at = CentreOf(object);
        platform::Input::State().TouchDown(0, at);
        platform::Input::State().TouchDown(1, at);
        engine_.Step(frame_);
        platform::Input::State().TouchUp(0, at);
        platform::Input::State().TouchUp(1, at);
        engine_.Step(frame_);
    }
    // A tap, then another on the frames right after it.
    void TapTwice(const platform::GameObject& object) {
        Tap(object);
        Tap(object);
    }

private:
    platform::Engine& engine_;
    double frame_;
};
