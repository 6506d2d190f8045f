#pragma once
// InputState: the polled input of one frame: mouse buttons and position, touches, keys, typed text.
//
// The window (or a test) writes into it while it pumps events before a frame; game code and the UI
// event system read it during the frame; EndFrame, run at the end of every frame, clears what holds
// for one frame only (went down / went up, typed text, wheel) and ages the touches. A press and a
// release within one frame report both the down and the up, and end not held.
//
// Screen points count in pixels from the lower-left corner of the screen, y upwards.
//
//     state.SetMousePosition({100, 200});
//     state.PressMouseButton(0);
//     engine.Step(dt);                 // inside: Input::GetMouseButtonDown(0) is true
//     engine.Step(dt);                 // now only Input::GetMouseButton(0)

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/math/vector2.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

    // --- Writing (window or test) ---
    void SetMousePosition(Vector2 screenPoint) { mousePosition_ = screenPoint; }
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void AddMouseScroll(Vector2 delta) { scrollDelta_ += delta; }
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Text typed this frame (UTF-8), for input fields.
    void AddTypedText(const std::string& utf8) { typedText_ += utf8; }
    // A finger goes down, moves or lifts. Touching with a finger id already down moves it.
    void TouchDown(int fingerId, Vector2 screenPoint);
    void TouchMove(int fingerId, Vector2 screenPoint);
    void TouchUp(int fingerId, Vector2 screenPoint, bool canceled = false);
    // Lets go of every button, key and touch (the window lost focus), reporting the ups.
    void ReleaseAll();

    // --- Reading (game code, UI) ---
    Vector2 MousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 MouseScrollDelta() const { return scrollDelta_; }
    bool GetKey(KeyCode key) const { return keysHeld_.test(Index(key)); }
    bool GetKeyDown(KeyCode key) const { return keysDown_.test(Index(key)); }
    bool GetKeyUp(KeyCode key) const { return keysUp_.test(Index(key)); }
    // Something went down this frame: a key, a mouse button or a finger.
    bool AnyKeyDown() const;
    // Something is held: a key, a mouse button or a finger.
    bool AnyKey() const;
    const std::string& TypedText() const { return typedText_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Touch by index 0..TouchCount()-1 (asserts on others).
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches_; }

    // End of frame: clears the one-frame edges, drops lifted fingers, marks the others stationary.
    void EndFrame();

private:
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    Touch* FindTouch(int fingerId);

    Vector2 mousePosition_;
    Vector2 scrollDelta_;
    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    std::bitset<static_cast<size_t>(KeyCode::Count)> keysHeld_, keysDown_, keysUp_;
    std::string typedText_;
    std::vector<Touch> touches_;
};

}  // namespace platform
