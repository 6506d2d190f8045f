#pragma once
// A fresh engine with one screen-space canvas, for UI tests. The headless screen is 1080 x 1920 and
// the canvas has no scaler, so canvas units are screen pixels and the canvas's centre is (540, 960).

#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui::testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        root = RectTransform::Create("Canvas");
        canvas = root->gameObject().AddComponent<Canvas>();
    }

    // A child rectangle with centred anchors at `position` (canvas units from the parent's centre).
    RectTransform* Rect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        RectTransform* rt = RectTransform::Create(name, parent ? parent : root);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    // The same with an image, a pointer target.
    Image* Box(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        return Rect(name, parent, position, size)->gameObject().AddComponent<Image>();
    }

    void Step(double dt = 1.0 / 60) { engine.Step(dt); }
    // Screen point of a canvas point given from the canvas centre.
    static Vector2 Screen(Vector2 fromCentre) { return Vector2(540, 960) + fromCentre; }

    void MouseTo(Vector2 screen) { Input::State().SetMousePosition(screen); }
    void Press(Vector2 screen) {
        MouseTo(screen);
        Input::State().PressMouseButton(0);
        Step();
    }
    void Release(Vector2 screen) {
        MouseTo(screen);
        Input::State().ReleaseMouseButton(0);
        Step();
    }
    void Tap(Vector2 screen) {
        Press(screen);
        Release(screen);
    }

    Engine engine;
    RectTransform* root = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace platform::ui::testing
